#pragma once

#include "slots/Viking/Rules.h"
#include "slots/math/MachineLogic.h"

namespace tollvane::slots::Viking {

/// Viking's arithmetic: each line pays the better of its two directions. The result's `bonus` is the number of free
/// spins won.
class SlotLogic final : public LogicOf<SlotLogic, kRules> {
public:
    using LogicOf::LogicOf;

private:
    void payLine(std::int64_t bet, Outcome& outcome) const override;

    /// The entry that pays for the run from the rightmost reel, or null.
    const Combination* specialMatch(PerReel<Symbol> cells) const;
};

} // namespace tollvane::slots::Viking
