#pragma once

#include "horse/HorseDataCenter.h"
#include "rooms/contest/ContestRequests.h"

/// Takes a seat in a horse room, or takes it again, and fills `HorseDataCenter`.
class HorseQuickJoinAPI : public ContestJoinAPI {
public:
    static HorseQuickJoinAPI* create(ZLHTTPRequestDelegate* delegate, bool reconnect, int roomType);

private:
    ContestState& state() const override { return *HorseDataCenter::shardCenter(); }
    void decodeGame(const JsonReader& gamestat, const JsonReader& own) override;
};

class HorseStatusAPI : public ContestStatusAPI {
public:
    static HorseStatusAPI* create(ZLHTTPRequestDelegate* delegate, int raceEventId);

    bool isRacing() const { return isRoundRunning(); }
    HorseRacingInfo getRacingInfo() const;
    int getEndId() const { return gamestat["lasthorse"]["endid"]; }

private:
    ContestState& state() const override { return *HorseDataCenter::shardCenter(); }
};

/// A spin of the race's wheels. Its result comes with a status.
struct HorseRacingSpinAPI {
    static SpinAPI* create(ZLHTTPRequestDelegate* delegate, int bet)
    {
        return SpinAPI::create(delegate, bet, "horsespin");
    }
};
