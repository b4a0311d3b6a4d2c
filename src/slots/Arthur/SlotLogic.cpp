/*
 * Adds a bonus for lines made up wholly of figures to the win that the shared arithmetic computes.
 */
#include "slots/Arthur/SlotLogic.h"

#include <algorithm>

namespace tollvane::slots::Arthur {
namespace {

int fullLineBonus(const Outcome& outcome)
{
    const auto allOf = [&](SymbolSet parts) {
        return std::ranges::all_of(outcome.symbols, [&](Symbol cell) { return parts.contains(cell.id); });
    };
    if (!allOf(kFigures))
        return 0;
    // Five Caesar parts give 500, and three with two Cleopatra parts give 250; a bet of 2 doubles
    // that.
    return allOf(kCaesar) || allOf(kCleopatra) ? kFullLineOfOneFigure : kFullLineOfBothFigures;
}

} // namespace

void SlotLogic::spin(std::int64_t bet, SpinResult& result)
{
    // Must run first, as it fills the outcomes read below.
    MachineLogic::spin(bet, result);
    for (const Outcome& outcome : result.outcomes)
        result.totalWin += fullLineBonus(outcome) * bet;
}

} // namespace tollvane::slots::Arthur
