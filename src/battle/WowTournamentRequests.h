#pragma once

#include "lobby/ranking/LeaderboardAPI.h"

// The leaderboard requests of the battle room. `kind` names the kind of room. They decode with the machines' readers:
// what a battle answer does not tell ("totalWinnings", a running rank's prize and times, a last rank's "next") reads
// as 0 or empty, and the battle views, which rank by score, show none of it.

using WowTopRankInfo = TopRankInfo;

/// The table of the running tournament, or of the last one.
class WowGetTopRankAPI : public RankTableAPI {
public:
    static WowGetTopRankAPI* create(ZLHTTPRequestDelegate* delegate, const std::string& kind, bool previous);

    std::string game; ///< the kind of room, as "tournament"."gameId" names it

protected:
    void decode(const JsonReader& answer) override;
};

/// The player's place in the running tournament.
class WowGetPlayerRankAPI : public OwnRankAPI {
public:
    static WowGetPlayerRankAPI* create(ZLHTTPRequestDelegate* delegate, const std::string& kind);
};

/// The player's place in the last tournament.
class WowGetPlayerLastRankAPI : public OwnRankAPI {
public:
    static WowGetPlayerLastRankAPI* create(ZLHTTPRequestDelegate* delegate, const std::string& kind);
};

/// The room's latest big win.
class WowGetTourNotifyAPI : public TournamentNoticeAPI {
public:
    static WowGetTourNotifyAPI* create(ZLHTTPRequestDelegate* delegate, const std::string& kind);
};
