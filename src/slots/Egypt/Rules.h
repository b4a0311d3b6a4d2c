#pragma once

#include "slots/math/Rules.h"

/// Two windows on the same five reels: rows 0 to 3 are the left one, with twenty lines, and rows 4 to 12 the right one,
/// with eighty. A reel whose left window is all wild is wild in both. The scatter is two cells tall.
namespace tollvane::slots::Egypt {

/// Ids 1 to 8 pay singly. The two tall figures have four parts each, from the top, and any parts of one pay together.
enum SymbolId { kFigureA = 9, kFigureB = 13, kScatterTop = 17, kScatterBottom, kWild };

inline constexpr SymbolSet kSetA{9, 10, 11, 12};
inline constexpr SymbolSet kSetB{13, 14, 15, 16};

inline constexpr int kLeftRows = 4;
inline constexpr int kRightRows = 9;
inline constexpr int kLeftLines = 20;

// clang-format off
inline constexpr SymbolName kNames[] = {
    {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}, {"9_0", 9}, {"9_1", 10},
    {"9_2", 11}, {"9_3", 12}, {"10_0", 13}, {"10_1", 14}, {"10_2", 15}, {"10_3", 16}, {"SCATTER_0", kScatterTop},
    {"SCATTER_1", kScatterBottom},
    {"WILD", kWild, SymbolType::kWild},
};

inline constexpr Pays kPays[] = {
    //       2   3    4    5
    {kSetA, {0, 15, 100, 400}},
    {kSetB, {0, 15, 100, 400}},
    {8,     {0, 25,  65, 350}},
    {7,     {0, 20,  60, 300}},
    {6,     {0, 10,  45, 200}},
    {5,     {0, 10,  45, 200}},
    {4,     {0,  5,  20, 100}},
    {3,     {0,  5,  20, 100}},
    {2,     {0,  5,  20, 100}},
    {1,     {0,  5,  20, 100}},
};

inline constexpr ScatterRule kScatters[] = {
    {{{kScatterTop, kScatterBottom}, {0, 10, 20, 30}}, Counting::kAtLeast},
};

inline constexpr auto kLines = std::to_array<LineData>({
    "11111", "00000", "22222", "33333", "01210", "32123", "21112", "12221", "01233", "33210",
    "10121", "23212", "32323", "01010", "00100", "33233", "00200", "33133", "03330", "30003",
    "44444", "44544", "45554", "45454", "45654", "55555", "55655", "56665", "56565", "56765",
    "66666", "66766", "67776", "67676", "67876", "77777", "77877", "78887", "78787", "78987",
    "45678", "88988", "89998", "89898", "89A98", "56789", "99A99", "9AAA9", "9A9A9", "9ABA9",
    "6789A", "AABAA", "ABBBA", "ABABA", "ABCBA", "789AB", "BBCBB", "BCCCB", "BCBCB", "89ABC",
    "CCCCC", "CCBCC", "CBBBC", "CBCBC", "CBABC", "BBBBB", "BBABB", "BAAAB", "BABAB", "BA9AB",
    "AAAAA", "AA9AA", "A999A", "A9A9A", "A989A", "99999", "99899", "98889", "98989", "98789",
    "88888", "88788", "87778", "87878", "87678", "CBA98", "77677", "76667", "76767", "76567",
    "BA987", "66566", "65556", "65656", "65456", "A9876", "55455", "54445", "54545", "98765",
});
// clang-format on

inline constexpr Rules kRules{
    .rowCount = kLeftRows + kRightRows,
    .lines = kLines,
    .linesBet = 100,
    .prefix = "EGYPT_SYMBOL_",
    .names = kNames,
    .fallbackId = 1,
    .complaint = Complaint::kName,
    .pays = kPays,
    .scatters = kScatters,
    .chains = {.seriesLinks = {4750}},
};

} // namespace tollvane::slots::Egypt
