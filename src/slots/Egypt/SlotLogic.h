#pragma once

#include "slots/Egypt/Rules.h"
#include "slots/math/MachineLogic.h"

namespace tollvane::slots::Egypt {

/// Egypt's arithmetic. Each reel has a second strip for the right window, which the same stop moves. The base-game
/// configuration therefore has ten strips; in free spins only the left five change.
class SlotLogic final : public LogicOf<SlotLogic, kRules> {
public:
    using LogicOf::LogicOf;

    static constexpr int kNormalColumnCount = 2 * kReelCount;

    void spin(std::int64_t bet, SpinResult& result) override;
    void loadSymbol() override;

    PerReel<Reel> rightReels;

private:
    SymbolReel drawReel(int reel) const override;
    int countScatters(const PayLine& window, SymbolSet scatter) const override;
};

} // namespace tollvane::slots::Egypt
