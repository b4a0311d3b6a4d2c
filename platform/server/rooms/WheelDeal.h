#pragma once

#include "server/rooms/RoomService.h"

namespace server {

/// A wheel-deal room. Each wheel on the reels is collected and feeds its player's bank. The first to collect enough
/// unlocks the jackpot wheel, which is drawn a little later among all who hold a wheel, and multiplies some of their
/// banks.
class WheelRoom : public Room {
public:
    enum class Phase { Drawing = -1, Collecting = 0, Unlocked = 1 };

    /// What a player has gathered; it stays with the seat.
    struct Collection {
        int wheels = 0;
        Money bank = 0;
    };

    explicit WheelRoom(const Setup& setup);

    Collection& collectionOf(const Seat& seat) { return collections_[seat.number]; }
    Phase phase() const { return phase_; }
    /// As "lastwheel".
    const Json::Value& lastDraw() const { return lastDraw_; }

private:
    Json::Value describeGame(const Seat& viewer, const Request& request, Telling telling) const override;
    Json::Value describeStanding(const Seat& seat, bool isViewer, Telling telling) const override;
    /// "bnstimes" and "bnsbankchip".
    Json::Value standingOf(const Seat& seat) const;
    void onSeated(Seat& seat) override;
    void onSpin(Seat& seat, SlotSpin& spin) override;
    void advance() override;
    bool mayLeave(const Seat& seat) const override;

    void unlock(const Seat& seat);
    /// The winner first, and then the others in a random order.
    std::vector<Seat*> drawLots();
    void drawWheel();

    std::array<Collection, kSeatCount> collections_;
    Phase phase_ = Phase::Collecting;
    Time phaseEnd_;
    int wheelType_ = 0;
    int lastUnlockId_ = 0;
    int lastDrawId_ = 0;
    Json::Value lastUnlock_{Json::objectValue};
    Json::Value lastDraw_{Json::objectValue};
};

/// The wheel-deal rooms, below "slotswheel/".
class WheelDeal : public RoomService {
public:
    explicit WheelDeal(Casino& casino) : RoomService(casino, "slotswheel", "vlm-wheel", StatusAccess::Open) {}

private:
    std::unique_ptr<Room> openRoom(const Room::Setup& setup) override { return std::make_unique<WheelRoom>(setup); }
};

} // namespace server
