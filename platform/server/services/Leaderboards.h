#pragma once

#include "server/services/Tournaments.h"

namespace server {

/// The leaderboard server: it tells anybody who asks how the tournaments stand, and changes nothing. The machines and
/// the battle room word their answers apart: see `Wording`.
class Leaderboards : public Service {
public:
    explicit Leaderboards(Casino& casino);

    /// Which table a path asks about.
    struct Page {
        Tournaments::League league;
        bool previous;
        bool battle = false;
    };

private:
    Answer table(Page page, const Request& request);
    Answer rank(Page page, const Request& request);
    Answer leaders(const Request& request);
    Answer notice(const Request& request);

    int roundOf(Page page);
    Tournaments::Standings standingsOf(Page page, const Request& request);
};

} // namespace server
