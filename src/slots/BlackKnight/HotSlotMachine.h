#pragma once

#include "slots/BlackKnight/Rules.h"
#include "slots/HotMachine.h"
#include "slots/MachineLoading.h"

namespace tollvane::slots::BlackKnight {

/// The BlackKnight machine. A line of three shields wins free spins, in which every knight that lands grows over his
/// whole reel and holds it until the series ends.
class HotSlotMachine : public MachineOf<HotSlotMachine, HotMachine> {
public:
    HotSlotMachine();

private:
    void buildScene() override;

    // A spin
    void startReels() override;
    void doSpin() override;
    void drawOutcome() override;
    void stopFreeReels();
    void onReelLanded(ReelView& landed) override;
    void onReelRested(ReelView& rested) override { reelStoplight(rested.reelNo); }
    void onReelsStopped() override { showSpinResult(); }

    // Its result
    void showSpinResult();
    void queuePopups();
    void coverCell(const Cell& cell) override;

    // Free spins
    void stickNewKnights();
    void expandKnight(const Cell& landed);
    void showFreeWon() override;
    void onSeriesEnded() override;

    engine::Node* knightLayer_ = nullptr;
    PerReel<bool> bonusMarks_{}; ///< the reels whose shield counts towards a line of them
    PerReel<bool> wildReels_{};  ///< the reels that a knight holds
};

class BlackKnightLoading : public LoadingOf<BlackKnightLoading, HotSlotMachine, kRules> {
public:
    BlackKnightLoading();
};

} // namespace tollvane::slots::BlackKnight
