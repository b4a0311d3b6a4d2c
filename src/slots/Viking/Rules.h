/*
 * Holds the constant tables behind Viking: symbol ids and names, pays by run length, bonus awards
 * and paylines. `kRules` gathers them into one constant that is a template argument of both
 * SlotLogic and VikingLoading, so the two work from the same rules.
 */
#pragma once

#include "slots/math/Rules.h"

/// Forty lines, on which the top symbol also pays from the right. Bonus symbols win free spins wherever they stand.
namespace tollvane::slots::Viking {

// The order matters beyond this table: the machine walks the ids from kBonus to kDiamond without a
// gap and gives each the picture numbered `kDiamond - id`, so the bonus has picture 10 and the
// diamond picture 0.
enum SymbolId { kBonus = 0, kWild, kGorilla, kTiger, kParrot, kSnake, kFruit, kSpade, kHeart, kClub, kDiamond };

// clang-format off
inline constexpr SymbolName kNames[] = {
    {"BONUS", kBonus, SymbolType::kNormal, FreeTwin::kNone},
    {"WILD", kWild, SymbolType::kWild, FreeTwin::kNone},
    {"GORILLA", kGorilla, SymbolType::kNormal, FreeTwin::kNone},
    {"TIGER", kTiger}, {"PARROT", kParrot}, {"SNAKE", kSnake}, {"FRUIT", kFruit}, {"SPADE", kSpade},
    {"HEART", kHeart}, {"CLUB", kClub}, {"DIAMOND", kDiamond},
};

inline constexpr Pays kPays[] = {
    //          2   3    4    5
    {kGorilla, {0, 40, 200, 750}},
    {kTiger,   {0, 30, 150, 600}},
    {kParrot,  {0, 30, 100, 600}},
    {kSnake,   {0, 20,  75, 400}},
    {kFruit,   {0, 20,  50, 400}},
    {kSpade,   {0, 20,  40, 400}},
    {kHeart,   {0, 10,  20, 200}},
    {kClub,    {0,  5,  20, 100}},
    {kDiamond, {0,  5,  20, 100}},
};

// Three bonus symbols win 10 free spins, four win 25 and five win 100; two win none.
inline constexpr ScatterRule kScatters[] = {
    {{kBonus, {0, 10, 25, 100}}, Counting::kExactly, AwardField::kBonus},
};

// Five digits to a line, one for each reel. The forty entries match `linesBet` in `kRules`.
inline constexpr auto kLines = std::to_array<LineData>({
    "11111", "00000", "22222", "01210", "21012", "10121", "12101", "00122", "22100", "01010",
    "21212", "10001", "12221", "01110", "21112", "11011", "11211", "02020", "20202", "20102",
    "02120", "02220", "20002", "10201", "12021", "00200", "22022", "10101", "12121", "22210",
    "00012", "21000", "01222", "11101", "11121", "10111", "12111", "21110", "01112", "12210",
});
// clang-format on

inline constexpr Rules kRules{
    .lines = kLines,
    .linesBet = 40,
    .prefix = "QUEENOFTHEWILD_SYMBOL_",
    .freePrefix = "QUEENOFTHEWILD_SYMBOL_FS_",
    .names = kNames,
    .fallbackId = kTiger,
    .pays = kPays,
    .scatters = kScatters,
    .chains = {.seriesLinks = {1150}},
};

} // namespace tollvane::slots::Viking
