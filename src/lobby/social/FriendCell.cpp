/*
 * Builds a list row once and refills it for each player it comes to show. `init` lays out the
 * parts that stay, the dialog then adds the label and buttons its list needs, and `showPlayer`
 * writes one player's data into them.
 */
#include "lobby/social/FriendCell.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "lobby/social/SocialDialog.h"
#include "ui/AvatarView.h"

using namespace engine;

namespace {

constexpr float kAvatarSide = 52;

} // namespace

bool FriendCell::init(int row, float textX)
{
    ui::addPicture(this, rowPicture(row), ui::anchored(anchors::kBottomLeft, {0, 0}))->stretchTo(kSize);
    avatar_ = addAt(AvatarView::create("", kAvatarSide, kAvatarSide), {29, 29});
    name_ = ui::addLabel(this, "", {22}, ui::anchored(anchors::kBottomLeft, {textX, 26}));
    level_ = ui::addLabel(this, "", {19}, ui::anchored(anchors::kBottomLeft, {textX, 2}));
    menu_ = ui::addMenu(this);
    return true;
}

void FriendCell::addOnlineState()
{
    onlineState_ = ui::addLabel(this, "", {19}, {264, 30});
}

void FriendCell::addButton(const std::string& text, float x, std::function<void(const std::string&)> action)
{
    // The handler reads `playerId_` at the press instead of capturing an id, so a button added
    // once still follows `showPlayer` when the cell is reused.
    MenuItem* button = ui::addButton(menu_, "ui/images/pop_btn.png", ui::corner(x, 3),
                                     [this, action = std::move(action)] { action(playerId_.text()); });
    ui::addCaption(button, text, {19});
}

void FriendCell::showPlayer(const PlayerInfo& player)
{
    playerId_ = PlayerId::fromText(player.playerId);
    avatar_->init(player.avatar, kAvatarSide, kAvatarSide);
    name_->setText(player.name);
    ui::fitWidth(name_, 146);
    level_->setText("Lv." + std::to_string(player.level));
    // Null unless `addOnlineState` was called for this row.
    if (onlineState_) {
        onlineState_->setText(player.online ? "ONLINE" : "OFFLINE");
        onlineState_->setColor(player.online ? colors::kWhite : kAbsentGrey);
    }
}
