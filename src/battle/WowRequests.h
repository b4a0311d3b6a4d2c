#pragma once

#include "battle/WowBattleDataCenter.h"
#include "rooms/contest/ContestRequests.h"

/// Takes a seat in a battle room, or takes it again, and fills `WowBattleDataCenter`.
class WowQuickJoinAPI : public ContestJoinAPI {
public:
    /// A reconnect asks for the room type of the quick join, whatever it is given.
    static WowQuickJoinAPI* create(ZLHTTPRequestDelegate* delegate, bool reconnect, int roomType);

private:
    ContestState& state() const override { return *WowBattleDataCenter::shardCenter(); }
    void decodeGame(const JsonReader& gamestat, const JsonReader& own) override;
};

class WowStatusAPI : public ContestStatusAPI {
public:
    static WowStatusAPI* create(ZLHTTPRequestDelegate* delegate, int fightEventId);

    bool isFighting() const { return isRoundRunning(); }
    WowFightInfo getFightInfo() const;

private:
    ContestState& state() const override { return *WowBattleDataCenter::shardCenter(); }
};

/// A spin of the battle's wheels. Its result comes with a status.
struct WowFightSpinAPI {
    static SpinAPI* create(ZLHTTPRequestDelegate* delegate, int bet)
    {
        return SpinAPI::create(delegate, bet, "fightspin");
    }
};
