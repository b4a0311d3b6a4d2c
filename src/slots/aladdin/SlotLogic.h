#pragma once

#include "slots/aladdin/Rules.h"
#include "slots/math/MachineLogic.h"

namespace tollvane::slots {

/// aladdin's arithmetic: the plain spin, which may also turn out hot.
class SlotLogic final : public LogicOf<SlotLogic, aladdin::kRules> {
public:
    using LogicOf::LogicOf;

    void spin(std::int64_t bet, SpinResult& result) override;

    /// Evaluates the result's window again, after the scene has changed cells. Such a result is never hot.
    void reCaculate(std::int64_t bet, SpinResult& result) const;
};

} // namespace tollvane::slots
