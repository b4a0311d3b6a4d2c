/*
 * Builds a table row once, with placeholders, and refills it through its setters as the table
 * needs it for another entry. The kind of ranking given to init stays with the row and decides how
 * achievement and prize are written. The avatar arrives separately: the row remembers whose
 * picture it wants and answers an update notification that names the same id.
 */
#include "lobby/ranking/TopRankCell.h"

#include "core/CasinoApi.h"
#include "core/PlayerId.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "engine/Values.h"
#include "lobby/ranking/LeaderboardAPI.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

constexpr float kMiddle = TopRankCell::kSize.height / 2;
constexpr const char* kDefaultAvatar = "avatar.png";
constexpr float kAvatarScale = 0.4f;

} // namespace

bool TopRankCell::init(RankedBy measure)
{
    const auto addText = [this](Vec2 anchor, float x) {
        return ui::addLabel(this, ranking::kNothing, {18}, ui::anchored(anchor, {x, kMiddle}));
    };
    measure_ = measure;
    background_ = ui::add(this, NineSlice::create("rank_cell.png", kSize), ui::anchored(anchors::kBottomLeft, {0, 0}));
    rank_ = addText(anchors::kCenter, 30);
    avatar_ = ui::addPicture(this, kDefaultAvatar, {90, kMiddle});
    avatar_->setScale(kAvatarScale);
    name_ = addText(anchors::kLeft, 120);
    achievement_ = addText(anchors::kCenter, 314);
    prize_ = addText(anchors::kRight, 456);
    observer_.observe("AVATAR_UPDATE", this, &TopRankCell::onAvartaUpdate);
    return true;
}

void TopRankCell::setIndex(int row)
{
    background_->setPicture(row % 2 == 0 ? "rank_cell.png" : "rank_cell_dark.png");
}

void TopRankCell::setRankNumber(int rank)
{
    rank_->setText(ranking::rankText(rank));
}

void TopRankCell::setTopRankInfo(const TopRankInfo& entry, CoinsType kind)
{
    name_->setText(entry.playerName);
    ui::fitWidth(name_, 150);
    achievement_->setText(ranking::achievementText(measure_, entry.totalWinnings, entry.score));
    prize_->setText(ranking::prizeText(measure_, kind, entry.prize));
    // Both colours are set on each fill, so a row that held the player's own entry loses its gold
    // when it is given somebody else's.
    for (Label* label : {rank_, name_, achievement_, prize_})
        label->setColor(PlayerId::fromText(entry.playerId).isOwn() ? ranking::kGold : colors::kWhite);

    avatarId_ = entry.avatarId;
    // Back to the default picture and its scale first, so that the last entry's avatar does not
    // stand beside the new name.
    avatar_->setPicture(kDefaultAvatar);
    avatar_->setScale(kAvatarScale);
    CasinoApi::showAvatar(avatarId_, avatar_, true);
}

void TopRankCell::onAvartaUpdate(Object* avatarId)
{
    // A payload that is not a string gives null here and is ignored.
    const auto* id = dynamic_cast<StringObject*>(avatarId);
    if (id && id->value() == avatarId_)
        CasinoApi::showAvatar(avatarId_, avatar_, false);
}
