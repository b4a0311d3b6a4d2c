#pragma once

#include "slots/math/PayLines.h"

/// Thirty lines. A wild may stay for up to three more spins; scatters win free spins and bonus symbols the pick bonus.
namespace tollvane::slots::Zombie {

/// Ids 0 to 8 pay, the highest best.
enum SymbolId { kWild = 10, kScatter, kBonus };

/// What the pick bonus hides under its gravestones, in total bets. A 0 is a hand, which ends it.
inline constexpr std::array kGravestones{2, 3, 5, 10, 25, 100, 0, 0, 0, 0};

// clang-format off
inline constexpr SymbolName kNames[] = {
    {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8},
    {"WILD", kWild, SymbolType::kWild},
    {"SCATTER", kScatter}, {"BONUS", kBonus},
};

inline constexpr Pays kPays[] = {
    //   2   3    4    5
    {8, {0, 30, 150, 750}},
    {7, {0, 20,  75, 400}},
    {6, {0, 10,  40, 200}},
    {5, {0, 10,  40, 200}},
    {4, {0,  5,  20,  50}},
    {3, {0,  4,  15,  40}},
    {2, {0,  4,  15,  40}},
    {1, {0,  3,  10,  30}},
    {0, {0,  3,  10,  30}},
};

inline constexpr ScatterRule kScatters[] = {
    {{kScatter, {0, 10, 20, 30}}},
    {{kBonus,   {0,  1,  1,  1}}, Counting::kExactly, AwardField::kBonus},
};
// clang-format on

inline constexpr Rules kRules{
    .lines = kThirtyLines,
    .linesBet = 30,
    .prefix = "ITEM_",
    .names = kNames,
    .pays = kPays,
    .scatters = kScatters,
    .chains = {.seriesLinks = {3100}},
};

} // namespace tollvane::slots::Zombie
