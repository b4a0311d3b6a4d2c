#pragma once

#include "rooms/RoomRequests.h"
#include "rooms/contest/ContestState.h"

/// The base of a contest room's "quickjoin" and "reconnect". It rebuilds the game's `ContestState`, and the game reads
/// its bets and its round.
class ContestJoinAPI : public SocialSlotsQuickJoinAPI {
public:
    bool isRoundRunning() const { return roundRunning_; }

protected:
    void initJoin(ZLHTTPRequestDelegate* delegate, bool reconnect, int roomType);

    virtual ContestState& state() const = 0;
    /// Runs last. `own` is the own player's entry of "users".
    virtual void decodeGame(const JsonReader& gamestat, const JsonReader& own) = 0;

private:
    void decode(const JsonReader& answer) override;

    bool roundRunning_ = false;
};

/// The base of a contest room's status poll, which also brings the results of the own spins.
class ContestStatusAPI : public SocialSlotsStatusAPI {
public:
    /// In place of an event's id: asks for the room alone.
    static constexpr int kNoEvents = -1;

    /// True in the one answer that first brings a spin, until `getSpinData` has taken it.
    bool hasNewSlotsData() const { return oldSpinId < newSpinId; }
    /// The own player's last spin, new or not.
    ContestSpin getSpinData();

protected:
    /// Asks for the round's events after that one.
    void initStatus(ZLHTTPRequestDelegate* delegate, int eventId);
    bool isRoundRunning() const;

    virtual ContestState& state() const = 0;

    JsonReader gamestat;

private:
    void decode(const JsonReader& answer) override;

    JsonReader lastspin;
    int oldSpinId = 0;
    int newSpinId = 0;
};

/// The largest "id" in a round's "events"; 0 when there are none.
int lastEventIdOf(const JsonReader& events);
