#pragma once

#include "rooms/contest/ContestSlots.h"

using WOWSlotReel = ContestReel;
using WOWSlotsReelObserver = ContestReelObserver;
using WOWSlotMachineObserver = ContestSlotsObserver;

/// The battle room's reels. Their last symbol is the treasure chest, which only a result shows.
class WOWSlots : public ContestSlots {
public:
    static WOWSlots* create() { return engine::make<WOWSlots>(); }
    bool init() override;

    /// Where the result's chest lies; the origin when it has none.
    engine::Vec2 getChestPoint() const;

private:
    engine::Color lineTint() const override;
};
