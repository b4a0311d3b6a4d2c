#pragma once

#include "slots/TheJurassic/JurassicEgg.h"
#include "slots/TheJurassic/Rules.h"
#include "slots/math/MachineLogic.h"

namespace tollvane::slots::TheJurassic {

/// TheJurassic's arithmetic. Of the eggs it knows only the wild one; placing, breaking and paying them is the scene's
/// work.
class SlotLogic final : public LogicOf<SlotLogic, kRules> {
public:
    using LogicOf::LogicOf;

    using LogicOf::spin;

    /// A wild that lands under a wild egg covers its reel for the lines. The window shows the reels as they were drawn.
    void spin(std::int64_t bet, SpinResult& result, const PerReel<JurassicEgg>& eggs);
};

} // namespace tollvane::slots::TheJurassic
