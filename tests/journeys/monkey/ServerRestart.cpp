#include "journeys/monkey/ServerRestart.h"

#include "bingo/BingoScene.h"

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
    // A bingo room polls, and hears at once that its round has gone; a screen that asks the server nothing until the
    // player acts learns what came back at the next sign-in.
    const bool polls = tour_.find(ofType<BingoScene>()) != nullptr;
    engine::logLine("monkey: the server restarts");
    tour_.server.restart();
    ++restarts_;
    tour_.play(kHearing);
    if (!polls) {
        tour_.quit();
        tour_.start();
        tour_.waitForLobby();
    }
    SCOPED_TRACE(polls ? "after a restart of the server, in a bingo room"
                       : "after a restart of the server and the game");
    books_.expectToAgreeAtRest(false);
}

ServerRestart::~ServerRestart()
{
    std::cout << restarts_ << " restarts of the server" << std::endl;
}
