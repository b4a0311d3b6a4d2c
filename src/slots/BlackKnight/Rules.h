#pragma once

#include "slots/math/PayLines.h"

/// Thirty lines. A line of three bonus symbols wins free spins, in which a wild takes over its reel and keeps it.
namespace tollvane::slots::BlackKnight {

enum SymbolId { kKing = 1, kPrincess, kJester, kCrown, kGlobe, kMap, kRing, kScepter, kBonus, kWild };

inline constexpr int kFreeSpinsAwarded = 7;

// clang-format off
inline constexpr SymbolName kNames[] = {
    {"KING", kKing}, {"PRINCESS", kPrincess}, {"JESTER", kJester}, {"CROWN", kCrown}, {"GLOBE", kGlobe},
    {"MAP", kMap}, {"RING", kRing}, {"SCEPTER", kScepter}, {"BONUS", kBonus},
    {"WILD", kWild, SymbolType::kWild, FreeTwin::kNotWild},
};

inline constexpr Pays kPays[] = {
    //           2    3    4     5
    {kKing,     {2, 100, 500, 2000}},
    {kPrincess, {0,  20, 200,  500}},
    {kJester,   {0,  20, 100,  500}},
    {kCrown,    {0,  15,  50,  100}},
    {kGlobe,    {0,  10,  20,  100}},
    {kMap,      {0,   5,  20,  100}},
    {kRing,     {0,   5,  20,  100}},
    {kScepter,  {0,   5,  20,  100}},
    {kBonus,    {0,   2,  10,   50}},
};
// clang-format on

inline constexpr Rules kRules{
    .lines = kThirtyLopsidedLines,
    .linesBet = 30,
    .prefix = "BLACK_KNIGHT_SYMBOL_",
    .freePrefix = "BLACK_KNIGHT_FS_SYMBOL_",
    .names = kNames,
    .fallbackId = kScepter,
    .pays = kPays,
    .longestWinsFirst = true,
    .chains = {.seriesLinks = {450}},
};

} // namespace tollvane::slots::BlackKnight
