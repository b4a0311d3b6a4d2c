#pragma once

#include "slots/math/PayLines.h"

/// The circus machine as data. The server pays by it, and the pages of the pay table are painted from it.
namespace server::circus {

inline constexpr int kRows = 3;
inline constexpr auto& kLines = tollvane::slots::kThirtyLines;

/// Ids 1 to 10 pay, the highest best.
inline constexpr int kWild = 11;
inline constexpr int kScatter = 12;

// clang-format off
inline constexpr tollvane::slots::Pays kPays[] = {
    //    2   3    4     5
    {10, {0, 50, 250, 1000}},
    {9,  {0, 40, 150,  600}},
    {8,  {0, 30, 100,  400}},
    {7,  {0, 20,  75,  300}},
    {6,  {0, 15,  60,  200}},
    {5,  {0, 15,  50,  150}},
    {4,  {0, 10,  30,  125}},
    {3,  {0, 10,  30,  125}},
    {2,  {0,  5,  25,  100}},
    {1,  {0,  5,  25,  100}},
};

inline constexpr std::string_view kAlphabet = "-123456789XWS";
inline constexpr std::string_view kStrips[] = {
    "S1429316X25173824162S3159247136",
    "25138426X17W32914523681427315",
    "S3162841X527139426W3157S2418326914527X3168S2413592614738215",
    "416283915W2X4713628W4153927",
    "S2715X3862149S53172641",
};
// clang-format on

/// A wild on the middle reel brings out the target, which turns this many other symbols wild.
inline constexpr int kTargetReel = 2;
inline constexpr int kFewestShots = 2;
inline constexpr int kMostShots = 4;

inline constexpr int kScattersToWin = 3;
inline constexpr int kFreeSpinsAwarded = 8;
inline constexpr int kFreeSpinFactor = 2;

} // namespace server::circus
