#pragma once

#include "slots/math/PayLines.h"

/// Thirty lines. Crowns pay total bets wherever they stand, and once a crown shows, every wild counts as one too.
namespace tollvane::slots::Elf {

enum SymbolId {
    kApple = 0,
    kCastle,
    kCrown,
    kKingFrog,
    kLeopard,
    kLogo,
    kMushroom,
    kPotion,
    kSquirrel,
    kTreasure,
    kWild
};

/// For three counted crowns or more.
inline constexpr int kFreeSpinsAwarded = 20;
inline constexpr int kLeastBonusForFreeSpins = 3;
inline constexpr int kFreeSpinFactor = 3;

// clang-format off
inline constexpr SymbolName kNames[] = {
    {"APPLE", kApple}, {"CASTLE", kCastle}, {"CROWN", kCrown}, {"KING_FROG", kKingFrog}, {"LEOPARD", kLeopard},
    {"LOGO", kLogo}, {"MUSHROOM", kMushroom}, {"POTION", kPotion}, {"SQUIRREL", kSquirrel}, {"TREASURE", kTreasure},
    {"WILD", kWild, SymbolType::kWild},
};

inline constexpr Pays kPays[] = {
    //           2   3    4     5
    {kLogo,     {5, 50, 200, 3000}},
    {kCastle,   {5, 40, 200,  800}},
    {kLeopard,  {0, 20, 100,  500}},
    {kTreasure, {0, 20, 100,  500}},
    {kKingFrog, {0, 10,  40,  300}},
    {kSquirrel, {0, 10,  40,  300}},
    {kPotion,   {0,  5,  25,  200}},
    {kApple,    {2,  5,  20,  100}},
    {kMushroom, {0,  5,  20,  100}},
};

inline constexpr ScatterRule kScatters[] = {
    {{kCrown, {2, 5, 20, 500}}, Counting::kAtLeast, AwardField::kBonus},
};
// clang-format on

inline constexpr Rules kRules{
    .lines = kThirtyLopsidedLines,
    .linesBet = 30,
    .prefix = "ENCHANTED_KINGDOM_SYMBOL_",
    .freePrefix = "ENCHANTED_KINGDOM_SYMBOL_FREE_SPIN_",
    .names = kNames,
    .fallbackId = kApple,
    .pays = kPays,
    .scatters = kScatters,
    .chains = {.seriesLinks = {2350}},
};

} // namespace tollvane::slots::Elf
