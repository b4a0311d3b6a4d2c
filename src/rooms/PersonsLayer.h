#pragma once

#include "engine/Layer.h"
#include "rooms/RoomRecords.h"

#include <array>

class CCNodeUser;

namespace engine {
class Menu;
}

class MPersonsLayerObserver {
public:
    virtual void onUserClick(const PlayerId& uid) = 0;

protected:
    ~MPersonsLayerObserver() = default;
};

/// The six seats of the other players, three down each side of a room, which owns it and observes it. The server counts
/// seven seats; whoever has the seventh is shown on the own player's, which is free on the screen. News of a seat that
/// does not exist is ignored.
class PersonsLayer : public engine::Layer {
public:
    static constexpr int kSeatCount = 6;

    static PersonsLayer* create(MPersonsLayerObserver* observer) { return engine::make<PersonsLayer>(observer); }
    explicit PersonsLayer(MPersonsLayerObserver* observer);

    /// Empties every seat.
    void clear();
    void setSeatID(int ownSeat) { seatId = ownSeat; }
    /// From the server's seat number to that on the screen.
    int getFixedSID(int sid) const { return sid == kSeatCount ? seatId : sid; }
    /// Null for an empty seat.
    CCNodeUser* getUser(int displaySeat) const { return entryAt(cards_, displaySeat); }

    void onUserJoin(const SocialUser& user);
    void onUserLeave(const PlayerId& uid, int sid);
    void onUserInfoUpdate(const SocialUser& user);
    void onUserSpeak(const Message& message);
    void onUserEmoji(const MessageEmoji& emoji);

private:
    void putCard(int displaySeat, CCNodeUser* card);

    MPersonsLayerObserver* observer_;
    int seatId = 0;
    engine::Menu* menu_ = nullptr;
    std::array<CCNodeUser*, kSeatCount> cards_{};
};
