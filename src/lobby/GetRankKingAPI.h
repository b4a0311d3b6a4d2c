#pragma once

#include "lobby/ranking/LeaderboardAPI.h"

#include <map>

/// The player who leads a machine's tournament.
struct RankKing {
    std::string avatarId;
    std::string playerName;
    int gameId = 0;
};

/// By game id.
using RankKings = std::map<int, RankKing>;

/// Asks the leaderboard server for the leader of every machine, whom the lobby shows on its tile.
class GetRankKingAPI : public LeaderboardAPI {
public:
    static GetRankKingAPI* create(ZLHTTPRequestDelegate* delegate);

    RankKings kings;

protected:
    void decode(const JsonReader& answer) override;
};
