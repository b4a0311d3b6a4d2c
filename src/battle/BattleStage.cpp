/*
 * Builds the battle's picture and plays its introduction step by step. The constructor makes a
 * seat card and a character for each fighter, all hidden, and files them by uid with the place
 * where the character will stand. The introduction's methods start actions and return at once, so
 * the caller has to space the calls out in time and keep their order. showAtOnce() puts the
 * characters and the jackpot in place without the seats or the black hole.
 */
#include "battle/BattleStage.h"

#include "battle/WOWBattlePlayer.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "rooms/CCNodeUser.h"
#include "rooms/PartwiseDrawing.h"
#include "rooms/contest/Stagecraft.h"
#include "ui/GameActions.h"
#include "ui/Layout.h"

#include <deque>
#include <ranges>

using namespace engine;

namespace {

constexpr Vec2 kCentre{200, 300};
constexpr float kSeatCircleRadius = 150;

/// Pairs of seats face each other.
Vec2 seatPlace(int index)
{
    // The odd seat of a pair lies 180 degrees on from the even one: seats 0 and 1 are at 0 and 180
    // degrees, above and below the centre, seats 2 and 3 at 60 and 240.
    const float angle = toRadians(static_cast<float>(60 * (index / 2) + 180 * index));
    return kCentre +
           Vec2(std::trunc(kSeatCircleRadius * std::sin(angle)), std::trunc(kSeatCircleRadius * std::cos(angle)));
}

/// Hands out the places of the two rows of three: the own team's at the bottom, with the own fighter in the middle.
class StagePlaces {
public:
    explicit StagePlaces(const WowFightInfo& battle) : ownTeam_(battle.myTeamId), wide_(battle.fighters.size() == 4) {}

    /// The centre when the fighter's row is full.
    Vec2 takeFor(const WowFightUserInfo& fighter)
    {
        // The own fighter's place 1 is in neither queue, so nobody else can be given it.
        if (fighter.uid.isOwn())
            return positionOf(1);
        std::deque<int>& row = fighter.teamid == ownTeam_ ? allies_ : enemies_;
        if (row.empty())
            return kCentre;
        const int place = row.front();
        row.pop_front();
        return positionOf(place);
    }

private:
    Vec2 positionOf(int place) const
    {
        const int column = place % 3;
        // Four fighters, two a side, use columns 0 and 1, at x 100 and 300, evenly about the
        // centre's 200. Otherwise the columns are at 80, 200 and 320.
        return {wide_ ? 100 + 200 * column : 80 + 120 * column, place < 3 ? 100 : 500};
    }

    int ownTeam_;
    bool wide_;
    std::deque<int> allies_{0, 2};
    // The middle of the far row goes first, so a lone enemy stands opposite the own fighter.
    std::deque<int> enemies_{4, 3, 5};
};

} // namespace

BattleStage::BattleStage(const WowFightInfo& battle)
{
    blackHole_ = addAt(Sprite::create(), kCentre);
    jackpot_ = ui::addPicture(this, "wow_fight_jackpot.png", kCentre);
    jackpot_->setVisible(false);
    jackpotLabel_ = ui::addLabel(jackpot_, "", {.size = 20, .font = ui::kPlainFont}, {146, 30});
    setJackpot(battle.jackpotchip);

    StagePlaces places(battle);
    for (int i = 0; i < std::ssize(battle.fighters); ++i) {
        const WowFightUserInfo& info = battle.fighters[i];
        auto* seat = CCNodeUser::create(nullptr, info.uid, info.nick, std::to_string(info.actchip), "", info.avatid);
        addAt(seat, seatPlace(i))->setVisible(false);
        auto* character = WOWBattlePlayer::create(info.eid, info.cid, info.avatid, info.nick, info.uid);
        characters_.push_back(addAt(character, kCentre, 1));
        character->setVisible(false);
        // setHp() does nothing without a total, so this has to come before the loop over the
        // bloods. A fighter missing there keeps a full bar.
        character->setTotalHp(info.hp);
        fighters_[info.uid] = {seat, character, places.takeFor(info)};
    }
    for (const WowFightUserBlood& blood : battle.bloods) {
        if (WOWBattlePlayer* character = characterOf(blood.uid))
            character->setHp(blood.hp);
    }
}

WOWBattlePlayer* BattleStage::characterOf(const PlayerId& uid) const
{
    const auto found = uid.isNobody() ? fighters_.end() : fighters_.find(uid);
    return found == fighters_.end() ? nullptr : found->second.character;
}

void BattleStage::setJackpot(std::int64_t chips)
{
    jackpotLabel_->setText(contest::dollars(chips));
}

void BattleStage::rotateAllPlayers()
{
    showBlackHole();
    for (const Fighter& fighter : fighters_ | std::views::values) {
        fighter.seat->setVisible(true);
        fighter.seat->run(MoveByCircle::create(2, kCentre, false));
    }
}

void BattleStage::allPlayersDisappear()
{
    dismissBlackHole();
    for (const Fighter& fighter : fighters_ | std::views::values)
        fighter.seat->run(spawn(MoveByCircle::create(2, kCentre, true), scaleTo(2, 0)));
}

void BattleStage::showAllRoles()
{
    dismissBlackHole();
    for (const Fighter& fighter : fighters_ | std::views::values) {
        fighter.character->setVisible(true);
        // The characters have waited at the centre, so they spread out from where the hole is
        // closing.
        fighter.character->run(moveTo(1, fighter.place));
    }
}

void BattleStage::showJackPot()
{
    jackpot_->setVisible(true);
    jackpot_->setScale(0);
    jackpot_->run(elastic(scaleTo(0.2f, 1)));
}

void BattleStage::showAtOnce()
{
    showJackPot();
    for (const Fighter& fighter : fighters_ | std::views::values) {
        fighter.character->setVisible(true);
        fighter.character->setPosition(fighter.place);
    }
}

void BattleStage::showRolePlayer()
{
    for (const Fighter& fighter : fighters_ | std::views::values)
        fighter.character->showPlayer();
}

void BattleStage::drawTree(Renderer& renderer, const Transform& world)
{
    drawTreeWithPartwise(*this, renderer, world, characters_);
}

void BattleStage::whirlBlackHole(float fromScale, float toScale)
{
    // The scaling lasts 3 seconds but the next step may come after 2, so what still runs is
    // stopped first. Otherwise two scalings would pull at the same sprite.
    blackHole_->stopAllActions();
    blackHole_->setScale(fromScale);
    blackHole_->run(forever(animate(frames("wow_blackhole_%d.png", 0, 22), 0.05f)));
    blackHole_->run(scaleTo(3, toScale));
}
