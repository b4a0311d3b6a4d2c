#pragma once

#include "slots/Zombie/Rules.h"
#include "slots/math/MachineLogic.h"

namespace tollvane::slots::Zombie {

inline constexpr int kLongestHold = 3;

/// By reel and row: for how many more spins the cell stays wild.
using HeldGrid = PerReel<std::array<int, kRules.rowCount>>;

/// The pick bonus's gravestones in their order on screen, what each hides drawn from the money source.
using Gravestones = std::array<int, kGravestones.size()>;
Gravestones dealGravestones();

/// Zombie's arithmetic. The held grids belong to the scene, which keeps one for paid spins and one for free spins.
class SlotLogic final : public LogicOf<SlotLogic, kRules> {
public:
    using LogicOf::LogicOf;

    void spin(std::int64_t bet, SpinResult& result) override;

    /// Forces the held cells wild, counts them down, and gives each wild that lands a hold of 0 to 3 spins.
    void spin(std::int64_t bet, SpinResult& result, HeldGrid& heldGrid);
};

} // namespace tollvane::slots::Zombie
