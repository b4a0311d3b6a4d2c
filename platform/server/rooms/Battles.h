#pragma once

#include "server/rooms/ContestRoom.h"

namespace server {

/// A battle room. Slot spins may bring treasure chests, whose gear helps in the next battle. There two teams fight
/// until one has fallen: a winning spin hits an enemy, or heals a friend when its own fighter has fallen.
class BattleRoom : public ContestRoom {
public:
    struct Fighter {
        Player* player;
        int team; ///< 1 or 2
        int character;
        std::vector<int> gear;
        int hp;
        int attackScore = 0; ///< damage dealt
        int defendScore = 0; ///< damage warded off or healed
    };

    explicit BattleRoom(const Setup& setup) : ContestRoom(setup, "fight") {}

    /// The gear in the seat's unopened chests.
    std::vector<int>& chestsOf(const Seat& seat) { return chests_[seat.number]; }

    std::vector<Fighter> fighters; ///< of the running battle, or else of the last
    int chestPercent = 7;          ///< of slot spins

private:
    Json::Value begin(const std::vector<const Seat*>& seats, const Seat& starter) override;
    Duration introduction() const override;
    bool takesPart(PlayerId player) const override;
    Json::Value play(const Player& player, Effort effort) override;
    bool isDecided() const override { return hitPointsOf(1) == 0 || hitPointsOf(2) == 0; }
    Json::Value settle(Money prize) override;
    Json::Value describeProgress() const override;
    void tailor(Json::Value& round, Telling telling) const override;
    Json::Value describeStanding(const Seat& seat, bool isViewer, Telling telling) const override;
    void onSeated(Seat& seat) override { chestsOf(seat).clear(); }
    void onSpin(Seat& seat, SlotSpin& spin) override;

    void hideChest(Seat& seat, SlotSpin& spin);
    /// Both answer the change in the target's hit points.
    int attack(Fighter& attacker, Fighter& target, int power);
    static int heal(Fighter& healer, Fighter& target, int power);
    std::vector<Fighter*> standingIn(int team);
    int hitPointsOf(int team) const;

    std::array<std::vector<int>, kSeatCount> chests_;
};

/// The battle rooms, below "slotswow/".
class Battles : public ContestService {
public:
    explicit Battles(Casino& casino) : ContestService(casino, "slotswow", "vlm-wow", "fightspin") {}

private:
    std::unique_ptr<Room> openRoom(const Room::Setup& setup) override { return std::make_unique<BattleRoom>(setup); }
};

} // namespace server
