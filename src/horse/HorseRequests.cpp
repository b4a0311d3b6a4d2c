#include "horse/HorseRequests.h"

namespace {

RacingUserInfo readRacer(const JsonReader& json)
{
    return {.uid = json["uid"],
            .distance = json["distance"],
            .nick = json["nick"],
            .avatid = json["avatid"],
            .hid = json["hid"],
            .bnschip = json["gamestat"]["bnschip"],
            .istrigger = json["istrigger"] == 1};
}

RacingUserStatus readStanding(const JsonReader& json)
{
    return {.uid = json["uid"], .distance = json["distance"]};
}

/// Joins and statuses differ in the key under which an event names its racer.
HorseRacingInfo readRace(const JsonReader& gamestat, const char* eventRacerKey)
{
    const auto readEvent = [eventRacerKey](const JsonReader& json) {
        return RacingEvent{.uid = json[eventRacerKey], .distance = json["distance"], .speeduplvl = json["speeduplvl"]};
    };
    const JsonReader race = gamestat["lasthorse"];
    return {.horsebetrange = gamestat["horsebetrange"],
            .islocked = race["islocked"],
            .openid = race["openid"],
            .jackpotchip = gamestat["jackpotchip"],
            .lastEventId = lastEventIdOf(race["events"]),
            .racers = race["open"]["users"].map(readRacer),
            .statuses = race["users"].map(readStanding),
            .events = race["events"].map(readEvent),
            .results = race["end"]["users"].map(readRacer)};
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
    center->raceInfo = readRace(gamestat, "userId");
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
    return readRace(gamestat, "uid");
}
