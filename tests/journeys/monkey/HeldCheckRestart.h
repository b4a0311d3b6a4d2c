#pragma once

#include "journeys/Tour.h"

class Books;
class Gremlin;

/// Ends the game while the gremlin still holds back a store's check of a purchase, and starts it again at once, as a
/// player who gives up on a slow purchase may. The check is then served while the game is away or signing in, and the
/// next start must learn what it paid. Done only in a bout in which the gremlin held back nothing else: all that the
/// sign-in did not see is then the held checks, and once they are served all the books must agree, whatever else went
/// wrong before the restart.
class HeldCheckRestart {
public:
    HeldCheckRestart(Tour& tour, const Gremlin& gremlin, Books& books) : tour_(tour), gremlin_(gremlin), books_(books)
    {}
    ~HeldCheckRestart();

    /// At the end of a bout, before what is held back has been served, with the gremlin asleep.
    void mayStrike();

private:
    Tour& tour_;
    const Gremlin& gremlin_;
    Books& books_;
    int restarts_ = 0;
};
