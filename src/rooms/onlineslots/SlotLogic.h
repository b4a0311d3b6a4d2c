#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace tollvane::onlineslots {

inline constexpr int kReelCount = 5;
inline constexpr int kRowCount = 3;

inline constexpr int kWildSymbol = 9;
inline constexpr int kWheelSymbol = 10;
/// The five symbols from here on stand for the five kinds of jackpot wheel.
inline constexpr int kFirstJackpotSymbol = 11;
inline constexpr int kSymbolCount = 16;

/// A strip of symbols that scroll past while a reel spins, one hexadecimal digit each. It decides nothing.
struct Reel {
    std::string_view digits;

    int size() const { return static_cast<int>(digits.size()); }
    int symbolAt(int position) const
    {
        return static_cast<int>(std::string_view("0123456789ABCDEF").find(digits[position]));
    }
};

/// All that a machine whose results come from the server needs to know of its game: what to show while it waits, and
/// the pay lines by which it recognises a win's line.
struct SlotLogic {
    using Line = std::vector<int>; ///< a row for each reel

    static constexpr int kNoLine = -1;

    // clang-format off
    static constexpr std::array<Reel, kReelCount> kStrips = {{
        {"59ABBBBB745D0618A2739C04156A8237BBB40915A6283D7041A5926C3708BBB145A6290738D15A46"},
        {"3A7BBB1590D4628A37C0159BBB426A8073D5196A248"},
        {"80A4BBB2736C195A0D4827BBB369A15078C42A6D3"},
        {"1A62BBBB0953D748A1C26039BBB57A481D0629A37C5BBB8041A6923D75A0846C2"},
        {"74A0BBB83D1596A27C408BBBB315A96D2074A8C31BBB5690A27D483A15C96BBB027A48"},
    }};
    // clang-format on

    int indexOf(const Line& rows) const
    {
        const auto line = std::ranges::find(lines, rows);
        return line == lines.end() ? kNoLine : static_cast<int>(line - lines.begin());
    }

    std::vector<Line> lines;
};

} // namespace tollvane::onlineslots
