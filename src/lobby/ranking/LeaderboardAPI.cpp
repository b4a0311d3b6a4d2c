/*
 * Builds the addresses of the leaderboard server and decodes its three kinds of answer. A subclass
 * composes a path with `boardPath` or `ownPath` and hands it to `initWithPath`; later `decode`
 * copies the answer into public members for the requester to read. Each `decode` sets `success`
 * first and stops on a bad answer, which leaves the other members as they were.
 */
#include "lobby/ranking/LeaderboardAPI.h"

#include "core/DataCenter.h"
#include "core/PlayerId.h"

namespace {

TopRankInfo readEntry(const JsonReader& entry)
{
    return {.avatarId = entry["avatarId"],
            .totalWinnings = entry["totalWinnings"],
            .score = entry["score"],
            .prize = entry["prize"],
            .playerId = PlayerId::read(entry["playerId"]).text(),
            .playerName = entry["playerName"]};
}

} // namespace

bool LeaderboardAPI::initWithPath(ZLHTTPRequestDelegate* delegate, const std::string& path, std::string apiName)
{
    return SocialSlotsRequest::init(delegate, dataCenter().tour_api + path, APIType::Other, std::move(apiName),
                                    HttpMethod::Get, kRoomTimeout);
}

std::string LeaderboardAPI::boardPath(const std::string& board, const std::string& game)
{
    return "/leaderboards/" + board + "/game/" + game;
}

std::string LeaderboardAPI::ownPath(const std::string& board, const std::string& game)
{
    // With board "rank" and game "7" this gives "/leaderboards/rank/game/7/player/" and the
    // player's own id.
    return boardPath(board, game) + "/player/" + PlayerId::own().text();
}

void RankTableAPI::decode(const JsonReader& answer)
{
    success = answer.ok();
    if (!success)
        return;
    const JsonReader tournament = answer["tournament"];
    gameId = tournament["gameId"];
    // `last` is not part of the answer: the creator must set it before the answer arrives. It
    // decides whether the times are read as ready text or as numbers that can be counted down
    // from.
    if (last) {
        startTimeText = tournament["startTime"].asString();
        endTimeText = tournament["endTime"].asString();
    } else {
        startTime = tournament["startTime"];
        endTime = tournament["endTime"];
    }
    serverTime = tournament["serverTime"];
    jackpot = tournament["jackpot"];
    ended = tournament["ended"];
    ranking = tournament["ranking"].map(readEntry);
}

void OwnRankAPI::decode(const JsonReader& answer)
{
    success = answer.ok();
    if (!success)
        return;
    // `rankMember` names the object to read, since a subclass may expect its place under another
    // name. `gameId` is not read here; it keeps what the creator stored.
    const JsonReader place = answer[rankMember];
    playerId = PlayerId::read(place["playerId"]).text();
    avatarId = place["avatarId"].asString();
    playerName = place["playerName"].asString();
    totalWinnings = place["totalWinnings"];
    score = place["score"];
    tournamentId = place["tournamentId"];
    rank = place["rank"];
    prize = place["prize"];
    startTime = place["startTime"].asString();
    endTime = place["endTime"].asString();
    // Stands beside the place in the answer, not inside it.
    next = answer["next"];
}

void TournamentNoticeAPI::decode(const JsonReader& answer)
{
    success = answer.ok();
    if (!success)
        return;
    const JsonReader notice = answer["notification"];
    gameId = notice["gameId"];
    notificationId = notice["notificationId"];
    templateText = notice["template"].asString();
    lastModified = notice["lastModified"];
    winning = notice["winning"];
    playerName = notice["playerName"].asString();
    // Taken from the top level too, while the rest comes from "notification".
    next = answer["next"];
}
