#pragma once

#include "slots/math/PayLines.h"

/// Thirty lines and six kinds of wild, which cover their reel, stay for a re-spin, double a line, or do two of these.
namespace tollvane::slots::Candy {

/// Ids 0 to 9 pay, the highest best.
enum SymbolId { kExpanding = 10, kSticky, kDouble, kExpandingSticky, kExpandingDouble, kStickyDouble, kScatter };

inline constexpr SymbolSet kExpandingWilds{kExpanding, kExpandingSticky, kExpandingDouble};
inline constexpr SymbolSet kStickyWilds{kSticky, kExpandingSticky, kStickyDouble};
/// The expanding double wild is not among them: it turns into plain expanding wilds before the lines are read.
inline constexpr SymbolSet kDoublingWilds{kDouble, kStickyDouble};

// clang-format off
inline constexpr SymbolName kNames[] = {
    {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}, {"9", 9},
    {"EXPANDING", kExpanding, SymbolType::kWild},
    {"STICKY", kSticky, SymbolType::kWild},
    {"DOUBLE", kDouble, SymbolType::kWild},
    {"EXPANDING_STICKY", kExpandingSticky, SymbolType::kWild},
    {"EXPANDING_DOUBLE", kExpandingDouble, SymbolType::kWild},
    {"STICKY_DOUBLE", kStickyDouble, SymbolType::kWild},
    {"SCATTER", kScatter},
};

inline constexpr Pays kPays[] = {
    //   2   3    4    5
    {9, {0, 50, 100, 500}},
    {8, {0, 25,  75, 300}},
    {7, {0, 15,  50, 250}},
    {6, {0, 10,  50, 200}},
    {5, {0, 10,  50, 150}},
    {4, {0,  5,  25, 100}},
    {3, {0,  5,  25,  75}},
    {2, {0,  3,  20,  75}},
    {1, {0,  2,  15,  50}},
    {0, {0,  2,  15,  50}},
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
    .pays = kPays,
    .scatters = kScatters,
    .chains = {.reSpins = {30}, .seriesLinks = {1450}},
};

} // namespace tollvane::slots::Candy
