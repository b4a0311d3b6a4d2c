#pragma once

#include "core/Singleton.h"
#include "rooms/RoomRecords.h"

/// Who unlocked the jackpot wheel, and which kind of it.
struct wheelunlock_data {
    std::string nick;
    std::string avatid;
    int wtype = 0;
};

/// A player's standing in the wheel deal.
struct gamestat_user {
    int bnstimes = 0;   ///< wheels collected
    int lastspinid = 0; ///< known of the own player only
    std::int64_t bnsbankchip = 0;

    // Known of the players of a draw only.
    std::int64_t winchip = 0;
    int wm = 0;     ///< the multiplier
    int isw = 0;    ///< not 0 for the winner
    int offset = 0; ///< the place round the wheel: 0, 3, ... 18
    bool hasWm = false;
};

struct WheelDealUser : SocialUser, gamestat_user {};

enum class WheelPhase { Drawing = -1, Collecting = 0, Unlocked = 1 };

struct gamestat_room {
    int lastwheelunlockid = 0; ///< a larger id is a newer unlock
    int lastwheelid = 0;       ///< a larger id is a newer draw
    WheelPhase stype = WheelPhase::Collecting;
    int wtype = 0;
    wheelunlock_data lastwheelunlock;
};

struct room {
    int rid = 0;
    int statffreq = 500;       ///< milliseconds between polls
    std::vector<int> betrange; ///< the bets per line on offer
    std::vector<WheelDealUser> users;
    gamestat_room gamestat;
};

/// One draw of the jackpot wheel.
struct wheel_data {
    int wtype = 0;
    int cdi = 0;           ///< the cell that stops at the first place
    std::vector<int> draw; ///< the values of the 32 cells
    std::vector<WheelDealUser> users;
};

/// The wheel-deal room as the last answer described it. It lasts while the player moves between the room and the
/// jackpot wheel: the quick join creates it and the room's lobby button deletes it.
class WheelDealDataCenter : public Singleton<WheelDealDataCenter> {
public:
    static WheelDealDataCenter* shardCenter() { return getInstance(); }
    static void release() { destroyInstance(); }

    /// The chosen bet per line; 0 when the server has offered none.
    int bet() const { return entryAt(room.betrange, betIndex); }
    std::int64_t totalBet() const { return std::int64_t{bet()} * kRoomLineCount; }

    WheelDealUser myUser;
    ::room room;
    std::vector<std::vector<int>> paylines;
    int betIndex = 0;
    int roomType = 0;
};

/// Short for `*WheelDealDataCenter::shardCenter()`.
inline WheelDealDataCenter& wheelState()
{
    return *WheelDealDataCenter::shardCenter();
}
