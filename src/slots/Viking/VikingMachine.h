#pragma once

#include "slots/MachineLoading.h"
#include "slots/ThemedMachine.h"
#include "slots/Viking/Rules.h"

namespace tollvane::slots::Viking {

/// The sea-voyage machine. Bonus symbols flash as they land while three of them can still come, and the free spins that
/// they win are played in a storm, which dark clouds bring on.
class VikingMachine : public MachineOf<VikingMachine, ThemedMachine> {
public:
    VikingMachine();

private:
    void buildScene() override;
    void addStorm();
    void addDarkClouds();

    int symbolZOrder(int id) const override;
    StopDelays freeStopDelays() const override;
    void onReelLanded(ReelView& reel) override;
    bool relandsAfterSeries() const override { return false; }
    /// A bonus symbol has landed that may still help to win free spins.
    void onResetBonus(const ReelView& reel, int row);

    int freeSpinsWon() const override { return lastResult.bonus; }
    float showAward() override;
    void coverCell(const Cell& cell) override;

    /// Closes the clouds over the base game.
    void switchToFreeScreen() override;
    /// Swaps the screens behind the clouds, and opens them again.
    void darkCloudsCloseFinished();
    /// The thunder of a flash, which is only heard in free spins.
    void lightningAction();

    engine::Sprite* leftCloud_ = nullptr;
    engine::Sprite* rightCloud_ = nullptr;
};

class VikingLoading : public LoadingOf<VikingLoading, VikingMachine, kRules> {
public:
    VikingLoading();
};

} // namespace tollvane::slots::Viking
