#pragma once

#include "core/Singleton.h"
#include "rooms/contest/ContestState.h"

using HorseUser = ContestUser;
using HorseSpinData = ContestSpin;
using HorseCombination = combination;

/// A racer at the start, or a line of the result.
struct RacingUserInfo {
    PlayerId uid;
    int distance = 0; ///< of the whole race
    std::string nick;
    std::string avatid;
    int hid = 0;              ///< the horse's number, from 1
    std::int64_t bnschip = 0; ///< the coins won
    bool istrigger = false;   ///< whether this racer's spin started the race
};

/// How far a racer has come.
struct RacingUserStatus {
    PlayerId uid;
    int distance = 0;
};

/// A racer's move to a new distance.
struct RacingEvent {
    PlayerId uid;
    int distance = 0;
    int speeduplvl = 0;
};

/// The running race, or the last one, as one answer tells it.
struct HorseRacingInfo {
    std::vector<int> horsebetrange;
    bool islocked = false;
    int openid = 0;
    std::int64_t jackpotchip = 0;
    int lastEventId = 0;
    std::vector<RacingUserInfo> racers;
    std::vector<RacingUserStatus> statuses; ///< the leader first
    std::vector<RacingEvent> events;
    std::vector<RacingUserInfo> results; ///< the winner first
};

/// What the horse room's scenes know of the visit in progress. It lasts until the game ends; each join renews it.
class HorseDataCenter : public ContestState, public Singleton<HorseDataCenter> {
public:
    static HorseDataCenter* shardCenter() { return getInstance(); }
    static void release() {}

    HorseRacingInfo raceInfo; ///< of the last join
    int lastEndId = 0;        ///< a larger one in a status means that the race is over
};
