#pragma once

#include "slots/RedHat/Rules.h"
#include "slots/math/CascadingLogic.h"

namespace tollvane::slots::RedHat {

/// RedHat's arithmetic. The multipliers go into `totalWin` only; an outcome's own win is always the plain one.
class SlotLogic final : public LogicOf<SlotLogic, kRules, CascadingLogic> {
public:
    using LogicOf::LogicOf;

    using LogicOf::spin;
    void spin(std::int64_t bet, SpinResult& result, bool inFreeSpins);

    /// Cascade step `step` on the result, in place. Sets to 1 each cell of `removed` that vanished.
    void reCaculate(std::int64_t bet, SpinResult& result, PayLine& removed, int step, bool inFreeSpins) const;

    static int factorOf(int step, bool inFreeSpins);
};

} // namespace tollvane::slots::RedHat
