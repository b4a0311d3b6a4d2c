#pragma once

#include "server/Player.h"

#include <array>
#include <bitset>

/// The rules and prices of the three bingo halls. artgen reads them too, since the game shows some only in pictures.
namespace server::bingo {

enum class Goal { Pattern, Bags, Coverall };

struct Game {
    const char* root;
    Goal goal;
    int side;
    /// The computer players win between these balls, and the last of them ends the round.
    int firstRivalBall, lastRivalBall;
};

// clang-format off
constexpr Game kGames[] = {
    {"bingoegypt/", Goal::Pattern,  5, 20, 39},
    {"bingopira/",  Goal::Bags,     5, 22, 40},
    {"bingomagic/", Goal::Coverall, 3, 28, 42},
};
// clang-format on

constexpr int kNumbersPerColumn = 15;
constexpr int kBagsBuried = 10;
constexpr int kBagsToWin = 6;

/// Cells of a card of five by five: bit 5 * column + row, counted from the top left.
using Pattern = std::bitset<25>;

constexpr unsigned kLeftColumn = 0b11111;
constexpr unsigned kTopRow = 0b00001'00001'00001'00001'00001;

// clang-format off
constexpr Pattern kPatterns[] = {
    kTopRow,     kTopRow << 1,     kTopRow << 2,      kTopRow << 3,      kTopRow << 4,
    kLeftColumn, kLeftColumn << 5, kLeftColumn << 10, kLeftColumn << 15, kLeftColumn << 20,
    0b10000'01000'00100'00010'00001, 0b00001'00010'00100'01000'10000, // the diagonals
    0b10001'00000'00000'00000'10001,                                  // the corners
};
// clang-format on

constexpr int kGemsPerCard = 5;
constexpr int kMostCards = 4;

/// For the first, the second and every later bingo of a round. About one well-played card in three wins, so that at the
/// shop's rate of coins to gems a card returns about 70% of its price, and about all of it on four with power-ups.
constexpr Money kPrizes[] = {2500 * kCoin, 1500 * kCoin, 1000 * kCoin};
constexpr int kGemsPerBingo = 4;
constexpr int kExperiencePerDaub = 10;

/// The first six can be owned; the others only lie on cards.
enum class Powerup { DoublePayout, OneDaub, TwoDaubs, InstantBingo, Chips, Gem, Experience, Bag };
constexpr int kOwnedKinds = 6;
constexpr const char* kKeywords[] = {"dblpayout", "add1daub", "add2daubs", "instbingo",
                                     "addchips",  "add1gem",  "addexp",    "get1bingopart"};

constexpr const char* keywordOf(Powerup kind)
{
    return kKeywords[static_cast<int>(kind)];
}

struct Pack {
    const char* id;
    int powerups;
    Money price;
};

// clang-format off
/// These hold as many of each kind.
constexpr Pack kStorePacks[] = {
    {"pouch",  6,  3600 * kCoin},
    {"box",   12,  6600 * kCoin},
    {"chest", 30, 15000 * kCoin},
    {"hoard", 60, 27000 * kCoin},
};

/// Sold during a round; their kinds are drawn.
constexpr Pack kRoundPacks[] = {
    {"single", 1,  700 * kCoin},
    {"triple", 3, 1900 * kCoin},
};
// clang-format on

} // namespace server::bingo
