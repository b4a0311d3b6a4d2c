/*
 * Builds a box with a player's avatar and name, and drops it from the top edge over the reels. The
 * constructor chosen settles the kind of message, and `show` starts its animation. Drawing is
 * clipped to a band around the reels, so the box comes into view as it enters that band.
 */
#include "rooms/wheel/WheelMsgLayer.h"

#include "engine/Actions.h"
#include "engine/Renderer.h"
#include "rooms/RoomLayout.h"
#include "rooms/onlineslots/HotSlotMachine.h"
#include "rooms/wheel/WheelAssets.h"
#include "ui/AvatarView.h"
#include "ui/Layout.h"

using namespace engine;
using namespace wheel_assets;

namespace {
constexpr Vec2 kAbove{480, 640};
constexpr Vec2 kOverReels{480, 353};
constexpr float kDropTime = 0.5f;
constexpr float kAvatarSide = 60;
} // namespace

WheelDealUser firstWinnerOf(const wheel_data& wheel)
{
    const auto winner = std::ranges::find_if(wheel.users, [](const WheelDealUser& user) { return user.isw != 0; });
    return winner == wheel.users.end() ? WheelDealUser() : *winner;
}

WheelMsgLayer::WheelMsgLayer(const wheelunlock_data& unlock)
    : nick(unlock.nick), avatid(unlock.avatid), wtype(unlock.wtype), isWinner(false)
{}

WheelMsgLayer::WheelMsgLayer(const wheel_data& wheel)
    : nick(firstWinnerOf(wheel).nick), avatid(firstWinnerOf(wheel).avatid), wtype(wheel.wtype), isWinner(true)
{}

void WheelMsgLayer::show()
{
    if (isWinner)
        showWinner();
    else
        showUnlock();
}

Node* WheelMsgLayer::addBox()
{
    auto* box = ui::addPicture(this, machineFile("img_dialog_bg.png"), kAbove);
    box->addAt(AvatarView::create(avatid, kAvatarSide, kAvatarSide), {208.5, 301.5});
    ui::addLabel(box, nick, {.size = 32, .font = ui::kPlainFont}, {isWinner ? 352 : 353, 301.5});
    return box;
}

void WheelMsgLayer::showUnlock()
{
    Node* box = addBox();
    ui::addPicture(box, uiFile("img_msg_phase2.png"), {325.5, 138});
    // The whole run takes 0.5 + 3 + 0.2 = 3.7 seconds, within the 4 that the room allows before it
    // announces a winner.
    box->run(
        sequence(moveTo(kDropTime, kOverReels), delay(3), moveTo(0.2f, kAbove), call(this, &Node::removeFromParent)));
}

void WheelMsgLayer::showWinner()
{
    constexpr Vec2 kSymbolPlace{328.5, 83.5};
    const std::string symbol = tollvane::onlineslots::jackpotFrame(wtype);

    Node* box = addBox();
    ui::addPicture(box, uiFile("img_msg_phase3.png"), {331.5, 210});
    ui::addPicture(box, symbol, kSymbolPlace);
    auto* flash = ui::addPicture(box, symbol, kSymbolPlace);
    flash->setVisible(false);
    flash->setBlend(Blend::Additive);
    // This second copy of the symbol stays hidden for a second, half of it after the box has
    // landed, then bursts to three times its size while fading.
    flash->run(sequence(delay(1), showSelf(), spawn(scaleTo(0.5f, 3), fadeOut(0.5f))));

    box->run(moveTo(kDropTime, kOverReels));
    playSound("big_bonus_win");
}

void WheelMsgLayer::drawTree(Renderer& renderer, const Transform& world)
{
    // With no side margin the band runs from x 159 to 803 and from y 179 to 515.
    const Rect band(sideMargin() + 159, 179, 644 + 2 * sideMargin(), 336);
    renderer.drawClipped(band, [&] { Layer::drawTree(renderer, world); });
}
