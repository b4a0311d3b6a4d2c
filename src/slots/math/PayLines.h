#pragma once

#include "slots/math/Rules.h"

/// The line tables that several machines share.
namespace tollvane::slots {

// clang-format off
inline constexpr auto kThirtyLines = std::to_array<LineData>({
    "11111", "00000", "22222", "01210", "21012", "10121", "12101", "00122", "22100", "01010",
    "21212", "10001", "12221", "01110", "21112", "11011", "11211", "02020", "20202", "20102",
    "02120", "02220", "20002", "10201", "12021", "00200", "22022", "10101", "12121", "22210",
});

/// The same but for line 25, which here is not symmetric.
inline constexpr auto kThirtyLopsidedLines = [] {
    auto lines = kThirtyLines;
    lines[24] = "12012";
    return lines;
}();

inline constexpr auto kFiftyLines = std::to_array<LineData>({
    "00000", "33333", "11111", "22222", "01210", "32123", "21012", "12321", "01010", "32323",
    "10101", "23232", "12121", "21212", "01110", "32223", "10001", "23332", "12221", "21112",
    "00100", "33233", "11011", "22322", "11211", "22122", "00012", "33321", "01222", "32111",
    "00122", "33211", "11233", "22100", "01112", "32221", "10121", "23212", "01000", "32333",
    "01232", "32101", "11123", "22210", "12223", "21110", "01012", "32321", "12101", "21232",
});
// clang-format on

} // namespace tollvane::slots
