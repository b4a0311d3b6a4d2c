#include "journeys/monkey/ServerRestart.h"

#include "engine/Log.h"
#include "journeys/monkey/Books.h"
#include "journeys/monkey/Gremlin.h"

#include <iostream>

namespace {

/// Of the bouts that may end so.
constexpr int kLikelihood = 30;
/// For a room's poll to hear that its round has gone, and for the game to go back to its lobby.
constexpr float kHearing = 6;

} // namespace

void ServerRestart::mayStrike()
{
    if (gremlin_.hasHeldBack() || gremlin_.hasMisled() || !chance_.percent(kLikelihood))
        return;
    engine::logLine("monkey: the server restarts");
    tour_.server.restart();
    ++restarts_;
    tour_.play(kHearing);
    SCOPED_TRACE("after a restart of the server");
    books_.expectToAgreeAtRest(false);
}

ServerRestart::~ServerRestart()
{
    std::cout << restarts_ << " restarts of the server" << std::endl;
}
