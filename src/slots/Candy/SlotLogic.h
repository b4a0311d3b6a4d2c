#pragma once

#include "slots/Candy/Rules.h"
#include "slots/math/MachineLogic.h"

namespace tollvane::slots::Candy {

/// By reel and row: the id of the sticky wild that stays in the cell for the next re-spin, or 0.
using HeldGrid = PerReel<std::array<int, kRules.rowCount>>;

/// Whether a double wild lies in the winning run. Several double it only once.
bool isDoubled(const Outcome& outcome);

/// Candy's arithmetic. The window keeps the wilds as they landed; the lines see them expanded. The held grids belong to
/// the scene, which keeps one for paid spins and one for free spins.
class SlotLogic final : public LogicOf<SlotLogic, kRules> {
public:
    using LogicOf::LogicOf;

    void spin(std::int64_t bet, SpinResult& result) override;

    /// A paid or free spin. `held` receives the cells that stay if a re-spin follows.
    void spin(std::int64_t bet, SpinResult& result, HeldGrid& held);

    /// A re-spin round the cells of `held`, which are then let go: `held` receives only the stickies that have just
    /// landed.
    void reCaculate(std::int64_t bet, SpinResult& result, HeldGrid& held);

private:
    void payLine(std::int64_t bet, Outcome& outcome) const override;
    void expandAndEvaluate(std::int64_t bet, Board board, SpinResult& result) const;
};

} // namespace tollvane::slots::Candy
