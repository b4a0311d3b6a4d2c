#pragma once

#include "slots/math/PayLines.h"

/// Thirty lines and no scatter. Eggs hang above the reels, and a wild that lands under one breaks it.
namespace tollvane::slots::TheJurassic {

/// Ids 0 to 9 pay, the highest best.
enum SymbolId { kWild = 10 };

// clang-format off
inline constexpr SymbolName kNames[] = {
    {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}, {"9", 9},
    {"WILD", kWild, SymbolType::kWild},
};

inline constexpr Pays kPays[] = {
    //   2   3    4     5
    {9, {0, 30, 250, 1000}},
    {8, {0, 25, 150,  700}},
    {7, {0, 20, 120,  500}},
    {6, {0, 15, 100,  400}},
    {5, {0, 10,  50,  300}},
    {4, {0,  5,  30,   75}},
    {3, {0,  5,  25,   60}},
    {2, {0,  5,  25,   60}},
    {1, {0,  5,  20,   50}},
    {0, {0,  5,  20,   50}},
};
// clang-format on

inline constexpr Rules kRules{
    .lines = kThirtyLopsidedLines,
    .linesBet = 30,
    .prefix = "ITEM_",
    .freePrefix = "FREE_ITEM_",
    .names = kNames,
    .pays = kPays,
    .chains = {.seriesLinks = {1700}},
};

} // namespace tollvane::slots::TheJurassic
