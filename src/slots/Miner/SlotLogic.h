#pragma once

#include "slots/Miner/Rules.h"
#include "slots/math/MachineLogic.h"

namespace tollvane::slots::Miner {

inline constexpr int kPanelReels = 2;
inline constexpr int kPanelTopRow = 1;
inline constexpr int kPanelBottomRow = 2;

/// The wilds that one free spin is given: a whole reel right of the panel, and one cell on another such reel.
struct WildLand {
    int reel = 0;
    int extraReel = 0;
    int extraRow = 0;

    static WildLand draw();
    void cover(PayLine& window) const;
};

/// Miner's arithmetic: besides its lines, each result says whether the panel shows a single symbol.
class SlotLogic final : public LogicOf<SlotLogic, kRules> {
public:
    using LogicOf::LogicOf;

    void spin(std::int64_t bet, SpinResult& result) override;

    /// With `holdPanel` the first two reels stay as the result has them.
    void spin(std::int64_t bet, SpinResult& result, bool holdPanel);
    /// A free spin on wild land: the land, drawn before the reels spin, covers what they show.
    void spin(std::int64_t bet, SpinResult& result, bool holdPanel, const WildLand& land);

    /// Evaluates the result's window again, after wild land has changed it.
    void reCaculate(std::int64_t bet, SpinResult& result) const;
};

} // namespace tollvane::slots::Miner
