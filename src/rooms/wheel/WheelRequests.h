#pragma once

#include "rooms/RoomRequests.h"
#include "rooms/wheel/WheelDealDataCenter.h"

/// Asks for a seat in a wheel-deal room, or for the same seat again. Its answer replaces `WheelDealDataCenter`'s room.
class QuickJoinAPI : public SocialSlotsQuickJoinAPI {
public:
    /// A reconnect asks for the room type of the quick join, whatever `roomType` is.
    static QuickJoinAPI* create(ZLHTTPRequestDelegate* delegate, bool reconnect, int roomType);

    wheelunlock_data getUnlockInfo() const;

    ::room room;
    std::vector<std::vector<int>> paylines;

protected:
    void decode(const JsonReader& answer) override;

private:
    JsonReader lastwheelunlock;
};

/// Polls the wheel-deal room. Its answer moves `WheelDealDataCenter`'s ids on, so each spin result, unlock and draw is
/// news in exactly one answer.
class StatusAPI : public SocialSlotsStatusAPI {
public:
    static StatusAPI* create(ZLHTTPRequestDelegate* delegate);

    bool hasNewSpin() const { return prevLastspinid < lastspinid; }
    bool hasNewUnlock() const { return prevLastwheelunlockid < lastwheelunlockid; }
    bool hasNewDraw() const { return prevLastwheelid < lastwheelid; }

    spin_data getSpinData() const { return readSpinData(lastspin); }
    wheelunlock_data getUnlockInfo() const;
    /// When the own player took part, the coins become those that the draw left.
    wheel_data getWheelData();

    std::vector<WheelDealUser> roomUsers;
    std::vector<WheelDealUser> wheelUsers; ///< filled by `getWheelData`

protected:
    void decode(const JsonReader& answer) override;

private:
    int lastwheelunlockid = 0;
    int lastwheelid = 0;
    int lastspinid = 0;
    int prevLastwheelunlockid = 0;
    int prevLastwheelid = 0;
    int prevLastspinid = 0;
    JsonReader lastspin;
    JsonReader lastwheel;
    JsonReader lastwheelunlock;
};
