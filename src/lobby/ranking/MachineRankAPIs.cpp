/*
 * Creates the leaderboard requests of a machine, which differ in board name and path. The `create`
 * functions prepare a request and return it unsent; the caller passes it to its network frame.
 * What `decode` depends on, `last` and `rankMember`, is set here before that happens.
 */
#include "lobby/ranking/MachineRankAPIs.h"

GetTopRankAPI* GetTopRankAPI::create(ZLHTTPRequestDelegate* delegate, int gameId, bool last)
{
    auto* request = engine::make<GetTopRankAPI>();
    request->last = last;
    const std::string path = boardPath(last ? "lasttournament" : "tournament", std::to_string(gameId));
    request->initWithPath(delegate, path, "GetTopRank");
    return request;
}

GetSatTopRankAPI* GetSatTopRankAPI::create(ZLHTTPRequestDelegate* delegate, int gameId, bool last)
{
    auto* request = engine::make<GetSatTopRankAPI>();
    request->last = last;
    // The path names the player, unlike the global table's, because the answer is the table of
    // that player's satellite.
    const std::string path = ownPath(last ? "lastsatellitetournament" : "satellitetournament", std::to_string(gameId));
    request->initWithPath(delegate, path, "GetSatTopRank");
    return request;
}

// The body stands in this source file, so the template can be used only from here. It stores
// `gameId` in the request because the decoder does not read it from the answer.
template <class API>
API* MachineRankAPI::createFor(ZLHTTPRequestDelegate* delegate, int gameId, const char* board, const char* apiName)
{
    auto* request = engine::make<API>();
    request->gameId = gameId;
    request->initWithPath(delegate, ownPath(board, std::to_string(gameId)), apiName);
    return request;
}

GetPlayerRankAPI* GetPlayerRankAPI::create(ZLHTTPRequestDelegate* delegate, int gameId)
{
    return createFor<GetPlayerRankAPI>(delegate, gameId, "rank", "GetPlayerRank");
}

GetSatRankAPI* GetSatRankAPI::create(ZLHTTPRequestDelegate* delegate, int gameId)
{
    auto* request = createFor<GetSatRankAPI>(delegate, gameId, "ranks", "GetSatRank");
    // This answer keeps the place under a name other than the default "rank". Setting it after
    // `createFor` is early enough, as nothing is decoded before the request is sent.
    request->rankMember = "satelliteRank";
    return request;
}

GetPlayerLastRankAPI* GetPlayerLastRankAPI::create(ZLHTTPRequestDelegate* delegate, int gameId)
{
    return createFor<GetPlayerLastRankAPI>(delegate, gameId, "lastrank", "GetPlayerLastRank");
}

GetSatLastRankAPI* GetSatLastRankAPI::create(ZLHTTPRequestDelegate* delegate, int gameId)
{
    return createFor<GetSatLastRankAPI>(delegate, gameId, "lastsatelliterank", "GetSatLastRank");
}

GetTournamentNotifyAPI* GetTournamentNotifyAPI::create(ZLHTTPRequestDelegate* delegate, int gameId)
{
    auto* request = engine::make<GetTournamentNotifyAPI>();
    request->initWithPath(delegate, "/notification/latest/game/" + std::to_string(gameId), "GetTournamentNotify");
    return request;
}
