/*
 * Puts up an error box as two children of the parent, a veil and the dialog, each found again by
 * its tag. `showOn` takes the veil's tag as the sign that a box is up, and `closeOn` removes both,
 * so the two have to come and go together.
 */
#include "rooms/RoomErrorDialog.h"

#include "engine/BitmapLabel.h"
#include "rooms/RoomLayout.h"
#include "ui/MessageDialogs.h"

using namespace engine;

void RoomErrorDialog::showOn(Node* parent, const Content& content, int z)
{
    if (parent->childByTag(kVeilTag))
        return;
    const Vec2 windowCorner = parent->toLocal({0, 0});
    parent->addAt(createVeil(150), windowCorner, z, kVeilTag);
    popUp(parent->addAt(make<RoomErrorDialog>(content), windowCorner, z, kTag));
}

void RoomErrorDialog::closeOn(Node* parent)
{
    parent->removeChildByTag(kTag);
    parent->removeChildByTag(kVeilTag);
}

RoomErrorDialog::RoomErrorDialog(const Content& content)
{
    // Positions are written for the 960-point room area and shifted into the window: at a width of
    // 1136 the margin is 88, so x 480 becomes 568, the middle.
    const auto centred = [](float x, float y) { return Vec2(sideMargin() + x, y); };
    const auto addButton = [this](const std::string& caption, Vec2 position, const std::function<void()>& onTap) {
        ui::addCaption(ui::addButton(menu(), "tab_btn.png", position, onTap), caption, {28});
    };

    auto* panel = PopupPanel::addTo(this);
    panel->setPosition(centred(488.5f, 315));
    panel->addTitle(kErrorTitle);

    const std::string text = wrapRoomText(content.text);
    if (content.fontFile.empty())
        ui::addLabel(this, text, {.size = 28, .font = ui::kPlainFont}, centred(479, 337.5f));
    else
        addAt(BitmapLabel::create(text, content.fontFile, Align::Center), centred(479, 337.5f))->setScale(0.5f);

    // An empty `onRejoin` leaves one button in the middle instead of two beside it.
    if (content.onRejoin) {
        addButton("LOBBY", centred(593, 195), content.onLobby);
        addButton(content.rejoinCaption, centred(369, 195), content.onRejoin);
    } else {
        addButton("LOBBY", centred(480, 191), content.onLobby);
    }
}
