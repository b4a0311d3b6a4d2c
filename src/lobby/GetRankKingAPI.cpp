#include "lobby/GetRankKingAPI.h"

#include "core/DataCenter.h"

GetRankKingAPI* GetRankKingAPI::create(ZLHTTPRequestDelegate* delegate)
{
    return engine::make<GetRankKingAPI>(delegate, dataCenter().tour_api + "/leaderboards/topranks", APIType::Other,
                                        "GetRankKing", HttpMethod::Get, kRoomTimeout);
}

void GetRankKingAPI::decode(const JsonReader& answer)
{
    success = answer.ok();
    if (!success)
        return;
    kings.clear();
    for (const JsonReader rank : answer["ranks"]) {
        const RankKing king{.avatarId = rank["avatarId"], .playerName = rank["playerName"], .gameId = rank["gameId"]};
        kings[king.gameId] = king;
    }
}
