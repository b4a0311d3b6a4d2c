#pragma once

#include "server/rooms/ContestRoom.h"

namespace server {

/// A horse room. Everybody at the table rides in its races: each spin moves a horse on, a winning one much further, and
/// the race is over when the first horse is home.
class HorseRoom : public ContestRoom {
public:
    struct Racer {
        Player* player;
        int horse; ///< from 1
        int distance = 0;
    };

    explicit HorseRoom(const Setup& setup) : ContestRoom(setup, "horse") { tellsBetsOfSeat = false; }

    std::vector<Racer> racers; ///< of the running race, or else of the last; the leader first

private:
    Json::Value begin(const std::vector<const Seat*>& seats, const Seat& starter) override;
    Duration introduction() const override { return 5s; }
    bool takesPart(PlayerId player) const override;
    Json::Value play(const Player& player, Effort effort) override;
    bool isDecided() const override;
    Json::Value settle(Money prize) override;
    Json::Value describeProgress() const override;
    void tailor(Json::Value& round, Telling telling) const override;
};

/// The horse rooms, below "slotshorse/".
class HorseRaces : public ContestService {
public:
    explicit HorseRaces(Casino& casino) : ContestService(casino, "slotshorse", "horse", "horsespin") {}

private:
    std::unique_ptr<Room> openRoom(const Room::Setup& setup) override { return std::make_unique<HorseRoom>(setup); }
};

} // namespace server
