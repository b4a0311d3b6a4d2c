/*
 * Reads the battle server's JSON into the battle structs and builds the join and status requests.
 * Both kinds of answer go through one reader, which takes the fighters, their blood, the events
 * and the results out of "lastfight". A join writes the fight into the shared data center and
 * then, if the answer has an entry for the player, the player's bets and fightprops too. A status
 * only returns its fight as a value and leaves it to the caller to store it.
 */
#include "battle/WowRequests.h"

namespace {

WowFightUserInfo readFighter(const JsonReader& json)
{
    return {.eid = json["eid"],
            .uid = PlayerId::read(json["uid"]),
            .cid = json["cid"],
            .teamid = json["teamid"],
            .hp = json["hp"],
            .nick = json["nick"],
            .actchip = json["actchip"],
            .avatid = json["avatid"],
            .fightprops = json["fightprops"]};
}

WowFightUserBlood readBlood(const JsonReader& json)
{
    return {.uid = PlayerId::read(json["uid"]), .hp = json["hp"]};
}

WowAttackUser readTarget(const JsonReader& json)
{
    return {.eid = json["eid"],
            .userId = PlayerId::read(json["userId"]),
            .hp = json["hp"],
            .hpd = json["hpd"],
            .eventResultType = json["eventResultType"]};
}

WowAttackEvent readEvent(const JsonReader& json)
{
    return {.id = json["id"],
            .fromUserId = PlayerId::read(json["fromUserId"]),
            .fromUserEid = json["fromUserEid"],
            .eventType = json["eventType"],
            .eventResultType = json["eventResultType"],
            .toUsers = json["toUsers"].map(readTarget)};
}

// The name, avatar and chips stand on the line itself, while the bonus, team, scores and cid sit
// one level down in the line's own "gamestat".
WowFightResult readResult(const JsonReader& json, const char* idKey)
{
    const JsonReader scores = json["gamestat"];
    return {.userId = PlayerId::read(json[idKey]),
            .avatid = json["avatid"],
            .nick = json["nick"],
            .actchip = json["actchip"],
            .bnschip = scores["bnschip"],
            .teamid = scores["teamid"],
            .attackscore = scores["attackscore"],
            .defendscore = scores["defendscore"],
            .cid = scores["cid"]};
}

/// Joins and statuses differ in the key under which a result names its player.
WowFightInfo readFight(const JsonReader& gamestat, const char* resultIdKey)
{
    const JsonReader fight = gamestat["lastfight"];
    // The bet range and the jackpot come from the outer object, the rest from "lastfight".
    WowFightInfo info{
        .fightbetrange = gamestat["fightbetrange"],
        .islocked = fight["islocked"] == 1,
        .openid = fight["openid"],
        .endid = fight["endid"],
        .jackpotchip = gamestat["jackpotchip"],
        .lastEventId = lastEventIdOf(fight["events"]),
        .winteamid = fight["end"]["winteamid"],
        .bloods = fight["users"].map(readBlood),
        .fighters = fight["open"]["users"].map(readFighter),
        .events = fight["events"].map(readEvent),
        .results = fight["end"]["users"].map([&](const JsonReader& line) { return readResult(line, resultIdKey); })};
    // The team is taken from the player's own entry among the fighters, so the list must have been
    // read before.
    info.myTeamId = getUserByID(PlayerId::own(), info.fighters).teamid;
    return info;
}

} // namespace

WowQuickJoinAPI* WowQuickJoinAPI::create(ZLHTTPRequestDelegate* delegate, bool reconnect, int roomType)
{
    WowBattleDataCenter* center = WowBattleDataCenter::shardCenter();
    // Only a first join may store its type. The slot room reconnects with 0, and storing that
    // would lose the type that the next line but one sends: after a join with type 2, a reconnect
    // still asks for 2.
    if (!reconnect)
        center->roomType = roomType;
    auto* request = engine::make<WowQuickJoinAPI>();
    request->initJoin(delegate, reconnect, center->roomType);
    return request;
}

void WowQuickJoinAPI::decodeGame(const JsonReader& gamestat, const JsonReader& own)
{
    WowBattleDataCenter* center = WowBattleDataCenter::shardCenter();
    center->fightInfo = readFight(gamestat, "userId");
    // Without an entry for the player only the fight is replaced; the bets and the fightprops keep
    // their former values.
    if (!own.exists())
        return;
    center->offerBets(own["betrange"]);
    center->owner.fightprops = own["gamestat"]["fightprops"].as<std::vector<int>>();
    // The slot room counts its chests from the player's entry in the user list, not from the
    // owner. The owner is therefore copied over that entry, and only after its fightprops have
    // been read above.
    std::ranges::replace_if(
        center->room.users, [](const WowUser& user) { return user.uid.isOwn(); }, center->owner);
}

WowStatusAPI* WowStatusAPI::create(ZLHTTPRequestDelegate* delegate, int fightEventId)
{
    auto* request = engine::make<WowStatusAPI>();
    request->initStatus(delegate, fightEventId);
    return request;
}

// Decodes the whole fight anew at each call, so a caller that needs it more than once should keep
// the result.
WowFightInfo WowStatusAPI::getFightInfo() const
{
    return readFight(gamestat, "uid");
}
