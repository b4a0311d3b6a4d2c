#pragma once

#include "server/base/Service.h"
#include "server/bingo/Seat.h"

namespace server::bingo {

/// The three bingo halls, each under its own root. A hall plays one round at a time; whoever buys cards while it runs
/// watches it and plays the next. Seats are forgotten when the server stops, but the power-ups that a player owns are
/// kept, and serve in all halls, and what a round that the stop ends had taken and not played comes back at the next
/// start.
class Bingo : public Service {
public:
    explicit Bingo(Casino& casino);

    Stock stockOf(const Player& player);
    void setStock(const Player& player, const Stock& stock);
    /// For tests: the player's seat in the hall with that root.
    Seat& seatOf(const Player& player, std::string_view root);

private:
    struct Hall {
        const Game* game;
        int id;
        std::shared_ptr<Round> current, next;
        std::map<PlayerId, Seat> seats;
        std::map<PlayerId, Stakes::Stake> stakesKept;
    };

    /// A request with its player, after the hall has caught up with the time.
    struct Visit {
        const Request& request;
        Player& player;
        Hall& hall;

        /// Refuses with 3101 when the player has none in the room that the request names, and refuses a request that
        /// names a card ("c") that the seat does not hold.
        Seat& seat() const;
    };

    void route(Hall& hall, const char* name, Json::Value (Bingo::*handler)(const Visit&));
    void catchUp(Hall& hall);
    /// Keeps with `Stakes` what each seat of the hall would lose if a restart ended its round now: the gems of its
    /// cards still open and the power-ups used on them. A round that is over, or whose cards all have their verdict,
    /// owes nothing; what they won has been paid as it was won.
    void keepStakes(Hall& hall);
    std::shared_ptr<Round> roundToJoin(Hall& hall);

    Json::Value roomBaseInfo(const Visit& visit);
    Json::Value selectCards(const Visit& visit);
    Json::Value status(const Visit& visit);
    Json::Value daub(const Visit& visit);
    Json::Value claim(const Visit& visit);
    Json::Value usePowerup(const Visit& visit);
    Json::Value store(const Visit& visit);
    Json::Value buyPack(const Visit& visit);
    Json::Value buyPackInRound(const Visit& visit);
    Json::Value syncAccount(const Visit& visit);

    Seat& sellCards(const Visit& visit, int count);
    Json::Value describeGame(const Hall& hall, Seat& seat, int lastEventId);

    std::array<Hall, std::size(kGames)> halls_;
    int rounds_ = 0;
    int cards_ = 0;
};

} // namespace server::bingo
