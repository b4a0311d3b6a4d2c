/*
 * Builds the battle room's leaderboard requests, each with a path made from the kind of room, and
 * finishes the decoding of the rank table. The shared base classes do the rest of the reading.
 */
#include "battle/WowTournamentRequests.h"

using engine::make;

WowGetTopRankAPI* WowGetTopRankAPI::create(ZLHTTPRequestDelegate* delegate, const std::string& kind, bool previous)
{
    auto* request = make<WowGetTopRankAPI>();
    request->last = previous;
    const std::string path = boardPath(previous ? "lastsocialtournament" : "socialtournament", kind);
    request->initWithPath(delegate, path, "WowGetTopRank");
    return request;
}

void WowGetTopRankAPI::decode(const JsonReader& answer)
{
    // Runs first, so that the server time read below replaces anything the base class has put
    // there.
    RankTableAPI::decode(answer);
    // A failed answer leaves the server time and the game as they were.
    if (!success)
        return;
    serverTime = answer["serverTime"]; // a machine's answer has it inside "tournament"
    game = answer["tournament"]["gameId"].asString();
}

WowGetPlayerRankAPI* WowGetPlayerRankAPI::create(ZLHTTPRequestDelegate* delegate, const std::string& kind)
{
    auto* request = make<WowGetPlayerRankAPI>();
    request->initWithPath(delegate, ownPath("socialrank", kind), "WowGetPlayerRank");
    return request;
}

WowGetPlayerLastRankAPI* WowGetPlayerLastRankAPI::create(ZLHTTPRequestDelegate* delegate, const std::string& kind)
{
    auto* request = make<WowGetPlayerLastRankAPI>();
    request->initWithPath(delegate, ownPath("lastsocialrank", kind), "WowGetPlayerLastRank");
    return request;
}

WowGetTourNotifyAPI* WowGetTourNotifyAPI::create(ZLHTTPRequestDelegate* delegate, const std::string& kind)
{
    auto* request = make<WowGetTourNotifyAPI>();
    // The kind "wow" gives /notification/latest/game/wow.
    request->initWithPath(delegate, "/notification/latest/game/" + kind, "WowGetTourNotify");
    return request;
}
