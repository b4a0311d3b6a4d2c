#pragma once

#include "journeys/Tour.h"
#include "journeys/monkey/Chance.h"

class Books;
class Gremlin;

/// Now and then restarts the server at the end of a bout, as a crash would, while the game plays on: every round that
/// the server held in memory ends, and what those rounds had taken and not played comes back to the player. Done only
/// in a bout after which nothing is held back or misled, so that once the game has heard that its round has gone (or
/// has signed in again, where no screen asks), all the books must agree.
class ServerRestart {
public:
    ServerRestart(Tour& tour, const Gremlin& gremlin, Books& books, std::uint64_t seed)
        : tour_(tour), gremlin_(gremlin), books_(books), chance_(seed)
    {}
    ~ServerRestart();

    /// At the end of a bout, with the gremlin asleep.
    void mayStrike();

private:
    Tour& tour_;
    const Gremlin& gremlin_;
    Books& books_;
    Chance chance_;
    int restarts_ = 0;
};
