/*
 * Holds the constant tables of the aladdin machine and gathers them in kRules, from which LogicOf
 * builds its arithmetic. The tables refer to symbols by id, and kNames ties those ids to the names
 * used on the reels.
 */
#pragma once

#include "slots/math/Rules.h"

/// Four rows and fifty lines for the price of forty. Exactly three bonus symbols win ten free spins; a first reel full
/// of the top symbol is hot.
namespace tollvane::slots::aladdin {

// Ids run on from 1 in this order, so a name inserted in the middle shifts all that follow.
enum SymbolId {
    kScroll = 1,
    kPegasus,
    kBoat,
    kHelmet,
    kHarp,
    kVase,
    kGoldCoin,
    kSilverCoin,
    kBronzeCoin,
    kWreath,
    kZeus,
    kWild,
    kBonus
};

// clang-format off
inline constexpr SymbolName kNames[] = {
    {"SCROLL", kScroll}, {"PEGASUS", kPegasus}, {"BOAT", kBoat}, {"HELMET", kHelmet}, {"HARP", kHarp},
    {"VASE", kVase}, {"GOLD_COIN", kGoldCoin}, {"SILVER_COIN", kSilverCoin}, {"BRONZE_COIN", kBronzeCoin},
    {"WREATH", kWreath}, {"ZEUS", kZeus},
    {"WILD", kWild, SymbolType::kWild},
    {"BONUS", kBonus},
};

// A zero means that the count pays nothing: two kZeus pay 2, but two kHarp pay nothing and three
// pay 10. kWild and kBonus have no row of their own.
inline constexpr Pays kPays[] = {
    //             2   3   4    5
    {kZeus,       {2, 20, 50, 150}},
    {kPegasus,    {0, 15, 50, 150}},
    {kBoat,       {0, 15, 50, 150}},
    {kHelmet,     {0, 15, 50, 150}},
    {kHarp,       {0, 10, 40, 150}},
    {kVase,       {0, 10, 40, 150}},
    {kGoldCoin,   {0, 10, 40, 150}},
    {kSilverCoin, {0, 10, 40, 150}},
    {kScroll,     {0,  5, 25, 100}},
    {kWreath,     {0,  5, 25, 100}},
    {kBronzeCoin, {0,  5, 25, 100}},
};

// The four places stand for two to five symbols as in kPays, so the 10 belongs to three.
inline constexpr ScatterRule kScatters[] = {
    {{kBonus, {0, 10, 0, 0}}},
};

// Each string names one row for each of the five reels, with digits from 0 to 3 for the four rows.
// "01210" takes row 0 on the outer reels, row 1 beside them and row 2 in the middle.
inline constexpr auto kLines = std::to_array<LineData>({
    "00000", "33333", "11111", "22222", "01210", "32123", "21012", "12321", "01010", "32323",
    "10101", "23232", "12121", "21212", "01110", "32223", "10001", "23332", "12221", "21112",
    "00100", "33233", "11011", "22322", "11211", "22122", "00200", "33133", "22022", "11311",
    "02220", "31113", "20002", "13331", "10201", "23132", "12021", "21312", "02020", "31313",
    "20202", "13131", "02120", "31213", "20102", "13231", "00123", "33210", "01233", "32100",
});
// clang-format on

inline constexpr Rules kRules{
    .rowCount = 4,
    .lines = kLines,
    .linesBet = 40,
    .prefix = "ZUVI_VU_SYMBOL_",
    .names = kNames,
    .fallbackId = kScroll,
    .pays = kPays,
    .scatters = kScatters,
    .longestWinsFirst = true,
    .seedsCosmetics = true,
    .chains = {.seriesLinks = {600}},
};

} // namespace tollvane::slots::aladdin
