#pragma once

#include "slots/Eismeer/Rules.h"
#include "slots/math/MachineLogic.h"

namespace tollvane::slots::Eismeer {

/// Eismeer's arithmetic. The window shows the wilds as they were drawn, but the lines see them cover their reels.
class SlotLogic final : public LogicOf<SlotLogic, kRules> {
public:
    using LogicOf::LogicOf;

    void spin(std::int64_t bet, SpinResult& result) override;
};

} // namespace tollvane::slots::Eismeer
