/*
 * Requests the tournament leaders and indexes them by game id.
 */
#include "lobby/GetRankKingAPI.h"

GetRankKingAPI* GetRankKingAPI::create(ZLHTTPRequestDelegate* delegate)
{
    auto* request = engine::make<GetRankKingAPI>();
    request->initWithPath(delegate, "/leaderboards/topranks", "GetRankKing");
    return request;
}

void GetRankKingAPI::decode(const JsonReader& answer)
{
    success = answer.ok();
    // A refused answer leaves the earlier `kings` in place; `success` tells the two apart.
    if (!success)
        return;
    kings.clear();
    for (const JsonReader rank : answer["ranks"]) {
        const RankKing king{.avatarId = rank["avatarId"], .playerName = rank["playerName"], .gameId = rank["gameId"]};
        // Should a game appear twice, its later entry wins.
        kings[king.gameId] = king;
    }
}
