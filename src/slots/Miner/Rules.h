/*
 * Holds the tables that define Miner's arithmetic: symbols, pays, scatters and lines. kRules
 * gathers them into one constant, which SlotLogic and MinerLoading take as a template argument, so
 * a change here reaches both at compile time. MinerMachine also leans on the order of the lines
 * for its colours.
 */
#pragma once

#include "slots/math/Rules.h"

/// Four rows and sixty lines for the price of thirty, all of which cross the two-by-two panel on the first two reels.
namespace tollvane::slots::Miner {

// The ids run without a gap from 1 to 13, and the tables below refer to symbols by them.
enum SymbolId {
    kWild = 1,
    kWoman,
    kPearls,
    kGlass,
    kParrot,
    kTurtle,
    kFrog,
    kFish,
    kPinkFlower,
    kBirdOfParadise,
    kPineapple,
    kBananas,
    kGoldShell
};

/// Free spins for a panel of one symbol, and for such a panel together with three scatters.
inline constexpr int kPanelSpins = 5;
// Replaces the two separate awards and is not added to them: freeSpinsWon returns 20 for the pair.
inline constexpr int kPanelAndScatterSpins = 20;

// clang-format off
inline constexpr SymbolName kNames[] = {
    {"PALMS", kWild, SymbolType::kWild},
    {"WOMAN", kWoman}, {"PEARLS", kPearls}, {"GLASS", kGlass}, {"PARROT", kParrot}, {"TURTLE", kTurtle},
    {"FROG", kFrog}, {"FISH", kFish}, {"PINK_FLOWER", kPinkFlower}, {"BIRD_OF_PARADISE", kBirdOfParadise},
    {"PINEAPPLE", kPineapple}, {"BANANAS", kBananas}, {"GOLD_SHELL", kGoldShell},
};

// Three kWoman are listed at 30 and five at 200, while two of any symbol give nothing. kGoldShell
// has no row, as it counts only through kScatters.
inline constexpr Pays kPays[] = {
    //                 2   3    4    5
    {kWild,           {0, 30, 100, 400}, SymbolType::kWild},
    {kWoman,          {0, 30, 100, 200}},
    {kPearls,         {0, 20,  75, 200}},
    {kGlass,          {0, 20,  50, 200}},
    {kParrot,         {0, 10,  20, 150}},
    {kTurtle,         {0, 10,  20, 100}},
    {kFrog,           {0,  5,  20, 100}},
    {kFish,           {0,  5,  20, 100}},
    {kPinkFlower,     {0,  2,  10,  60}},
    {kBirdOfParadise, {0,  2,  10,  50}},
    {kPineapple,      {0,  2,  10,  40}},
    {kBananas,        {0,  2,  10,  30}},
};

inline constexpr ScatterRule kScatters[] = {
    {{kGoldShell, {0, 5, 0, 0}}},
};

// Each digit is the row, from 0 to 3, that the line crosses on that reel, so "12321" starts on row
// 1. The first two digits are always 1 or 2, the panel's rows. Keep the four groups of fifteen,
// 11, 12, 21 and 22, in this order, because chooseLineColor works out the colour from the position
// alone.
inline constexpr auto kLines = std::to_array<LineData>({
    "11000", "11001", "11010", "11012", "11100", "11101", "11111", "11121", "11210", "11222",
    "11232", "11233", "11323", "11321", "11333", "12000", "12010", "12012", "12100", "12101",
    "12112", "12123", "12210", "12221", "12232", "12233", "12321", "12323", "12332", "12333",
    "21000", "21001", "21010", "21012", "21100", "21101", "21112", "21123", "21210", "21221",
    "21232", "21233", "21321", "21323", "21333", "22000", "22010", "22012", "22123", "22111",
    "22101", "22100", "22212", "22222", "22232", "22233", "22323", "22321", "22332", "22333",
});
// clang-format on

inline constexpr Rules kRules{
    .rowCount = 4,
    .lines = kLines,
    .linesBet = 30,
    .prefix = "ZUDARUV_ER_AVO_VEZADOZUR_SYMBOL_",
    .names = kNames,
    .fallbackId = kGoldShell,
    .pays = kPays,
    .scatters = kScatters,
    .chains = {.seriesLinks = {2500}},
};

} // namespace tollvane::slots::Miner
