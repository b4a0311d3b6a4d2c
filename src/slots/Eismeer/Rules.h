#pragma once

#include "slots/math/PayLines.h"

/// Thirty lines. A wild covers its whole reel; a line of bonus symbols pays total bets and wins free spins.
namespace tollvane::slots::Eismeer {

enum SymbolId { kWoman = 1, kJade, kGoldcoins, kIngots, kCrane, kRooster, kMonkey, kTiger, kBonus, kWild };

inline constexpr int kFreeSpinsAwarded = 8;

// clang-format off
inline constexpr SymbolName kNames[] = {
    {"WOMAN", kWoman}, {"JADE", kJade}, {"GOLDCOINS", kGoldcoins}, {"INGOTS", kIngots}, {"CRANE", kCrane},
    {"ROOSTER", kRooster}, {"MONKEY", kMonkey}, {"TIGER", kTiger}, {"BONUS", kBonus},
    {"WILD", kWild, SymbolType::kWild},
};

inline constexpr Pays kPays[] = {
    //            2    3    4     5
    {kWoman,     {2, 100, 500, 1500}},
    {kJade,      {0,  20, 100,  500}},
    {kGoldcoins, {0,  20, 100,  500}},
    {kIngots,    {0,  15,  50,  100}},
    {kCrane,     {0,  10,  20,  100}},
    {kRooster,   {0,   5,  20,  100}},
    {kMonkey,    {0,   5,  20,  100}},
    {kTiger,     {0,   5,  20,  100}},
};

/// In total bets.
inline constexpr Pays kLineBonuses[] = {
    //        2  3   4   5
    {kBonus, {0, 2, 10, 50}},
};
// clang-format on

inline constexpr Rules kRules{
    .lines = kThirtyLopsidedLines,
    .linesBet = 30,
    .prefix = "GAME_DRAGONS_2_SYMBOL_",
    .freePrefix = "GAME_DRAGONS_2_SYMBOL_FREE_SPIN_",
    .names = kNames,
    .fallbackId = kWoman,
    .pays = kPays,
    .lineBonuses = kLineBonuses,
    .seedsCosmetics = true,
    .chains = {.seriesLinks = {1300}},
};

} // namespace tollvane::slots::Eismeer
