#pragma once

#include "slots/Elf/Rules.h"
#include "slots/math/MachineLogic.h"

namespace tollvane::slots::Elf {

/// Elf's arithmetic. The result's `bonus` is what the crowns pay, in total bets; it is not part of `totalWin`.
class SlotLogic final : public LogicOf<SlotLogic, kRules> {
public:
    using LogicOf::LogicOf;

    /// The crowns of a window, with the wilds that count as crowns.
    static int countCrowns(const PayLine& window)
    {
        return window.count(kCrown) > 0 ? window.count({kCrown, kWild}) : 0;
    }

private:
    int countScatters(const PayLine& window, SymbolSet) const override { return countCrowns(window); }
};

} // namespace tollvane::slots::Elf
