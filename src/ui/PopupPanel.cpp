/*
 * Makes the shared popup panel and its furniture. Labels and plates become children of the panel,
 * while buttons go to the dialog's menu and have their spots converted by `placeButton`.
 */
#include "ui/PopupPanel.h"

#include "engine/Menu.h"
#include "ui/CCLayerDialog.h"

using namespace engine;

PopupPanel* PopupPanel::addTo(CCLayerDialog* dialog, const std::string& picture)
{
    // Loaded first, because the furniture is named by frames such as "pop_close.png".
    loadSheet("ui/images/vlm_social.plist");
    auto* panel = make<PopupPanel>(picture);
    // `addButton` reaches the menu through this pointer, so it must be set before any button is
    // added.
    panel->dialog_ = dialog;
    return dialog->addAt(panel, windowCenter());
}

Sprite* PopupPanel::addTitlePlate(float y)
{
    return ui::addPicture(this, "pop_title.png", ui::corner(-5, y));
}

BitmapLabel* PopupPanel::addTitle(const std::string& text, float y)
{
    return ui::addBitmapLabel(addTitlePlate(y), text, "ui/images/popup/titlefont.fnt", {346, 61.7});
}

Label* PopupPanel::addMessage(const std::string& text, float y)
{
    return ui::addTextBox(this, text, {38}, {500, 185}, {middle().x, y});
}

SpriteMenuItem* PopupPanel::addButton(const std::string& picture, ui::Spot spot, MenuItem::Handler handler)
{
    auto* button = ui::addButton(dialog_->menu(), picture, spot, std::move(handler));
    // The first placing took the panel's coordinates for the menu's; this one converts them.
    placeButton(button, spot);
    return button;
}

SpriteMenuItem* PopupPanel::addCloseButton(MenuItem::Handler handler, ui::Spot spot)
{
    return addButton("pop_close.png", spot, std::move(handler));
}

PopupPanel::TextButton PopupPanel::addTextButton(const std::string& text, ui::Spot spot, MenuItem::Handler handler,
                                                 float textSize)
{
    auto* button = addButton("tab_btn.png", spot, std::move(handler));
    return {button, ui::addCaption(button, text, {textSize})};
}

void PopupPanel::placeButton(MenuItem* button, ui::Spot spot) const
{
    // Only the point is converted. A corner spot still gets the button's own middle added
    // afterwards, in the menu's units.
    spot.point = toParentTransform().apply(spot.point);
    ui::place(button, spot);
}
