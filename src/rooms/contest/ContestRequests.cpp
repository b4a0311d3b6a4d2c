/*
 * Turns the answers to a join and to a status poll into the game's `ContestState`. Both go through
 * `readRoom` for the users; a join then fills in the rest and calls the game's `decodeGame`, while
 * a status compares spin ids to tell whether it brings a new result.
 */
#include "rooms/contest/ContestRequests.h"

#include "core/DataCenter.h"

namespace {

bool showsRound(const JsonReader& gamestat)
{
    return gamestat["stype"] == 1;
}

ContestUser readUser(const JsonReader& json, RoomAnswer answer)
{
    ContestUser user{readSocialUser(json, answer)};
    if (user.uid.isOwn())
        user.lastspinid = json["gamestat"]["lastspinid"];
    return user;
}

/// Takes what both kinds of answer tell, and answers the own player's entry, which may be missing.
JsonReader readRoom(const JsonReader& json, ContestRoomInfo& room, RoomAnswer answer)
{
    json["statffreq"].readInto(room.statffreq);
    room.users = json["users"].map([answer](const JsonReader& user) { return readUser(user, answer); });
    JsonReader own;
    for (const JsonReader user : json["users"]) {
        if (isOwn(user))
            own = user;
    }
    // Does not exist if no user is the own player; the status decoder tests for that.
    return own;
}

} // namespace

void ContestJoinAPI::initJoin(ZLHTTPRequestDelegate* delegate, bool reconnect, int roomType)
{
    state().owner.uid = PlayerId::own();
    SocialSlotsQuickJoinAPI::initJoin(delegate, reconnect, roomType);
}

void ContestJoinAPI::decode(const JsonReader& answer)
{
    SocialSlotsQuickJoinAPI::decode(answer);
    if (!success)
        return;
    const JsonReader room = answer["room"];
    ContestState& kept = state();
    const JsonReader own = readRoom(room, kept.room, RoomAnswer::Join);
    kept.room.rid = room["rid"];
    kept.paylines = room["paylines"].as<decltype(kept.paylines)>();
    // Looks among the users just read, so `readRoom` has to come first.
    kept.owner = getUserByID(PlayerId::own(), kept.room.users);
    roundRunning_ = showsRound(room["gamestat"]);
    decodeGame(room["gamestat"], own);
}

void ContestStatusAPI::initStatus(ZLHTTPRequestDelegate* delegate, int eventId)
{
    // Event 0 is still sent, as "/f/0"; only a negative id leaves the part out.
    const std::string events = eventId >= 0 ? "/f/" + std::to_string(eventId) : "";
    SocialSlotsStatusAPI::initStatus(delegate, "/s/" + dataCenter().token + events);
}

void ContestStatusAPI::decode(const JsonReader& answer)
{
    SocialSlotsStatusAPI::decode(answer);
    if (!success)
        return;
    gamestat = answer["room"]["gamestat"];
    ContestState& kept = state();
    const JsonReader own = readRoom(answer["room"], kept.room, RoomAnswer::Status);
    // Both spin ids stay equal then, so no new spin is reported.
    if (!own.exists())
        return;
    // Must be read before the owner is replaced. If the state holds 41 and the answer 42, the spin
    // is new.
    oldSpinId = kept.owner.lastspinid;
    kept.owner = readUser(own, RoomAnswer::Status);
    newSpinId = kept.owner.lastspinid;
    lastspin = own["gamestat"]["lastspin"];
}

bool ContestStatusAPI::isRoundRunning() const
{
    return showsRound(gamestat);
}

ContestSpin ContestStatusAPI::getSpinData()
{
    // Levels the ids, so `hasNewSlotsData` is false from here on.
    oldSpinId = newSpinId;
    return readContestSpin(lastspin);
}

int lastEventIdOf(const JsonReader& events)
{
    int last = 0;
    for (const JsonReader event : events)
        last = std::max(last, event["id"].asInt());
    return last;
}
