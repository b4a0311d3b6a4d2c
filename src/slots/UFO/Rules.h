#pragma once

#include "slots/math/PayLines.h"

/// Four rows and fifty lines. The wild is three cells tall and slides into full view when a reel cuts it off.
namespace tollvane::slots::UFO {

/// Ids 0 to 9 pay, the highest best. In free spins 0 to 3 and the wild have twins, whose ids are 20 higher.
enum SymbolId {
    kWildTop = 10,
    kWildMiddle,
    kWildBottom,
    kScatter,
    kFreeWildTop = 30,
    kFreeWildMiddle,
    kFreeWildBottom
};

inline constexpr int kFreeTwinOffset = 20;
inline constexpr int kWildHeight = 3;
inline constexpr SymbolSet kWildMiddles{kWildMiddle, kFreeWildMiddle};
inline constexpr SymbolSet kWildBottoms{kWildBottom, kFreeWildBottom};

// clang-format off
inline constexpr SymbolName kNames[] = {
    {"ITEM_0", 0}, {"ITEM_1", 1}, {"ITEM_2", 2}, {"ITEM_3", 3}, {"ITEM_4", 4}, {"ITEM_5", 5}, {"ITEM_6", 6},
    {"ITEM_7", 7}, {"ITEM_8", 8}, {"ITEM_9", 9},
    {"ITEM_10", kWildTop, SymbolType::kWild},
    {"ITEM_11", kWildMiddle, SymbolType::kWild},
    {"ITEM_12", kWildBottom, SymbolType::kWild},
    {"ITEM_13", kScatter}, {"FREE_ITEM_0", 20}, {"FREE_ITEM_1", 21}, {"FREE_ITEM_2", 22}, {"FREE_ITEM_3", 23},
    {"FREE_ITEM_10", kFreeWildTop, SymbolType::kWild},
    {"FREE_ITEM_11", kFreeWildMiddle, SymbolType::kWild},
    {"FREE_ITEM_12", kFreeWildBottom, SymbolType::kWild},
};

inline constexpr Pays kPays[] = {
    //    2   3    4    5
    {9,  {0, 50, 250, 750}},
    {8,  {0, 40, 200, 400}},
    {7,  {0, 30, 150, 300}},
    {6,  {0, 25, 100, 200}},
    {5,  {0, 20,  75, 150}},
    {4,  {0, 15,  50, 100}},
    {3,  {0, 10,  30,  90}},
    {2,  {0,  8,  20,  60}},
    {1,  {0,  5,  15,  50}},
    {0,  {0,  3,  10,  20}},
    {23, {0, 10,  30,  90}},
    {22, {0,  8,  20,  60}},
    {21, {0,  5,  15,  50}},
    {20, {0,  3,  10,  20}},
};

inline constexpr ScatterRule kScatters[] = {
    {{kScatter, {0, 5, 10, 15}}, Counting::kExactly, AwardField::kBonus},
};
// clang-format on

inline constexpr Rules kRules{
    .rowCount = 4,
    .lines = kFiftyLines,
    .linesBet = 50,
    .names = kNames,
    .pays = kPays,
    .scatters = kScatters,
    .chains = {.seriesLinks = {950}},
};

} // namespace tollvane::slots::UFO
