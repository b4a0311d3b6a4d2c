#pragma once

#include "core/Singleton.h"
#include "rooms/contest/ContestState.h"

using WowUser = ContestUser;
using WowRoom = ContestRoomInfo;
using WowSpinData = ContestSpin;
using WowCombination = combination;

/// A fighter as the battle began.
struct WowFightUserInfo {
    std::string eid;
    PlayerId uid;
    int cid = 0; ///< the character
    int teamid = 0;
    int hp = 0;
    std::string nick;
    std::int64_t actchip = 0;
    std::string avatid;
    std::vector<int> fightprops; ///< the items from the fighter's chests, 101 to 107
};

/// A fighter's hit points now.
struct WowFightUserBlood {
    PlayerId uid;
    int hp = 0;
};

/// One target of an event.
struct WowAttackUser {
    std::string eid;
    PlayerId userId;
    int hp = 0;  ///< after the event
    int hpd = 0; ///< the change: a hit below 0, a miss at 0, a heal above
    int eventResultType = 0;
};

struct WowAttackEvent {
    int id = 0;
    PlayerId fromUserId;
    std::string fromUserEid;
    int eventType = 0;
    int eventResultType = 0;
    std::vector<WowAttackUser> toUsers;
};

/// One line of a finished battle's report.
struct WowFightResult {
    PlayerId userId;
    std::string avatid;
    std::string nick;
    std::int64_t actchip = 0;
    std::int64_t bnschip = 0; ///< the coins won
    int teamid = 0;
    int attackscore = 0;
    int defendscore = 0;
    int cid = 0;
};

/// The running battle, or the last one, as one answer tells it.
struct WowFightInfo {
    std::vector<int> fightbetrange;
    bool islocked = false;
    int openid = 0;
    int endid = 0; ///< grows when a battle ends
    std::int64_t jackpotchip = 0;
    int myTeamId = 0; ///< 0 unless the own player fights
    int lastEventId = 0;
    int winteamid = 0;
    std::vector<WowFightUserBlood> bloods;
    std::vector<WowFightUserInfo> fighters;
    std::vector<WowAttackEvent> events;
    std::vector<WowFightResult> results;
};

/// What the battle room's scenes know of the visit in progress. The first request creates it, and the slot room's lobby
/// button deletes it.
class WowBattleDataCenter : public ContestState, public Singleton<WowBattleDataCenter> {
public:
    static WowBattleDataCenter* shardCenter() { return getInstance(); }
    static void release() { destroyInstance(); }

    int roomType = 0;       ///< as the quick join asked for it
    WowFightInfo fightInfo; ///< of the last join, but for an `endid` that the scenes keep up to date
};
