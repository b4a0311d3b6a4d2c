#include "rooms/wheel/WheelRequests.h"

#include "core/DataCenter.h"

#include <algorithm>

namespace {

/// The wheels and the bank of a player, which his seat shows.
WheelDealUser withStanding(SocialUser player, const JsonReader& standing)
{
    WheelDealUser user{std::move(player), {.bnstimes = standing["bnstimes"], .bnsbankchip = standing["bnsbankchip"]}};
    user.commonData = std::to_string(user.bnstimes);
    return user;
}

/// A player of the room; the own player's tells his last spin's id too.
WheelDealUser readRoomUser(const JsonReader& json, RoomAnswer answer)
{
    WheelDealUser user = withStanding(readSocialUser(json, answer), json["gamestat"]);
    if (user.uid.isOwn())
        user.lastspinid = json["gamestat"]["lastspinid"];
    return user;
}

/// A player of a wheel draw, with his place, and when he is paid his multiplier and his win.
WheelDealUser readDrawnUser(const JsonReader& json)
{
    const JsonReader standing = json["gamestat"];
    WheelDealUser user = withStanding(readSeatedUser(json), standing);
    user.winchip = standing["winchip"];
    user.wm = standing["wm"];
    user.isw = standing["isw"];
    user.offset = standing["offset"];
    user.hasWm = standing.has("wm");
    return user;
}

wheelunlock_data readUnlock(const JsonReader& json)
{
    return {.nick = json["nick"], .avatid = json["avatid"], .wtype = json["wtype"]};
}

/// All but the unlock record.
gamestat_room readGameState(const JsonReader& json)
{
    return {.lastwheelunlockid = json["lastwheelunlockid"],
            .lastwheelid = json["lastwheelid"],
            .stype = static_cast<WheelPhase>(json["stype"].asInt()),
            .wtype = json["wtype"]};
}

/// Missing when the own player is not among them.
JsonReader ownEntryOf(const JsonReader& users)
{
    JsonReader own;
    for (const JsonReader user : users) {
        if (isOwn(user))
            own = user;
    }
    return own;
}

} // namespace

QuickJoinAPI* QuickJoinAPI::create(ZLHTTPRequestDelegate* delegate, bool reconnect, int roomType)
{
    WheelDealDataCenter& state = wheelState();
    state.myUser.uid = PlayerId::own();
    if (!reconnect)
        state.roomType = roomType;
    auto* request = engine::make<QuickJoinAPI>();
    request->initJoin(delegate, reconnect, state.roomType);
    return request;
}

void QuickJoinAPI::decode(const JsonReader& answer)
{
    SocialSlotsQuickJoinAPI::decode(answer);
    if (!success)
        return;
    const JsonReader json = answer["room"];
    room = {.rid = json["rid"],
            .statffreq = json["statffreq"],
            .betrange = ownEntryOf(json["users"])["betrange"],
            .users = json["users"].map([](const JsonReader& user) { return readRoomUser(user, RoomAnswer::Join); }),
            .gamestat = readGameState(json["gamestat"])};
    lastwheelunlock = json["gamestat"]["lastwheelunlock"];
    paylines = json["paylines"];

    WheelDealDataCenter& state = wheelState();
    const int drawSeen = state.room.gamestat.lastwheelid;
    state.room = room;
    // A draw made while the player was cut off is left as news for the next status, the only answer that says who
    // took part in it: a rejoin must not pass over a wheel that the player has won.
    if (getAPIName() == "reconnect")
        state.room.gamestat.lastwheelid = std::min(drawSeen, room.gamestat.lastwheelid);
    state.paylines = paylines;
    state.myUser = getUserByID(PlayerId::own(), room.users);
    if (room.gamestat.stype != WheelPhase::Collecting)
        state.room.gamestat.lastwheelunlock = getUnlockInfo();
}

wheelunlock_data QuickJoinAPI::getUnlockInfo() const
{
    return readUnlock(lastwheelunlock);
}

StatusAPI* StatusAPI::create(ZLHTTPRequestDelegate* delegate)
{
    auto* request = engine::make<StatusAPI>();
    request->initStatus(delegate);
    return request;
}

void StatusAPI::decode(const JsonReader& answer)
{
    SocialSlotsStatusAPI::decode(answer);
    if (!success)
        return;
    const JsonReader json = answer["room"];
    const JsonReader own = ownEntryOf(json["users"]);
    roomUsers = json["users"].map([](const JsonReader& user) { return readRoomUser(user, RoomAnswer::Status); });
    lastspin = own["gamestat"]["lastspin"];
    lastwheel = json["gamestat"]["lastwheel"];
    lastwheelunlock = json["gamestat"]["lastwheelunlock"];

    WheelDealDataCenter& state = wheelState();
    gamestat_room& game = state.room.gamestat;
    prevLastwheelunlockid = game.lastwheelunlockid;
    prevLastwheelid = game.lastwheelid;
    prevLastspinid = state.myUser.lastspinid;

    game = readGameState(json["gamestat"]);
    game.lastwheelunlock = getUnlockInfo();
    state.room.users = roomUsers;
    state.room.statffreq = json["statffreq"];
    if (own.exists())
        state.myUser = readRoomUser(own, RoomAnswer::Status);

    lastwheelunlockid = game.lastwheelunlockid;
    lastwheelid = game.lastwheelid;
    lastspinid = own["gamestat"]["lastspinid"];
}

wheelunlock_data StatusAPI::getUnlockInfo() const
{
    return readUnlock(lastwheelunlock);
}

wheel_data StatusAPI::getWheelData()
{
    wheelUsers = lastwheel["users"].map(readDrawnUser);
    wheelState().myUser.uid = PlayerId::own();
    if (containUser(PlayerId::own(), wheelUsers) && dataCenter().takes(DataCenter::Total::Coins))
        dataCenter().setCoin(getUserByID(PlayerId::own(), wheelUsers).actchip);

    const JsonReader data = lastwheel["data"];
    return {.wtype = data["wtype"], .cdi = data["cdi"], .draw = data["draw"], .users = wheelUsers};
}
