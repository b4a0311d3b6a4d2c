#pragma once

#include "bingo/BingoTheme.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "ui/Layout.h"

/// What the bingo screens and dialogs are all built from.
namespace bingo {

inline constexpr engine::Size kDesignSize{960, 640};
inline constexpr engine::Color kDimmed{100, 100, 100};
/// Every pack has its dark panel under Egypt's name.
inline constexpr const char* kBlackPanel = "bingo_egypt_black_bg.png";

/// Text in the plain font.
constexpr ui::TextStyle plain(float size, engine::Color color = engine::colors::kWhite)
{
    return {size, color, ui::kPlainFont};
}

/// Dimmed while it is pressed, and unchanged while it is disabled.
engine::SpriteMenuItem* addButton(engine::Menu* menu, const std::string& picture, engine::Vec2 position,
                                  engine::MenuItem::Handler handler);
/// The dialogs' button, with its text.
engine::MenuItem* addDialogButton(engine::Menu* menu, const BingoTheme& theme, const std::string& text,
                                  engine::Vec2 position, engine::MenuItem::Handler handler);
/// Half darkens the whole window.
engine::Node* addVeil(engine::Node* parent);
/// An empty box that is placed by its middle.
engine::Node* addBox(engine::Node* parent, engine::Size size, engine::Vec2 centre, int z = 0);

/// The small "Loading..." plate of the card shop and the store. It is hidden until it is started.
class LoadingPanel : public engine::Sprite {
public:
    static LoadingPanel* create(const BingoTheme& theme) { return engine::make<LoadingPanel>(theme); }
    explicit LoadingPanel(const BingoTheme& theme);

    /// The circle turns by 10 degrees in that time.
    void start(float secondsPerStep);
    void stop();

private:
    engine::Sprite* circle_;
};

} // namespace bingo
