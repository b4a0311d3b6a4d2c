#pragma once

#include "server/rooms/RoomService.h"

namespace server {

/// A room whose slot spins feed a jackpot and now and then open a round for it, in which the players spin three item
/// wheels against each other. The battle and the race derive from it, and say what a spin does and who has won.
class ContestRoom : public Room {
public:
    bool isRoundRunning() const { return running_; }
    /// Opens a round as if that seat's spin had done so.
    void openRound(const Seat& starter);
    /// Refuses a player who takes no part in a running round, and what `Room::spin` refuses.
    void roundSpin(Seat& seat, int bet);
    void onReport(Seat& seat, const Request& request) override;

    Money jackpot;
    bool opensByItself = true; ///< for tests: false leaves it to `openRound`
    /// For tests: what the rounds of this room have paid the player in all, apart from the player's own spins.
    Money prizesPaidTo(PlayerId player) const
    {
        const auto paid = prizesPaid_.find(player);
        return paid == prizesPaid_.end() ? 0 : paid->second;
    }

protected:
    /// `name` is "fight" or "horse", as in the members "lastfight" and "fightbetrange".
    ContestRoom(const Setup& setup, std::string name);

    /// What a round spin achieves.
    struct Effort {
        int pay;     ///< of all its lines, in bets per line
        int percent; ///< by its bet: 100 for the lowest
    };

    /// Starts the round with some or all of `seats`, people first, and answers its "open".
    virtual Json::Value begin(const std::vector<const Seat*>& seats, const Seat& starter) = 0;
    /// How long the game takes from the news of the round to its first spin.
    virtual Duration introduction() const = 0;
    virtual bool takesPart(PlayerId player) const = 0;
    /// Answers the event, without its id.
    virtual Json::Value play(const Player& player, Effort effort) = 0;
    virtual bool isDecided() const = 0;
    /// Pays out, also when time has run out on an undecided round, and answers the round's "end".
    virtual Json::Value settle(Money prize) = 0;
    /// The round's "users".
    virtual Json::Value describeProgress() const = 0;

    void onSpin(Seat& seat, SlotSpin& spin) override;
    void onLeaving(Seat& seat) override;

    /// "uid", "nick" and "avatid".
    static Json::Value describeEntrant(const Player& player);
    /// Leaves out of the round's record ("lastfight", "lasthorse") what the answer does not tell. The record holds
    /// "islocked", "openid", "endid", "open", "users", "events" and "end".
    virtual void tailor(Json::Value& /*round*/, Telling) const {}
    /// `value` without the members named.
    static Json::Value without(Json::Value value, std::initializer_list<const char*> keys);
    /// Each element of `array` without the members named.
    static void leaveOut(Json::Value& array, std::initializer_list<const char*> keys);

private:
    Json::Value describeGame(const Seat& viewer, const Request& request, Telling telling) const override;
    void advance() override;
    void computerPlays(Seat& seat) override;
    bool mayLeave(const Seat& seat) const override;

    bool isInRound(const Seat& seat) const { return running_ && takesPart(seat.player.id); }
    /// People first, but none who is still looking at the last round's result.
    std::vector<const Seat*> seatsReady() const;
    void closeRound();
    Money jackpotSeed() const;
    std::string stakesPlace() const;

    std::string name_;
    bool running_ = false;
    int openId_ = 0;
    int endId_ = 0;
    int lastEventId_ = 0;
    Time deadline_; ///< of the running round
    Time lastEnd_;
    /// The people whose game has not come back from the last round, with the time until which their seat is kept.
    std::map<PlayerId, Time> atResult_;
    std::map<PlayerId, Money> prizesPaid_;
    /// What the running round's spins have taken from each person, less what they paid: given back if a restart ends
    /// the round before it settles (`Stakes`).
    std::map<PlayerId, Money> roundStakes_;

    // Of the running round, or else of the last.
    Json::Value open_{Json::objectValue};
    Json::Value end_{Json::objectValue};
    Money lastPrize_ = 0; ///< the jackpot that the last round paid out
    std::vector<Json::Value> events_;
};

/// The rooms of one contest game. It adds the round's spin to the endpoints of every room.
class ContestService : public RoomService {
protected:
    ContestService(Casino& casino, const std::string& root, std::string gameGroup, const std::string& spinName);
};

} // namespace server
