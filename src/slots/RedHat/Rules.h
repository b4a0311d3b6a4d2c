#pragma once

#include "slots/math/PayLines.h"

/// Thirty lines whose wins cascade, each step paying a higher multiple. Scatters win free spins, which pay three times.
namespace tollvane::slots::RedHat {

/// Ids 0 to 8 pay, the highest best.
enum SymbolId { kWild = 9, kScatter };

/// By cascade step; the spin itself is step 0.
inline constexpr std::array kStepFactors{1, 2, 3, 5};
inline constexpr int kFreeSpinFactor = 3;

// clang-format off
inline constexpr SymbolName kNames[] = {
    {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8},
    {"WILD", kWild, SymbolType::kWild},
    {"SCATTER", kScatter},
};

inline constexpr Pays kPays[] = {
    //   2   3    4    5
    {8, {0, 30, 150, 750}},
    {7, {0, 25, 100, 500}},
    {6, {0, 20,  50, 250}},
    {5, {0, 15,  40, 200}},
    {4, {0, 10,  30, 150}},
    {3, {0,  5,  20, 100}},
    {2, {0,  5,  20, 100}},
    {1, {0,  5,  20,  80}},
    {0, {0,  5,  20,  80}},
};

inline constexpr ScatterRule kScatters[] = {
    {{kScatter, {0, 10, 20, 30}}},
};
// clang-format on

inline constexpr Rules kRules{
    .lines = kThirtyLines,
    .linesBet = 30,
    .prefix = "ITEM_",
    .names = kNames,
    .complaint = Complaint::kCannotMatchAndName,
    .pays = kPays,
    .scatters = kScatters,
    .longestWinsFirst = true,
    .seedsCosmetics = true,
    .chains = {.cascades = true, .cascadeSteps = {40}, .seriesLinks = {750}},
};

} // namespace tollvane::slots::RedHat
