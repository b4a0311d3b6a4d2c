/*
 * Runs the battles of a contest room: chests hidden on slot spins collect gear for a seat, `begin`
 * moves that gear into a new line-up of two teams, and `play` turns each round spin into one
 * attack or one healing. ContestRoom sets the order: `begin`, `introduction`, `play` until
 * `isDecided` or the deadline, then `settle`. The `fighters` vector is the state they share. It
 * stays filled after `settle`, so `takesPart` alone does not tell that a battle is running.
 */
#include "server/rooms/Battles.h"

#include "server/rooms/ContestRules.h"
#include "server/services/Tournaments.h"

#include <algorithm>
#include <numeric>

namespace server {
namespace {

using namespace contest_rules;
using Fighter = BattleRoom::Fighter;

constexpr int kBasePower = 50;
constexpr int kPowerPerPay = 8;
constexpr int kMostPower = 350;

enum EventType { kAttack = 1, kHeal = 2 };
enum ResultType { kMissed = 0, kLanded = 1 };

int enemiesOf(int team)
{
    return 3 - team;
}

// `kind` picks the column of `kGear` to add up: gear 101 and 103 give 10 + 20 = 30 percent of
// attack. Ids must start at `kFirstGearId` and stay within the table.
int percentFrom(const Fighter& fighter, int Gear::*kind)
{
    int sum = 0;
    for (const int id : fighter.gear)
        sum += kGear[id - kFirstGearId].*kind;
    return sum;
}

/// One more than the score, so that everybody has a share.
int meritOf(const Fighter& fighter)
{
    return fighter.attackScore + fighter.defendScore + 1;
}

std::string eidOf(const Fighter& fighter)
{
    return "f" + std::to_string(fighter.player->id);
}

// A win covers a line's first `length` reels from the left; its cells beyond them do not count as
// part of the win.
bool isInWin(const SlotSpin& spin, int reel, int row)
{
    return std::ranges::any_of(spin.wins, [&](const LineWin& win) {
        return reel < win.length && spin.game.lines[win.line].rows[reel] == row;
    });
}

} // namespace

// ---- Treasure chests -----------------------------------------------------------------------------------------------

void BattleRoom::onSpin(Seat& seat, SlotSpin& spin)
{
    // Must come first: it may open a round, and `begin` then takes the chests and fills the
    // `fighters` that the check below reads.
    ContestRoom::onSpin(seat, spin);
    // A fighter's game forgets its chests over the battle, so none is found on the way there.
    const bool isCalledUp = isRoundRunning() && takesPart(seat.player.id);
    if (!isCalledUp && std::ssize(chestsOf(seat)) < kMostChests && dice.chance(chestPercent))
        hideChest(seat, spin);
}

// Writes the gear's id over a cell that is neither a scatter nor part of a win, so the wins
// already found still match the board. Without such a cell, nothing is hidden.
void BattleRoom::hideChest(Seat& seat, SlotSpin& spin)
{
    std::vector<int*> spareCells;
    for (int reel = 0; reel < std::ssize(spin.board); ++reel) {
        for (int row = 0; row < SlotGame::kRows; ++row) {
            if (int& cell = spin.board[reel][row]; cell != kScatter && !isInWin(spin, reel, row))
                spareCells.push_back(&cell);
        }
    }
    if (spareCells.empty())
        return;
    const int gear = kFirstGearId + dice.below(std::size(kGear));
    *dice.pick(spareCells) = gear;
    chestsOf(seat).push_back(gear);
}

Json::Value BattleRoom::describeStanding(const Seat& seat, bool isViewer, Telling telling) const
{
    // Only a join tells the own chests; the game keeps them until its next join.
    if (!isViewer || telling != Telling::Join)
        return object();
    return object({{"fightprops", arrayOf(chests_[seat.number])}});
}

// ---- The battle ----------------------------------------------------------------------------------------------------

Json::Value BattleRoom::begin(const std::vector<const Seat*>& seats, const Seat&)
{
    std::array<int, kCharacterCount> characters;
    std::iota(characters.begin(), characters.end(), 1);
    dice.shuffle(characters);

    fighters.clear();
    // The teams are of equal size: five ready seats give 2 * 2 = 4 fighters, and eight give 3 * 2
    // = 6. Those left over keep their chests.
    const int count = std::min(static_cast<int>(seats.size()) / 2, kTeamSize) * 2;
    // Teams alternate, so the people, who come first in `seats`, are spread over both. The
    // exchange empties a seat's chests as their gear moves to the fighter.
    for (int i = 0; i < count; ++i)
        fighters.push_back(
            {&seats[i]->player, 1 + i % 2, characters[i], std::exchange(chestsOf(*seats[i]), {}), kHitPoints});

    const auto describe = [](const Fighter& fighter) {
        return merged(describeEntrant(*fighter.player), object({{"actchip", fighter.player->coins},
                                                                {"eid", eidOf(fighter)},
                                                                {"cid", fighter.character},
                                                                {"teamid", fighter.team},
                                                                {"hp", fighter.hp},
                                                                {"fightprops", arrayOf(fighter.gear)}}));
    };
    return object({{"users", arrayOf(fighters, describe)}});
}

Duration BattleRoom::introduction() const
{
    const bool opensChests = std::ranges::any_of(
        fighters, [](const Fighter& fighter) { return !fighter.player->computer && !fighter.gear.empty(); });
    return opensChests ? 30s : 20s;
}

bool BattleRoom::takesPart(PlayerId player) const
{
    return std::ranges::any_of(fighters, [player](const Fighter& fighter) { return fighter.player->id == player; });
}

Json::Value BattleRoom::play(const Player& player, Effort effort)
{
    // Found by the player's address. The player must be in the battle, which `roundSpin` has
    // checked.
    Fighter& actor = *std::ranges::find(fighters, &player, &Fighter::player);
    // A pay of 5 at 120 percent gives (50 + 8 * 5) * 120 / 100 = 108. The cap applies before the
    // percentage, so a higher bet can exceed it.
    const int power =
        effort.pay > 0 ? std::min(kBasePower + kPowerPerPay * effort.pay, kMostPower) * effort.percent / 100 : 0;

    const bool heals = actor.hp == 0;
    // Neither team's list can be empty here, because `roundSpin` closes the round as soon as a
    // team has no hit points left.
    std::vector<Fighter*> targets = standingIn(heals ? actor.team : enemiesOf(actor.team));
    Fighter& target = heals ? *std::ranges::min(targets, {}, &Fighter::hp) : *dice.pick(targets);
    const int change = heals ? heal(actor, target, power) : attack(actor, target, power);

    const int result = change == 0 ? kMissed : kLanded;
    Json::Value toUsers(Json::arrayValue);
    if (change != 0 || !heals) // a treat that fails would look like an attack that misses
        toUsers.append(object({{"eid", eidOf(target)},
                               {"userId", target.player->id},
                               {"hp", target.hp},
                               {"hpd", change},
                               {"eventResultType", result}}));
    return object({{"fromUserId", player.id},
                   {"fromUserEid", eidOf(actor)},
                   {"fromUserCid", actor.character},
                   {"eventType", heals ? kHeal : kAttack},
                   {"eventResultType", result},
                   {"toUsers", toUsers}});
}

// Power 108 with 30 percent attack makes a blow of 140; 15 percent defence wards off 21 and leaves
// 119. A target with 100 hit points loses just those, and the attacker scores 100, but the target
// still scores the full 21. An evaded blow is warded off whole.
int BattleRoom::attack(Fighter& attacker, Fighter& target, int power)
{
    const int blow = power * (100 + percentFrom(attacker, &Gear::attack)) / 100;
    const bool evaded = dice.chance(percentFrom(target, &Gear::evasion));
    const int wardedOff = evaded ? blow : blow * percentFrom(target, &Gear::defence) / 100;
    const int damage = std::min(blow - wardedOff, target.hp);
    target.hp -= damage;
    target.defendScore += wardedOff;
    attacker.attackScore += damage;
    return -damage;
}

int BattleRoom::heal(Fighter& healer, Fighter& target, int power)
{
    // Half the power heals, up to full hit points: power 108 is worth 54, but a friend at 980 gets
    // 20.
    const int healed = std::min(power / 2, kHitPoints - target.hp);
    target.hp += healed;
    healer.defendScore += healed;
    return healed;
}

std::vector<Fighter*> BattleRoom::standingIn(int team)
{
    std::vector<Fighter*> standing;
    for (Fighter& fighter : fighters) {
        if (fighter.team == team && fighter.hp > 0)
            standing.push_back(&fighter);
    }
    return standing;
}

int BattleRoom::hitPointsOf(int team) const
{
    int sum = 0;
    for (const Fighter& fighter : fighters)
        sum += fighter.team == team ? fighter.hp : 0;
    return sum;
}

Json::Value BattleRoom::describeProgress() const
{
    return arrayOf(fighters, [](const Fighter& each) { return object({{"uid", each.player->id}, {"hp", each.hp}}); });
}

Json::Value BattleRoom::settle(Money prize)
{
    // If time has run out, the team with more hit points left wins; a tie goes to team 1.
    const int winners = hitPointsOf(1) >= hitPointsOf(2) ? 1 : 2;
    std::map<int, int> teamMerit;
    for (const Fighter& fighter : fighters)
        teamMerit[fighter.team] += meritOf(fighter);
    std::ranges::stable_sort(fighters, std::greater(), meritOf);

    Json::Value results(Json::arrayValue);
    for (const Fighter& fighter : fighters) {
        const int teamPercent = fighter.team == winners ? kWinningTeamPercent : 100 - kWinningTeamPercent;
        // Of a prize of 10000 the winning team shares 8000: merits of 300, 100 and 100 bring 4800,
        // 1600 and 1600. The divisor is at least 1, as each merit is.
        const Money share = prize * teamPercent / 100 * meritOf(fighter) / teamMerit[fighter.team];
        // Paid before the result line is written, so that "actchip" includes the share.
        fighter.player->win(share);
        // The score goes in without the extra one of `meritOf`, so a person who achieved nothing
        // is not entered.
        if (const int score = fighter.attackScore + fighter.defendScore; score > 0 && !fighter.player->computer)
            casino.service<Tournaments>().addScore(*fighter.player, Tournaments::kBattleBoard, score);

        Json::Value& line = results.append(describeEntrant(*fighter.player));
        line["userId"] = fighter.player->id;
        line["actchip"] = fighter.player->coins;
        line["gamestat"] = object({{"bnschip", share},
                                   {"teamid", fighter.team},
                                   {"attackscore", fighter.attackScore},
                                   {"defendscore", fighter.defendScore},
                                   {"cid", fighter.character}});
    }
    return object({{"winteamid", winners}, {"users", results}});
}

void BattleRoom::tailor(Json::Value& round, Telling telling) const
{
    // A join reads who a result line names from "userId", a status from "uid".
    if (round["end"].isMember("users"))
        leaveOut(round["end"]["users"], {telling == Telling::Join ? "uid" : "userId"});
}

} // namespace server
