/*
 * Turns the server's JSON about a horse race into the structures the room works with. A join and a
 * status describe the same race in slightly different shapes, so both go through `readRace`, which
 * a `RoomAnswer` tells which of the two it has. The join stores its race in the shared
 * `HorseDataCenter` together with the last end id and the bets on offer. The status returns the
 * race to its caller and stores nothing itself.
 */
#include "horse/HorseRequests.h"

namespace {

/// A racer at the start; only a status tells who started the race.
RacingUserInfo readRacer(const JsonReader& json, RoomAnswer answer)
{
    return {.uid = PlayerId::read(json["uid"]),
            .distance = json["distance"],
            .nick = json["nick"],
            .avatid = json["avatid"],
            .hid = json["hid"],
            .istrigger = answer == RoomAnswer::Status && json["istrigger"] == 1};
}

RacingUserInfo readResult(const JsonReader& json)
{
    // The prize is nested in the racer's own "gamestat", not beside his name like the rest.
    return {.uid = PlayerId::read(json["uid"]),
            .nick = json["nick"],
            .avatid = json["avatid"],
            .bnschip = json["gamestat"]["bnschip"]};
}

RacingUserStatus readStanding(const JsonReader& json)
{
    return {.uid = PlayerId::read(json["uid"]), .distance = json["distance"]};
}

/// A join names an event's racer as "userId" and tells no speed; a status names him as "uid".
RacingEvent readEvent(const JsonReader& json, RoomAnswer answer)
{
    if (answer == RoomAnswer::Join)
        return {.uid = PlayerId::read(json["userId"]), .distance = json["distance"]};
    return {.uid = PlayerId::read(json["uid"]), .distance = json["distance"], .speeduplvl = json["speeduplvl"]};
}

/// Only a status tells how the race ended.
HorseRacingInfo readRace(const JsonReader& gamestat, RoomAnswer answer)
{
    // The race itself lies under "lasthorse", while the bet range and the jackpot are read from
    // the game's state around it.
    const JsonReader race = gamestat["lasthorse"];
    HorseRacingInfo info{
        .horsebetrange = gamestat["horsebetrange"],
        .islocked = race["islocked"],
        .openid = race["openid"],
        .jackpotchip = gamestat["jackpotchip"],
        .lastEventId = lastEventIdOf(race["events"]),
        .racers = race["open"]["users"].map([answer](const JsonReader& racer) { return readRacer(racer, answer); }),
        .statuses = race["users"].map(readStanding),
        .events = race["events"].map([answer](const JsonReader& event) { return readEvent(event, answer); })};
    if (answer == RoomAnswer::Status)
        info.results = race["end"]["users"].map(readResult);
    return info;
}

} // namespace

HorseQuickJoinAPI* HorseQuickJoinAPI::create(ZLHTTPRequestDelegate* delegate, bool reconnect, int roomType)
{
    auto* request = engine::make<HorseQuickJoinAPI>();
    request->initJoin(delegate, reconnect, roomType);
    return request;
}

void HorseQuickJoinAPI::decodeGame(const JsonReader& gamestat, const JsonReader&)
{
    HorseDataCenter* center = HorseDataCenter::shardCenter();
    // The race is stored before the bets are offered, because they are taken from the range it has
    // just brought.
    center->raceInfo = readRace(gamestat, RoomAnswer::Join);
    center->lastEndId = gamestat["lasthorse"]["endid"];
    center->offerBets(center->raceInfo.horsebetrange);
}

HorseStatusAPI* HorseStatusAPI::create(ZLHTTPRequestDelegate* delegate, int raceEventId)
{
    auto* request = engine::make<HorseStatusAPI>();
    request->initStatus(delegate, raceEventId);
    return request;
}

HorseRacingInfo HorseStatusAPI::getRacingInfo() const
{
    // Reads the whole race from the answer again on each call, so a caller that needs it more than
    // once should keep the result.
    return readRace(gamestat, RoomAnswer::Status);
}
