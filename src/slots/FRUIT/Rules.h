#pragma once

#include "slots/math/PayLines.h"

/// Thirty lines, with one reel copied onto its neighbour in every spin. Scatters win free spins, which pay three times.
namespace tollvane::slots::FRUIT {

/// Ids 0 to 7 pay, the highest best.
enum SymbolId { kWild = 8, kScatter };

inline constexpr int kFreeSpinFactor = 3;

// clang-format off
inline constexpr SymbolName kNames[] = {
    {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7},
    {"WILD", kWild, SymbolType::kWild},
    {"SCATTER", kScatter},
};

inline constexpr Pays kPays[] = {
    //   2   3    4    5
    {7, {0, 30, 150, 500}},
    {6, {0, 15, 100, 400}},
    {5, {0, 10,  75, 250}},
    {4, {0, 10,  75, 250}},
    {3, {0,  3,  10,  25}},
    {2, {0,  3,  10,  25}},
    {1, {0,  3,  10,  25}},
    {0, {0,  3,  10,  25}},
};

inline constexpr ScatterRule kScatters[] = {
    {{kScatter, {0, 10, 20, 30}}, Counting::kAtLeast, AwardField::kBonus},
};
// clang-format on

inline constexpr Rules kRules{
    .lines = kThirtyLopsidedLines,
    .linesBet = 30,
    .prefix = "ITEM_",
    .names = kNames,
    .pays = kPays,
    .scatters = kScatters,
    .chains = {.seriesLinks = {1300}},
};

} // namespace tollvane::slots::FRUIT
