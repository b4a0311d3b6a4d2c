/*
 * Pays each line from the left through MachineLogic, then reads it from the right and keeps that
 * reading instead if a gorilla run there pays at least as much. The two wins are not added.
 */
#include "slots/Viking/SlotLogic.h"

#include <algorithm>

namespace tollvane::slots::Viking {

void SlotLogic::payLine(std::int64_t bet, Outcome& outcome) const
{
    MachineLogic::payLine(bet, outcome);
    const Combination* fromRight = specialMatch(outcome.symbols);
    if (fromRight && fromRight->pay * bet >= outcome.win) {
        outcome.matched = true;
        outcome.win = fromRight->pay * bet;
        fromRight->setLooksReverse(outcome);
    }
}

const Combination* SlotLogic::specialMatch(PerReel<Symbol> cells) const
{
    // `cells` is a copy, so the outcome's own symbols keep their order.
    std::ranges::reverse(cells);
    const Combination* best = bestCombination(cells);
    return best && best->symbols.contains(kGorilla) ? best : nullptr;
}

} // namespace tollvane::slots::Viking
