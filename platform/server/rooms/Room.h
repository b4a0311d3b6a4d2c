#pragma once

#include "server/base/Service.h"
#include "server/rooms/RoomTalk.h"
#include "server/rooms/SlotGame.h"

#include <list>

namespace server {

/// A level of stakes.
struct RoomType {
    int id;
    std::array<int, 5> bets; ///< per line, rising
};

// clang-format off
inline constexpr RoomType kRoomTypes[] = {
    {1, {  10,   20,   50,   100,   200}},
    {2, { 100,  200,  300,   500,  1000}},
    {3, { 500, 1000, 2000,  3000,  5000}},
    {4, {2000, 5000, 10000, 20000, 30000}},
};
// clang-format on

/// The two answers that describe a room. A join tells what a game needs to set up, and a status what has changed.
enum class Telling { Join, Status };

/// A taken seat. It stays where it is in memory until its player leaves.
struct Seat {
    Player& player;
    int number;      ///< 0 to 6
    Time lastAction; ///< what idling is counted from
    Time nextMove;   ///< of a computer player
    int bet = 0;     ///< per line, of the last slot spin
    int lastSpinId = 0;
    Json::Value lastSpin{Json::objectValue};
    Money levelBonus = 0; ///< paid with the last stake
};

/// One table of seven seats with its talk, its reels and its computer players, who fill the seats that people leave
/// free. Its `RoomService` owns it. A game derives from it and overrides the hooks at the end.
class Room {
public:
    static constexpr int kSeatCount = 7;
    static constexpr Duration kIdleLimit = 180s;
    static constexpr Duration kPollInterval = 500ms;

    struct Setup {
        int id;
        const RoomType& type;
        Casino& casino;
        Dice& dice;
    };

    Room(const Setup& setup, const SlotGame& game);
    virtual ~Room() = default;

    /// Null when the player is not here.
    Seat* seatOf(PlayerId player);
    /// Whether a seat is free, or held by a computer player who may give it up.
    bool hasPlaceForPerson() const;
    /// Seats the person, who keeps the seat if already here. Needs `hasPlaceForPerson` otherwise.
    Seat& join(Player& person);
    void leave(PlayerId player);

    /// Does what has fallen due: the game's timed steps, the computer players' moves, the removal of idlers.
    void catchUp();
    /// A slot spin. Refuses a bet that is not on offer or that the wallet cannot pay.
    void spin(Seat& seat, int bet);
    /// The seat's game is about to be told of the room, after a join or for a status.
    virtual void onReport(Seat&, const Request&) {}
    /// The "room" of a join's or a status' answer.
    Json::Value describe(const Seat& viewer, const Request& request, Telling telling) const;

    const int id;
    const RoomType& type;
    std::list<Seat> seats; ///< in the order of their numbers
    RoomTalk talk;

    // For tests.
    bool computersPlay = true;      ///< false: they sit still, and nobody comes or goes
    std::deque<Board> riggedBoards; ///< what the next spins of people show

protected:
    Time now() const { return casino.now(); }

    /// Takes `cost` from the wallet and counts as a sign of life; refuses when the wallet is short. Computer players
    /// never run dry.
    void stake(Seat& seat, Money cost);
    /// A board of `game` for that seat: a rigged one, if it is a person's and one is waiting.
    Board drawBoard(const Seat& seat, const SlotGame& game);
    /// Makes `result` the seat's "lastspin", under a new id.
    void publish(Seat& seat, Json::Value result);
    /// Refuses a bet that the room type does not offer.
    void checkBet(int bet) const;

    /// Until then the computer players wait, nobody comes or goes, and no time counts as idle.
    void holdUntil(Time time);
    bool isHeld() const { return now() < heldUntil_; }

    /// "uid", "nick", "sid", "actchip", "avatid" and "lvl".
    static Json::Value describePlayer(const Seat& seat);

    /// Whether a join tells the viewer the bets on offer as "betrange"; a game that tells them otherwise clears it.
    bool tellsBetsOfSeat = true;

    // ---- What a game adds ----

    /// The room's "gamestat". The request is a join or a status, with whatever values the game's client adds.
    virtual Json::Value describeGame(const Seat& viewer, const Request& request, Telling telling) const = 0;
    /// A player's "gamestat"; the viewer's own gains "lastspinid", and in a status "lastspin".
    virtual Json::Value describeStanding(const Seat&, bool /*isViewer*/, Telling) const { return object(); }
    /// A slot spin has been paid for and drawn. Its win is paid and its result published after this.
    virtual void onSpin(Seat&, SlotSpin&) {}
    /// The game's own timed steps; runs before each request to the room.
    virtual void advance() {}
    /// A computer player's turn, every few seconds: by default a slot spin.
    virtual void computerPlays(Seat& seat);
    /// Whether a computer player may leave now, or a person be removed for idling.
    virtual bool mayLeave(const Seat&) const { return true; }
    virtual void onSeated(Seat&) {}
    /// Runs just before the seat is given up.
    virtual void onLeaving(Seat&) {}

    Casino& casino;
    Dice& dice;

private:
    Seat& seatOnFreePlace(Player& player);
    const Seat* computerWhoMayLeave() const;
    void seatComputer();
    void moveComputers();
    void chatter(const Seat& seat);
    void comeOrGo();
    void removeIdlers();
    Json::Value describeSeat(const Seat& seat, bool isViewer, Telling telling) const;

    SlotGame game_;
    Time heldUntil_;
    Time nextComingOrGoing_;
};

} // namespace server
