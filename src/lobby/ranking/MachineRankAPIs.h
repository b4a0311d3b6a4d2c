#pragma once

#include "lobby/ranking/LeaderboardAPI.h"

// The leaderboard requests of a tournament machine.

/// The global table.
class GetTopRankAPI : public RankTableAPI {
public:
    static GetTopRankAPI* create(ZLHTTPRequestDelegate* delegate, int gameId, bool last);
};

/// The table of the player's satellite.
class GetSatTopRankAPI : public RankTableAPI {
public:
    static GetSatTopRankAPI* create(ZLHTTPRequestDelegate* delegate, int gameId, bool last);
};

/// The player's place on a machine: what the four requests below share.
class MachineRankAPI : public OwnRankAPI {
protected:
    template <class API>
    static API* createFor(ZLHTTPRequestDelegate* delegate, int gameId, const char* board, const char* apiName);
};

/// In the running global tournament.
class GetPlayerRankAPI : public MachineRankAPI {
public:
    static GetPlayerRankAPI* create(ZLHTTPRequestDelegate* delegate, int gameId);
};

/// In the running satellite.
class GetSatRankAPI : public MachineRankAPI {
public:
    static GetSatRankAPI* create(ZLHTTPRequestDelegate* delegate, int gameId);
};

/// In the last global tournament.
class GetPlayerLastRankAPI : public MachineRankAPI {
public:
    static GetPlayerLastRankAPI* create(ZLHTTPRequestDelegate* delegate, int gameId);
};

/// In the last satellite.
class GetSatLastRankAPI : public MachineRankAPI {
public:
    static GetSatLastRankAPI* create(ZLHTTPRequestDelegate* delegate, int gameId);
};

/// The machine's latest big win.
class GetTournamentNotifyAPI : public TournamentNoticeAPI {
public:
    static GetTournamentNotifyAPI* create(ZLHTTPRequestDelegate* delegate, int gameId);
};
