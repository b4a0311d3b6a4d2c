/*
 * Keeps the jackpot and the life of a round for the contest rooms. Slot spins feed the jackpot
 * through `onSpin`, which may call `openRound`; round spins then go through `roundSpin`, which
 * moves the money, lets the derived room play the result and records it as an event. `closeRound`
 * follows when the derived room calls the round decided or `advance` finds the deadline passed.
 * After that a person counts as still looking at the result, and is left out of new rounds, until
 * a request from another screen arrives.
 */
#include "server/rooms/ContestRoom.h"

#include "server/rooms/ContestRules.h"

#include <algorithm>

namespace server {
namespace {

using namespace contest_rules;

const SlotGame kReels{.strips = kStrips, .alphabet = kAlphabet, .pays = kPays, .wild = kWild, .scatter = kScatter};
// Other than `kReels`, the wheels have their own lines and name no scatter; whatever is left out
// keeps the default of `SlotGame`.
const SlotGame kWheels{
    .strips = kItemStrips, .alphabet = kItemAlphabet, .pays = kItemPays, .wild = kWildItem, .lines = kItemLines};

constexpr int kSeedBets = 300;
constexpr Duration kLongestRound = 3min;
/// The games show the end of a round for about fifteen seconds, and need its record all that time.
constexpr Duration kRest = 20s;
constexpr Duration kSeatKeptAtResult = 1h;

/// Only a round's own screen asks for events.
bool isFromRound(const Request& request)
{
    return request.has("f");
}

} // namespace

ContestRoom::ContestRoom(const Setup& setup, std::string name)
    : Room(setup, kReels), jackpot(jackpotSeed()), name_(std::move(name)), lastEnd_(now())
{}

// Holding and settling a stake must name the same place, such as "fight/7" for room 7.
std::string ContestRoom::stakesPlace() const
{
    return name_ + "/" + std::to_string(id);
}

Money ContestRoom::jackpotSeed() const
{
    return Money{type.bets.front()} * kSeedBets;
}

// ---- Between rounds ------------------------------------------------------------------------------------------------

void ContestRoom::onSpin(Seat& seat, SlotSpin& spin)
{
    jackpot += spin.bet * std::ssize(kReels.lines) * kJackpotPercent / 100;

    const Duration waited = now() - lastEnd_;
    const bool rested = endId_ == 0 || waited >= kRest;
    const bool hasScatters = spin.scatterCount() >= kScattersToOpen;
    // Three scatters open a round once the rest is over. Without them a spin has to wait until
    // three minutes after the last round's end or, before the first round, after the room's
    // creation.
    if (running_ || !rested || !opensByItself || (!hasScatters && waited < std::chrono::minutes(kLongestWaitMinutes)))
        return;
    // People come first in `ready`, so a computer in front means that no person is free to play.
    if (const auto ready = seatsReady(); ready.size() > 1 && !ready.front()->player.computer) {
        spin.winScatter = hasScatters;
        openRound(seat);
    }
}

std::vector<const Seat*> ContestRoom::seatsReady() const
{
    std::vector<const Seat*> ready;
    for (const Seat& seat : seats) {
        if (!atResult_.contains(seat.player.id))
            ready.push_back(&seat);
    }
    std::ranges::stable_partition(ready, [](const Seat* seat) { return !seat->player.computer; });
    return ready;
}

// A request without "f" shows that the game has left the round's screen, which makes its player
// ready for the next round. `lastAction` is brought up to now, but never moved back.
void ContestRoom::onReport(Seat& seat, const Request& request)
{
    if (!isFromRound(request) && atResult_.erase(seat.player.id))
        seat.lastAction = std::max(seat.lastAction, now());
}

// A seat is kept throughout its player's round, and afterwards until the game reports back or the
// hour is over.
bool ContestRoom::mayLeave(const Seat& seat) const
{
    const auto kept = atResult_.find(seat.player.id);
    return !isInRound(seat) && (kept == atResult_.end() || now() > kept->second);
}

void ContestRoom::onLeaving(Seat& seat)
{
    atResult_.erase(seat.player.id);
}

// ---- A round -------------------------------------------------------------------------------------------------------

void ContestRoom::openRound(const Seat& starter)
{
    running_ = true;
    ++openId_;
    events_.clear();
    end_ = Json::objectValue;
    // Must precede `introduction`, whose length can depend on who takes part and what they bring,
    // as it does in a battle.
    open_ = begin(seatsReady(), starter);
    holdUntil(now() + introduction());
    deadline_ = now() + introduction() + kLongestRound;
}

void ContestRoom::computerPlays(Seat& seat)
{
    if (!isInRound(seat))
        return Room::computerPlays(seat);
    seat.nextMove = now() + Duration(dice.between(2000, 4000));
    roundSpin(seat, seat.bet);
}

void ContestRoom::roundSpin(Seat& seat, int bet)
{
    if (!isInRound(seat))
        throw Refusal("not in a round");
    checkBet(bet);
    stake(seat, bet * std::ssize(kWheels.lines));

    SlotSpin spin(kWheels, drawBoard(seat, kWheels), bet);
    seat.player.win(spin.totalWin);
    if (!seat.player.computer) {
        Money& atStake = roundStakes_[seat.player.id];
        // The sum may fall below zero, but the amount held may not. At a bet of 10 on nine lines,
        // a spin that wins 250 leaves 90 - 250 = -160 and holds 0; a losing spin after it leaves
        // -70 and still holds 0.
        atStake += bet * std::ssize(kWheels.lines) - spin.totalWin;
        casino.stakes.hold(seat.player, stakesPlace(), {.coins = std::max<Money>(atStake, 0)});
    }
    jackpot += spin.totalWin;
    // Only now do the items get their numbers for the wire, 7 becoming 67, since the wins were
    // worked out with the plain ones. The wild has to move along with them, from 8 to 68.
    for (std::vector<int>& wheel : spin.board) {
        for (int& item : wheel)
            item += kFirstItemId;
    }
    spin.game.wild += kFirstItemId;
    publish(seat, spin.toJson());

    // The third bet in the list has step 2 and so plays at 120 percent. Dividing the win by the
    // bet makes `pay` independent of the stake: 250 at a bet of 10 is 25.
    const int betStep = static_cast<int>(std::ranges::find(type.bets, bet) - type.bets.begin());
    const Effort effort{static_cast<int>(spin.totalWin / bet), 100 + betStep * kPercentPerBetStep};
    events_.push_back(merged(play(seat.player, effort), object({{"id", ++lastEventId_}})));
    // Closing at once keeps any further spin from being played in a decided round.
    if (isDecided())
        closeRound();
}

void ContestRoom::advance()
{
    if (running_ && now() >= deadline_)
        closeRound();
}

void ContestRoom::closeRound()
{
    for (const Seat& seat : seats) {
        if (!seat.player.computer && takesPart(seat.player.id))
            atResult_[seat.player.id] = now() + kSeatKeptAtResult;
    }
    // The jackpot starts again from its seed before the prize is paid; `lastPrize_` keeps the
    // amount for the result screen.
    lastPrize_ = std::exchange(jackpot, jackpotSeed());
    // The coins are noted just before `settle`, so that the difference afterwards is the prize and
    // not the player's own spins.
    std::map<PlayerId, Money> before;
    for (const Seat& seat : seats)
        before[seat.player.id] = seat.player.coins;
    end_ = settle(lastPrize_);
    for (const auto& [id, atStake] : std::exchange(roundStakes_, {}))
        casino.stakes.settle(*casino.players.find(id), stakesPlace());
    for (const Seat& seat : seats)
        prizesPaid_[seat.player.id] += seat.player.coins - before[seat.player.id];
    running_ = false;
    ++endId_;
    lastEnd_ = now();
    holdUntil(now() + kRest);
}

// ---- Answers -------------------------------------------------------------------------------------------------------

Json::Value ContestRoom::describeGame(const Seat& viewer, const Request& request, Telling telling) const
{
    // Any other screen needs only the newest event, to go on from.
    const int seen = isFromRound(request) ? request.integer("f") : lastEventId_ - 1;
    Json::Value events(Json::arrayValue);
    for (const Json::Value& event : events_) {
        if (event["id"].asInt() > seen)
            events.append(event);
    }

    // A game that joins during a round goes straight into it, where an onlooker could do nothing.
    const bool showsRound = telling == Telling::Join ? isInRound(viewer) : running_;
    // After the end `jackpot` is already the next one, so the round's screen is shown the prize
    // that was paid.
    const bool showsPrize = isFromRound(request) && !running_;
    Json::Value game = object({{"stype", showsRound ? 1 : 0}, {"jackpotchip", showsPrize ? lastPrize_ : jackpot}});
    game[name_ + "betrange"] = arrayOf(type.bets);
    Json::Value round = object({{"islocked", running_ ? 1 : 0},
                                {"openid", openId_},
                                {"endid", endId_},
                                {"open", open_},
                                {"users", describeProgress()},
                                {"events", events},
                                {"end", end_}});
    // `round` holds copies, so what is left out of this answer stays in `open_` and `end_` for
    // others.
    tailor(round, telling);
    game["last" + name_] = round;
    return game;
}

Json::Value ContestRoom::describeEntrant(const Player& player)
{
    return object({{"uid", player.id}, {"nick", player.name}, {"avatid", player.avatar}});
}

Json::Value ContestRoom::without(Json::Value value, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        value.removeMember(key);
    return value;
}

void ContestRoom::leaveOut(Json::Value& array, std::initializer_list<const char*> keys)
{
    for (Json::Value& element : array)
        element = without(std::move(element), keys);
}

ContestService::ContestService(Casino& casino, const std::string& root, std::string gameGroup,
                               const std::string& spinName)
    : RoomService(casino, root, std::move(gameGroup), StatusAccess::WithToken)
{
    // A repeat of a round spin, sent again by a retry after its answer was lost, is answered as the first was.
    route(root + "/" + spinName, [this, spinName](const Request& request) -> Answer {
        const auto [room, seat] = seatedAt(request);
        // The cast below relies on `openRoom` of each derived service making a ContestRoom.
        return once(seat.player, spinName, request, [&request, &room = room, &seat = seat] {
            static_cast<ContestRoom&>(room).roundSpin(seat, request.integer("b"));
            return Answer(object());
        });
    });
}

} // namespace server
