#pragma once

#include "slots/math/PayLines.h"

/// The rules of the battle room and the horse room. The server plays by them and the pay-table pages are painted from
/// them.
namespace server::contest_rules {

// ---- The reels of both rooms: nine symbols that pay, from the least to the most, and these two ----

inline constexpr int kWild = 9;
inline constexpr int kScatter = 10;

// clang-format off
inline constexpr tollvane::slots::Pays kPays[] = {
    //   2   3    4     5
    {8, {0, 80, 300, 1500}},
    {7, {0, 50, 200,  750}},
    {6, {0, 40, 120,  400}},
    {5, {0, 30, 100,  250}},
    {4, {0, 25,  75,  200}},
    {3, {0, 15,  50,  150}},
    {2, {0, 12,  40,  120}},
    {1, {0, 10,  35,  100}},
    {0, {0,  8,  25,   75}},
};

inline constexpr std::string_view kAlphabet = "012345678*S";
inline constexpr std::string_view kStrips[] = {
    "S04182053160274130521604238017",
    "S150*243170216034*521804231076",
    "S241*053620814*307251402361075",
    "S350*142037*120485306217014236",
    "S061*243501*827304150263410752",
};

// ---- The wheels of both rounds: eight items, from the least to the most, and a wild ----

inline constexpr int kWildItem = 8;
/// What is added to an item's number on the wire.
inline constexpr int kFirstItemId = 60;

inline constexpr tollvane::slots::Pays kItemPays[] = {
    //   2   3
    {7, {3, 40}},
    {6, {2, 25}},
    {5, {2, 15}},
    {4, {2, 12}},
    {3, {1, 10}},
    {2, {1,  8}},
    {1, {1,  6}},
    {0, {1,  5}},
};

inline constexpr std::string_view kItemAlphabet = "01234567*";
inline constexpr std::string_view kItemStrips[] = {
    "04152603172041352061",
    "0413*260517230*14526",
    "3051*240617203*15042",
};

inline constexpr auto kItemLines = std::to_array<tollvane::slots::LineData>({
    "11100", "00000", "22200", "01200", "21000", "01000", "21200", "10100", "12100",
});
// clang-format on

// ---- Rounds ----

inline constexpr int kScattersToOpen = 3;
/// After so long without a round, any spin opens one.
inline constexpr int kLongestWaitMinutes = 3;
/// The share of every slot stake that goes into the jackpot. The house also adds as much as the wheels pay.
inline constexpr int kJackpotPercent = 3;
/// Each step up the list of bets makes a round spin that much stronger.
inline constexpr int kPercentPerBetStep = 10;

// ---- Battles ----

inline constexpr int kTeamSize = 3;
inline constexpr int kHitPoints = 1000;
inline constexpr int kCharacterCount = 12;
inline constexpr int kMostChests = 3;
inline constexpr int kWinningTeamPercent = 80;

/// What a treasure chest holds. Its id is its place here plus `kFirstGearId`.
struct Gear {
    int attack, defence, evasion; ///< in percent
};
inline constexpr int kFirstGearId = 101;
inline constexpr Gear kGear[] = {{10, 0, 0}, {15, 0, 0}, {20, 0, 0}, {30, 0, 0}, {0, 15, 0}, {0, 25, 0}, {0, 0, 20}};

// ---- Races ----

inline constexpr int kRaceDistance = 2000;
inline constexpr int kPrizePercents[] = {70, 30};

} // namespace server::contest_rules
