#pragma once

#include "net/SocialSlotsRequest.h"

/// One line of a tournament's table. Its place is its position in the table.
struct TopRankInfo {
    std::string avatarId;
    std::int64_t totalWinnings = 0; ///< what the machines rank by
    int score = 0;                  ///< what the battle room ranks by
    float prize = 0;                ///< a share of the jackpot, or hundredths of a coin
    std::string playerId;
    std::string playerName;
};

/// A GET on the leaderboard server. The three kinds of answer below serve the machines and the battle room alike; a
/// subclass of theirs only adds its path and name.
class LeaderboardAPI : public SocialSlotsRequest {
protected:
    /// `path` follows the leaderboard root.
    bool initWithPath(ZLHTTPRequestDelegate* delegate, const std::string& path, std::string apiName);

    /// "/leaderboards/<board>/game/<game>"
    static std::string boardPath(const std::string& board, const std::string& game);
    /// The same, followed by "/player/<own id>".
    static std::string ownPath(const std::string& board, const std::string& game);
};

/// The table of the running tournament, or of the last one.
class RankTableAPI : public LeaderboardAPI {
public:
    int gameId = 0;
    int serverTime = 0;
    std::int64_t jackpot = 0;
    bool ended = false;
    std::vector<TopRankInfo> ranking;
    bool last = false;
    int startTime = 0; ///< these two unless `last`
    int endTime = 0;
    std::string startTimeText; ///< these two when `last`
    std::string endTimeText;

protected:
    void decode(const JsonReader& answer) override;
};

/// The player's own place in a tournament. One decoder serves the running and the last tournament, of a machine and of
/// the battle room alike, so it reads every member that one of them tells; what one leaves out stays at its default,
/// and nobody looks at it. Amounts are money and read as 64 bits, a last tournament's too: its own winnings stand below
/// its table, beside the table's.
class OwnRankAPI : public LeaderboardAPI {
public:
    int gameId = 0; ///< the one asked about
    std::string playerId;
    std::string avatarId;
    std::string playerName;
    std::int64_t totalWinnings = 0;
    int score = 0;
    int tournamentId = 0;
    int rank = 0; ///< below 1 for a player who has not taken part

    int next = 0; ///< for the running tournament: seconds until it is worth asking again

    std::int64_t prize = 0; ///< these three for the last tournament
    std::string startTime;
    std::string endTime;

protected:
    void decode(const JsonReader& answer) override;

    const char* rankMember = "rank"; ///< the object of the answer that holds all but `next`
};

/// The latest announcement of a big win in a tournament.
class TournamentNoticeAPI : public LeaderboardAPI {
public:
    int gameId = 0;
    int notificationId = 0;
    std::string templateText; ///< with "$player" and "$coins" to fill in
    int lastModified = 0;
    std::int64_t winning = 0; ///< money, so 64 bits like every amount
    std::string playerName;
    int next = 0;

protected:
    void decode(const JsonReader& answer) override;
};
