#pragma once

#include "slots/Arthur/Rules.h"
#include "slots/math/MachineLogic.h"

namespace tollvane::slots::Arthur {

/// Arthur's arithmetic. The result's `bonus` is the number of free spins won, and `totalWin` includes what lines full
/// of figures add, which no outcome shows.
class SlotLogic final : public LogicOf<SlotLogic, kRules> {
public:
    using LogicOf::LogicOf;

    void spin(std::int64_t bet, SpinResult& result) override;
};

} // namespace tollvane::slots::Arthur
