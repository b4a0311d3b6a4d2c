#pragma once

#include "slots/FRUIT/Rules.h"
#include "slots/math/MachineLogic.h"

namespace tollvane::slots::FRUIT {

/// FRUIT's arithmetic. The window shows the copied reel, and the result's `bonus` is the number of free spins won.
class SlotLogic final : public LogicOf<SlotLogic, kRules> {
public:
    using LogicOf::LogicOf;

    void spin(std::int64_t bet, SpinResult& result) override;
};

} // namespace tollvane::slots::FRUIT
