#pragma once

#include "slots/HotMachine.h"
#include "slots/MachineLoading.h"
#include "slots/aladdin/Rules.h"

namespace tollvane::slots {

class HotSlotReel;
class LampCollection;

/// The aladdin machine. A first reel full of genies starts three hot re-spins in which genies and wilds stick; three
/// lamps win ten free spins; and the free spins won fill the lamp collection.
class HotSlotMachine : public MachineOf<HotSlotMachine, HotMachine> {
public:
    HotSlotMachine();

    bool isHotSpin() const { return reSpinCount_ > 0; }
    /// Its window holds the cells that have stuck, and 0 elsewhere.
    const SpinResult* getHotRsult() const { return &hotResult_; }

private:
    void buildScene() override;
    ReelView* createReel(int column, const ReelGeometry& geometry) override;
    HotSlotReel& reel(int column) const;

    // A spin
    void clearSpinDisplay() override;
    bool payForSpin() override;
    void startReels() override;
    void doSpin() override;
    float stopUnreportedReels();
    void onSpinSubmited() override;
    void onReelLanded(ReelView& landed) override;
    void onReelRested(ReelView& rested) override { reelStoplight(rested.reelNo); }
    void onReelsStopped() override { showSpinResult(); }

    // Its result
    void announceResult();
    void showSpinResult();
    void statusShow();
    float showAward() override;
    void coverCell(const Cell& cell) override;
    void frameCell(const Cell& cell, engine::Color color) override;
    void onLinesShown() override { checkFree(); }
    void checkFree();

    // Hot re-spins (HotReSpins.cpp)
    bool isHeld(int column) const;
    bool isStuck(int column, int row) const;
    void startHotReels();
    float stopHotReels();
    void beginHotSpins();
    void continueHotSpins();
    void endHotSpins();
    std::vector<Cell> newStickyCells() const;
    void showHotAnimation(const std::vector<Cell>& cells);
    void showHotAnimation(int column, int firstRow, int lastRow);
    void refreshKK();

    // Free spins and the collection
    void unsetEnterFree() override;
    void onSeriesBegun() override;
    void showFreeWon() override;
    void onSeriesEnded() override;
    void delayShowCollection();

    engine::Sprite* hotFrame_ = nullptr;
    engine::Node* stickyLayer_ = nullptr;
    engine::Node* lampLayer_ = nullptr;
    LampCollection* collection_ = nullptr; ///< null while the server runs no collection

    SpinResult hotResult_;
    int reSpinCount_ = 0;        ///< the hot re-spin that runs or comes next; 0 outside them
    bool answerOnly_ = false;    ///< the pending report's result is already on screen
    bool collectionDue_ = false; ///< `delayShowCollection` will run by itself
};

class HotLoading : public LoadingOf<HotLoading, HotSlotMachine, aladdin::kRules> {
public:
    HotLoading();
};

} // namespace tollvane::slots
