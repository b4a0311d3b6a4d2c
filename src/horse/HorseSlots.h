#pragma once

#include "rooms/contest/ContestSlots.h"

using HorseSlotReel = ContestReel;
using HorseSlotsReelObserver = ContestReelObserver;
using HorseSlotMachineObserver = ContestSlotsObserver;

/// The horse room's reels, on which a wild comes to life when it helps a line.
class HorseSlots : public ContestSlots {
public:
    static HorseSlots* create() { return engine::make<HorseSlots>(); }
    bool init() override;

private:
    engine::Color lineTint() const override { return engine::colors::kGreen; }
    void onWinningCell(int reel, int row) override;
};
