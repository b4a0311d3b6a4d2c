#pragma once

#include "core/Random.h"
#include "slots/math/MachineLogic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace tollvane::slots {

/// Strips written as one text for each reel, the names without the machine's prefix.
using StripTexts = std::vector<std::string_view>;

inline Columns columnsOf(std::string_view prefix, const StripTexts& strips)
{
    Columns columns;
    for (const std::string_view strip : strips) {
        std::istringstream names{std::string(strip)};
        columns.emplace_back();
        for (std::string name; names >> name;)
            columns.back().push_back(std::string(prefix) + name);
    }
    return columns;
}

/// The next draws come in this order, and then all are 0, so that every reel shows the head of its strip.
inline void queueDraws(std::vector<std::uint32_t> draws = {}, std::vector<long> cosmetics = {})
{
    const auto inOrder = [](auto values) {
        return [values, next = std::size_t{0}]() mutable { return next < values.size() ? values[next++] : 0; };
    };
    randomness::replace({inOrder(draws), inOrder(cosmetics)});
}

template <class Logic>
std::unique_ptr<Logic> rig(const StripTexts& strips)
{
    queueDraws();
    const Rules& rules = Logic(ReelSource{}).rules;
    return Logic::create({columnsOf(rules.prefix, strips), columnsOf(rules.freePrefix, strips),
                          [](const std::string& text) { ADD_FAILURE() << text; }});
}

template <class Logic>
SpinResult spinOnce(const StripTexts& strips, std::int64_t bet = 1)
{
    SpinResult result;
    rig<Logic>(strips)->spin(bet, result);
    return result;
}

/// The cells that an outcome marks, as in "11100".
inline std::string looksOf(const Outcome& outcome)
{
    std::string looks;
    for (const bool look : outcome.looks)
        looks += look ? '1' : '0';
    return looks;
}

inline const Outcome& outcomeOn(const SpinResult& result, const LineData& line)
{
    return *std::ranges::find(result.outcomes, line, &Outcome::line);
}

} // namespace tollvane::slots
