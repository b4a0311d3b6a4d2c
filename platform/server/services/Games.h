#pragma once

#include <iterator>

namespace server {

/// Which tournaments run on a machine. A satellite is a small one among a few players, beside the global one.
enum class Contest { None, Global, WithSatellite };

/// One machine of the lobby.
struct Game {
    int id;
    const char* name;
    const char* pack; ///< also names the lobby's picture
    int level;        ///< opens the machine when level locks are on
    Contest contest;
};

constexpr int kAladdin = 1; ///< ships with the app, and has no pack to download
constexpr int kCowboy = 2;
constexpr int kCircus = 14; ///< has a server of its own

// clang-format off
constexpr Game kGames[] = {
    { 1, "Aladdin",      "aladdin",       1, Contest::WithSatellite},
    { 2, "Cowboy",       "cowboy",        1, Contest::None},
    { 3, "Black Knight", "black_knight",  2, Contest::Global},
    { 4, "Miner",        "miner",         3, Contest::None},
    { 5, "Ice Age",      "eismeer",       4, Contest::WithSatellite},
    { 6, "Elf",          "elf",           5, Contest::None},
    { 7, "Arthur",       "arthur",        6, Contest::None},
    { 8, "Viking",       "viking",        7, Contest::Global},
    { 9, "UFO",          "ufo",           8, Contest::None},
    {10, "Zombie",       "zombie",        9, Contest::None},
    {11, "Red Hat",      "red_hat",      10, Contest::None},
    {12, "Candy",        "candy",        11, Contest::WithSatellite},
    {13, "Jurassic",     "jurassic",     12, Contest::None},
    {14, "Circus",       "circus",       13, Contest::None},
    {15, "Fruit",        "fruit",        14, Contest::Global},
    {16, "Egypt",        "egypt",        15, Contest::None},
};
// clang-format on

constexpr int kGameCount = std::size(kGames);

constexpr const Game& gameWithId(int id)
{
    return kGames[id - 1];
}

} // namespace server
