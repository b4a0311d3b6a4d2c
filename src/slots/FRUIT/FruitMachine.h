#pragma once

#include "slots/FRUIT/Rules.h"
#include "slots/MachineLoading.h"
#include "slots/ThemedMachine.h"

namespace tollvane::slots::FRUIT {

/// The fruit machine: scatters win free spins, which pay three times, and the reels build suspense as they gather.
class FruitMachine : public MachineOf<FruitMachine, ThemedMachine> {
public:
    FruitMachine();

private:
    void buildScene() override;

    StopDelays freeStopDelays() const override;
    void onReelLanded(ReelView& reel) override;
    bool relandsAfterSeries() const override { return false; }
    /// This machine shows no interstitials.
    void onReelsStopped() override { showResult(); }

    int freeSpinsWon() const override { return lastResult.bonus; }
    int freeSpinFactor() const override;
    float showAward() override;
};

class FruitLoading : public LoadingOf<FruitLoading, FruitMachine, kRules> {
public:
    FruitLoading();
};

} // namespace tollvane::slots::FRUIT
