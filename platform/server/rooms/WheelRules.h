#pragma once

#include "slots/math/PayLines.h"

/// The rules of the wheel deal. The server plays by them and the pay-table pages are painted from them.
namespace server::wheel_rules {

enum Symbol { kJack, kQueen, kKing, kAce, kCherries, kBell, kMoneyBag, kDiamond, kSeven, kWild, kWheel };

// clang-format off
inline constexpr tollvane::slots::Pays kPays[] = {
    //           2   3    4    5
    {kSeven,    {0, 50, 200, 1000}},
    {kDiamond,  {0, 30, 120,  400}},
    {kMoneyBag, {0, 25,  75,  250}},
    {kBell,     {0, 20,  60,  150}},
    {kCherries, {0, 15,  50,  120}},
    {kAce,      {0, 10,  30,  100}},
    {kKing,     {0, 10,  30,   80}},
    {kQueen,    {0,  8,  20,   60}},
    {kJack,     {0,  6,  20,   50}},
};

/// No two wheels are close enough to show on one reel together.
inline constexpr std::string_view kAlphabet = "JQKAcb$d7*O";
inline constexpr std::string_view kStrips[] = {
    "OJcQ7KJbAQ$JKdcQAJbKOQcJ$AKQ7JbcKdAQJ$KA",
    "OQbJ*KcAQdJK$Q*AJcbQAK7JA*QcK$JbQdAK7JcA",
    "OKcQ*JbA$KJ7Q*cAJdKbOQJc*AK$QJ7bAcQKdJ$Q",
    "OAbJ*QcK$JAdQ*KJc7bAKJQ$K*cJAbQdKJ7cQA$K",
    "OJ$Q*KcAbJQ7K*AcJdQbOKJ$A*QcJKb7AQdJcKAQ",
};
// clang-format on

inline constexpr int kWheelsToUnlock = 20;
inline constexpr int kWheelTypeCount = 5;
inline constexpr int kUnlockedSeconds = 30;

/// What each wheel on the reels adds to its player's bank, in bets per line.
inline constexpr int kBankPerWheel = 1;
inline constexpr int kBankPerUnlockedWheel = 2;

/// The multipliers of the jackpot wheel, in clockwise order. A seat's place faces every third cell.
inline constexpr std::array kCells{50, 2, 5, 3, 10, 2, 4, 8, 3, 5, 15, 2, 4, 5, 3, 8,
                                   25, 2, 5, 3, 10, 4, 2, 8, 3, 5, 10, 2, 4, 5, 3, 8};
inline constexpr int kCellsPerPlace = 3;
inline constexpr int kPaidBesideWinner = 3;

} // namespace server::wheel_rules
