/*
 * Keeps the seats of one table, plays its slot spins and describes it to a viewer. `catchUp` lets
 * time pass in a fixed order: the game's own steps, then idlers, then computer players coming,
 * going and playing. People and computer players share one path through `spin`, which leaves its
 * result in the seat for a later status. A hold, kept in `heldUntil_`, stops all but the game's
 * own steps and pushes the idle and move times of every seat behind its end.
 */
#include "server/rooms/Room.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kChatPercent = 2;
constexpr int kEmojiPercent = 3;
constexpr Money kComputerLoan = 500'000 * kCoin;

constexpr const char* kSmallTalk[] = {
    "Good luck, everyone!",
    "Hi all!",
    "Come on, big one!",
    "So close!",
    "This is my lucky seat",
    "Nice one!",
    "Wow!",
    "One more spin...",
    "I can feel it!",
    "Anyone winning?",
    "Here we go!",
    "Spin spin",
    "Not my day today",
    "Love this room!",
    "Fingers crossed",
};

Duration pause(Dice& dice, Duration shortest, Duration longest)
{
    return Duration(dice.between(static_cast<int>(shortest.count()), static_cast<int>(longest.count())));
}

} // namespace

Room::Room(const Setup& setup, const SlotGame& game)
    : id(setup.id), type(setup.type), casino(setup.casino), dice(setup.dice), game_(game)
{}

// ---- Seats ---------------------------------------------------------------------------------------------------------

Seat* Room::seatOf(PlayerId player)
{
    const auto seat = std::ranges::find_if(seats, [player](const Seat& each) { return each.player.id == player; });
    return seat == seats.end() ? nullptr : &*seat;
}

bool Room::hasPlaceForPerson() const
{
    return seats.size() < kSeatCount || computerWhoMayLeave();
}

Seat& Room::join(Player& person)
{
    if (Seat* seat = seatOf(person.id)) {
        // During a hold `lastAction` lies in the future. Taking the later time keeps a rejoin from
        // pulling it back, which would count the rest of the hold as idling.
        seat->lastAction = std::max(now(), heldUntil_);
        return *seat;
    }
    // At a full table this relies on `hasPlaceForPerson`: without a computer player who may leave,
    // there is no one to dereference.
    if (seats.size() == kSeatCount)
        leave(computerWhoMayLeave()->player.id);
    Seat& seat = seatOnFreePlace(person);
    // The person is seated first, so the computer players can take only what is left. `seat` stays
    // valid meanwhile, because inserting into a `std::list` moves no element.
    while (seats.size() < kSeatCount && computersPlay)
        seatComputer();
    nextComingOrGoing_ = now() + pause(dice, 30s, 60s);
    return seat;
}

void Room::leave(PlayerId player)
{
    if (Seat* seat = seatOf(player)) {
        // The hook runs while the seat is still in the list, so a game can still read it and find
        // it by player.
        onLeaving(*seat);
        seats.remove_if([seat](const Seat& each) { return &each == seat; });
    }
}

Seat& Room::seatOnFreePlace(Player& player)
{
    // Finds the lowest free number by walking until the count and the seat numbers part. With
    // seats 0, 1 and 3 taken it stops at seat 3 with number 2 and inserts before it, which keeps
    // the list in the order this search depends on.
    int number = 0;
    auto next = seats.begin();
    for (; next != seats.end() && next->number == number; ++next)
        ++number;
    const Time start = std::max(now(), heldUntil_);
    Seat& seat = *seats.insert(next, {.player = player,
                                      .number = number,
                                      .lastAction = start,
                                      .nextMove = start + pause(dice, 1s, 6s),
                                      .bet = type.bets.front()});
    onSeated(seat);
    return seat;
}

// Null when no computer player is seated or the game lets none of them go.
const Seat* Room::computerWhoMayLeave() const
{
    // The one who was due to play first: as good as a draw, and it needs no dice.
    const Seat* chosen = nullptr;
    for (const Seat& seat : seats) {
        if (seat.player.computer && mayLeave(seat) && (!chosen || seat.nextMove < chosen->nextMove))
            chosen = &seat;
    }
    return chosen;
}

void Room::seatComputer()
{
    std::vector<Player*> absent;
    for (Player& computer : casino.players.computers()) {
        if (!seatOf(computer.id))
            absent.push_back(&computer);
    }
    // Needs at least one computer player who is not at this table, since the pick is made from
    // `absent`.
    seatOnFreePlace(*dice.pick(absent));
}

// ---- Time ----------------------------------------------------------------------------------------------------------

void Room::catchUp()
{
    // Runs before the test for a hold, because a game's timed step may itself begin one, and
    // nobody should then move in the same call.
    advance();
    if (isHeld())
        return;
    removeIdlers();
    if (computersPlay) {
        comeOrGo();
        moveComputers();
    }
}

void Room::holdUntil(Time time)
{
    heldUntil_ = time;
    for (Seat& seat : seats) {
        // A time in the future makes the idle span negative until the hold ends, so nobody reaches
        // the limit during it. The random pause below spreads the computer players' first moves
        // over the seconds after it.
        seat.lastAction = time;
        seat.nextMove = time + pause(dice, 1s, 6s);
    }
}

void Room::removeIdlers()
{
    // Collected first and removed afterwards, since `leave` erases from the list that this loop
    // walks.
    std::vector<PlayerId> idlers;
    for (const Seat& seat : seats) {
        if (!seat.player.computer && now() - seat.lastAction > kIdleLimit && mayLeave(seat))
            idlers.push_back(seat.player.id);
    }
    for (const PlayerId idler : idlers)
        leave(idler);
}

void Room::comeOrGo()
{
    if (now() < nextComingOrGoing_)
        return;
    // A free seat is filled one player at a time, 30 to 60 seconds apart. At a full table a
    // computer player leaves instead, and the shorter pause of 5 to 15 seconds soon brings a
    // successor. If none may leave, the due time stays as it is and the next call tries again.
    if (seats.size() < kSeatCount) {
        seatComputer();
        nextComingOrGoing_ = now() + pause(dice, 30s, 60s);
    } else if (const Seat* leaver = computerWhoMayLeave()) {
        leave(leaver->player.id);
        nextComingOrGoing_ = now() + pause(dice, 5s, 15s);
    }
}

void Room::moveComputers()
{
    for (Seat& seat : seats) {
        // The hold is tested for each seat, because one computer player's turn may start it and
        // the rest must then wait.
        if (!seat.player.computer || now() < seat.nextMove || isHeld())
            continue;
        // Set before the turn, so that a hold begun by the turn can overwrite it with a later
        // time. Counting from now also means that a room left alone for minutes makes one move per
        // computer player, not a backlog.
        seat.nextMove = now() + pause(dice, 4s, 8s);
        computerPlays(seat);
        chatter(seat);
    }
}

void Room::computerPlays(Seat& seat)
{
    // In about one turn of ten the bet is drawn anew. `spin` stores it in the seat, so it stays
    // until the next draw.
    spin(seat, dice.chance(10) ? dice.pick(type.bets) : seat.bet);
}

void Room::chatter(const Seat& seat)
{
    if (dice.chance(kChatPercent))
        talk.say(seat.player, seat.number, dice.pick(kSmallTalk));
    else if (dice.chance(kEmojiPercent))
        talk.emote(seat.player, seat.number, dice.below(RoomTalk::kEmojiCount));
}

// ---- Spinning ------------------------------------------------------------------------------------------------------

void Room::spin(Seat& seat, int bet)
{
    // The bet is checked before the stake is taken, so a refused one costs nothing. A bet of 10 on
    // 30 lines then costs 300.
    checkBet(bet);
    stake(seat, bet * std::ssize(game_.lines));
    seat.bet = bet;
    SlotSpin result(game_, drawBoard(seat, game_), bet);
    // The game may still change the result here, because the win is paid and the JSON made from it
    // only afterwards.
    onSpin(seat, result);
    seat.player.win(result.totalWin);
    publish(seat, result.toJson());
}

void Room::checkBet(int bet) const
{
    if (std::ranges::find(type.bets, bet) == type.bets.end())
        throw Refusal("bet not on offer");
}

void Room::stake(Seat& seat, Money cost)
{
    // The loan comes before the payment, which would otherwise refuse a computer player who has
    // run short.
    if (seat.player.computer && seat.player.coins < cost)
        seat.player.coins += kComputerLoan;
    if (!seat.player.pay(cost))
        throw Refusal("not enough coins");
    seat.levelBonus = seat.player.computer ? 0 : seat.player.gainExperience(cost);
    seat.lastAction = std::max(now(), heldUntil_);
}

Board Room::drawBoard(const Seat& seat, const SlotGame& game)
{
    // A computer player's spin leaves the waiting boards alone, so they come up in order for
    // people only.
    if (seat.player.computer || riggedBoards.empty())
        return game.draw(dice);
    Board board = std::move(riggedBoards.front());
    riggedBoards.pop_front();
    return board;
}

void Room::publish(Seat& seat, Json::Value result)
{
    // Counts from 1 for each new seat, as 0 stands for no spin yet; a player who leaves and
    // returns starts over.
    ++seat.lastSpinId;
    seat.lastSpin = std::move(result);
}

// ---- Answers -------------------------------------------------------------------------------------------------------

Json::Value Room::describe(const Seat& viewer, const Request& request, Telling telling) const
{
    const auto rowsOf = [](const tollvane::slots::LineData& line) { return arrayOf(line.rows); };
    Json::Value room = object(
        {{"statffreq", static_cast<int>(kPollInterval.count())},
         {"event", talk.toJson(telling == Telling::Status)},
         {"users", arrayOf(seats, [&](const Seat& seat) { return describeSeat(seat, &seat == &viewer, telling); })},
         {"gamestat", describeGame(viewer, request, telling)}});
    if (telling == Telling::Join) {
        room["rid"] = id;
        room["paylines"] = arrayOf(game_.lines, rowsOf);
    } else {
        room["utimeout"] = secondsOf(kIdleLimit);
    }
    return room;
}

Json::Value Room::describePlayer(const Seat& seat)
{
    const Player& player = seat.player;
    return object({{"uid", player.id},
                   {"nick", player.name},
                   {"sid", seat.number},
                   {"actchip", player.coins},
                   {"avatid", player.avatar},
                   {"lvl", player.level}});
}

Json::Value Room::describeSeat(const Seat& seat, bool isViewer, Telling telling) const
{
    Json::Value user = describePlayer(seat);
    Json::Value standing = describeStanding(seat, isViewer, telling);
    if (!isViewer) {
        // Other players carry a "gamestat" only if the game has something to tell, while the
        // viewer's holds at least "lastspinid".
        if (!standing.empty())
            user["gamestat"] = standing;
        return user;
    }
    standing["lastspinid"] = seat.lastSpinId;
    user["betlvl"] = type.id;
    user["exp"] = seat.player.experience;
    user["explvlup"] = seat.player.levelLimit();
    if (telling == Telling::Join) {
        if (tellsBetsOfSeat)
            user["betrange"] = arrayOf(type.bets);
    } else {
        standing["lastspin"] = seat.lastSpin;
        user["lvlupbns"] = seat.levelBonus;
        user["lastupdate"] = secondsOf(seat.lastAction);
    }
    user["gamestat"] = standing;
    return user;
}

} // namespace server
