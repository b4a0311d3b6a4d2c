#pragma once

#include "engine/Sprite.h"
#include "ui/Layout.h"

class CCLayerDialog;

/// The framed picture in the middle of most popups, with the furniture they share. Its dialog owns it. Buttons are
/// placed in the panel's coordinates but live in the dialog's menu, so hiding the panel does not hide them.
class PopupPanel : public engine::Sprite {
public:
    static constexpr const char* kUsualPicture = "ui/images/personal_bg.png";

    /// A "tab_btn.png" and the label on it.
    struct TextButton {
        engine::SpriteMenuItem* item = nullptr;
        engine::Label* label = nullptr;
    };

    /// Loads the popups' sprite sheet and centres a new panel in the dialog.
    static PopupPanel* addTo(CCLayerDialog* dialog, const std::string& picture = kUsualPicture);

    /// The empty plate across the top, for a title that is a picture.
    engine::Sprite* addTitlePlate(float y = 362);
    engine::BitmapLabel* addTitle(const std::string& text, float y = 362);
    /// Up to four lines of large text across the panel.
    engine::Label* addMessage(const std::string& text, float y);

    engine::SpriteMenuItem* addButton(const std::string& picture, ui::Spot spot, engine::MenuItem::Handler handler);
    engine::SpriteMenuItem* addCloseButton(engine::MenuItem::Handler handler, ui::Spot spot = ui::corner(616, 402));
    TextButton addTextButton(const std::string& text, ui::Spot spot, engine::MenuItem::Handler handler,
                             float textSize = 28);
    /// Moves a button of the dialog's menu to a spot of the panel.
    void placeButton(engine::MenuItem* button, ui::Spot spot) const;

private:
    CCLayerDialog* dialog_ = nullptr;
};
