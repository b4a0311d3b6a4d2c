#pragma once

#include "slots/math/PayLines.h"

/// Thirty lines whose wins cascade. There is no scatter: the scene turns a long cascade into free spins.
namespace tollvane::slots::cowboy {

enum SymbolId { kJackpot = 1, kFarm, kTrailer, kChicken, kMilk, kMailbox, kShack, kTruck, kWild, kCharacter };

/// Each winning step of a spin lights a star. Four stars or more win free spins.
constexpr int freeSpinsFor(int stars)
{
    constexpr std::array kAwards{0, 0, 0, 0, 7, 10, 15, 25, 40};
    return stars < std::ssize(kAwards) ? kAwards[stars] : kAwards.back();
}

// clang-format off
inline constexpr SymbolName kNames[] = {
    {"JACKPOT", kJackpot}, {"FARM", kFarm}, {"TRAILER", kTrailer}, {"CHICKEN", kChicken}, {"MILK", kMilk},
    {"MAILBOX", kMailbox}, {"SHACK", kShack}, {"TRUCK", kTruck},
    {"WILD_A", kWild, SymbolType::kWild},
    {"WILD_B", kWild, SymbolType::kWild},
    {"WILD_C", kWild, SymbolType::kWild},
    {"GUY", kCharacter}, {"OLDLADY", kCharacter}, {"GAL", kCharacter}, {"DOG", kCharacter}, {"OLDMAN", kCharacter},
};

inline constexpr Pays kPays[] = {
    //            2   3    4    5
    {kJackpot,   {0, 30, 150, 750}},
    {kCharacter, {0, 25, 100, 500}},
    {kFarm,      {0, 20,  50, 250}},
    {kTrailer,   {0, 15,  40, 200}},
    {kChicken,   {0, 10,  30, 150}},
    {kMilk,      {0,  5,  20, 100}},
    {kMailbox,   {0,  5,  20, 100}},
    {kShack,     {0,  5,  20,  80}},
    {kTruck,     {0,  5,  20,  80}},
};
// clang-format on

inline constexpr Rules kRules{
    .lines = kThirtyLines,
    .linesBet = 30,
    .prefix = "VUDOVO_DOVARA_SYMBOL_",
    .freePrefix = "VUDOVO_DOVARA_SYMBOL_FS_",
    .names = kNames,
    .fallbackId = kCharacter,
    .pays = kPays,
    .longestWinsFirst = true,
    .seedsCosmetics = true,
    .chains = {.cascades = true, .cascadeSteps = {40}, .seriesLinks = {4400}},
};

} // namespace tollvane::slots::cowboy
