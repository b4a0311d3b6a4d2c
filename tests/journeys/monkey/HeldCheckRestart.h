#pragma once

#include "journeys/Journey.h"
#include "journeys/monkey/Chance.h"

class Gremlin;

/// Ends the game while the gremlin still holds back a store's check of a purchase, and starts it again at once, as a
/// player who gives up on a slow purchase may. The check is then served while the game is away or signing in, and the
/// next start must learn what it paid: the books that follow the restart must agree as after any other bout.
class HeldCheckRestart {
public:
    HeldCheckRestart(Journey& journey, const Gremlin& gremlin, std::uint64_t seed)
        : journey_(journey), gremlin_(gremlin), chance_(seed)
    {}
    ~HeldCheckRestart();

    /// At the end of a bout, before what is held back has been served. Says whether it restarted the game.
    bool mayStrike();

private:
    Journey& journey_;
    const Gremlin& gremlin_;
    Chance chance_;
    int restarts_ = 0;
};
