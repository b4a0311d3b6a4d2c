#include "journeys/monkey/ServerRestart.h"

#include "bingo/BingoScene.h"

#include "engine/Log.h"
#include "journeys/monkey/Books.h"
#include "journeys/monkey/Gremlin.h"
#include "server/bingo/Bingo.h"

#include <iostream>
#include <numeric>

namespace {

/// Of the bouts that may end so.
constexpr int kLikelihood = 30;
/// For a room's poll to hear that its round has gone, and for the game to go back to its lobby.
constexpr float kHearing = 6;
/// Longer than any bingo round lasts, with its count-down and the round before it.
constexpr double kPastEveryRound = 15 * 60;

/// The player's gems and bingo power-ups, as the server holds them.
std::pair<std::int64_t, int> gemsAndPowerups(Tour& tour, Books& books)
{
    const std::optional<server::Player> kept = books.keptPlayer();
    if (!kept)
        return {-1, -1};
    const server::bingo::Stock stock = tour.server.service<server::bingo::Bingo>()->stockOf(*kept);
    return {kept->gems, std::reduce(stock.begin(), stock.end())};
}

} // namespace

void ServerRestart::mayStrike()
{
    if (gremlin_.hasHeldBack() || gremlin_.hasMisled() || !chance_.percent(kLikelihood))
        return;
    // A bingo room polls, and hears at once that its round has gone; a screen that asks the server nothing until the
    // player acts (a room whose round has ended among them) learns what came back at the next sign-in.
    const auto* room = tour_.find<BingoScene>();
    const bool polls = room && room->polls();
    // Or the player has been away for longer than any bingo round: the rounds left behind have run out, and have
    // nothing to give back once the server has been asked anything since.
    const bool awayFirst = !polls && chance_.percent(50);
    std::pair<std::int64_t, int> before;
    if (awayFirst) {
        engine::logLine("monkey: away for longer than any bingo round");
        tour_.quit();
        tour_.skipTime(kPastEveryRound);
        tour_.start();
        tour_.waitForLobby();
        tour_.play(kHearing);
        before = gemsAndPowerups(tour_, books_);
    }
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
    if (awayFirst) {
        EXPECT_EQ(gemsAndPowerups(tour_, books_), before)
            << "gems and power-ups given back for bingo rounds that had run out before the restart";
    }
    books_.expectToAgreeAtRest(false);
}

ServerRestart::~ServerRestart()
{
    std::cout << restarts_ << " restarts of the server" << std::endl;
}
