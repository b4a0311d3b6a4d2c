#pragma once

#include "slots/BlackKnight/Rules.h"
#include "slots/math/MachineLogic.h"

namespace tollvane::slots::BlackKnight {

/// BlackKnight's arithmetic. The sticky reels and the bonus marks belong to the scene, which hands them to each spin.
class SlotLogic final : public LogicOf<SlotLogic, kRules> {
public:
    using LogicOf::LogicOf;

    void spin(std::int64_t bet, SpinResult& result) override;

    /// `wildReels` are the reels that have stuck. `bonusMarks` is set to the reels whose bonus symbol counts towards a
    /// bonus line; the third mark means that free spins are won.
    void spin(std::int64_t bet, SpinResult& result, PerReel<bool>& bonusMarks, const PerReel<bool>& wildReels,
              bool inFree);
};

} // namespace tollvane::slots::BlackKnight
