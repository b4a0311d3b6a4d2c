#pragma once

#include "slots/cowboy/Rules.h"
#include "slots/math/CascadingLogic.h"

namespace tollvane::slots::cowboy {

/// cowboy's arithmetic: a plain spin, and cascade steps that each pay like one.
class SlotLogic final : public LogicOf<SlotLogic, kRules, CascadingLogic> {
public:
    using LogicOf::LogicOf;

    /// One cascade step on the result, in place. Sets to 1 each cell of `removed` that vanished.
    void reCaculate(std::int64_t bet, SpinResult& result, PayLine& removed) const
    {
        cascade(bet, result, removed, kWild);
    }
};

} // namespace tollvane::slots::cowboy
