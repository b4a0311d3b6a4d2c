#pragma once

#include "slots/HotMachine.h"

namespace tollvane::slots {

/// A machine with dropping reels whose wins cascade: the winning symbols go, others fall into the gaps, and the window
/// pays again. Each step's win reaches the coins at once, but the spin is reported only when the chain has ended:
///
///     doSpin --> showSpinResult --no win, or the bound met--> endChain
///                  ^       | a win: playCascadeStep
///                  dx <-- eliminate
class CascadeMachine : public HotMachine {
public:
    /// `dropTime` is how long after the last reel's turn the first result shows.
    CascadeMachine(MachineSetup setup, std::unique_ptr<MachineLogic> logic, float dropTime);

    /// The cells that the latest cascade step removed, and the result that they were part of.
    const PayLine& removedCells() const { return removedCells_; }
    const SpinResult& previousResult() const { return previousResult_; }

    /// Sees a removed symbol off from this place in the window.
    virtual void flyItemToStar(engine::Vec2 position, int id) = 0;

protected:
    /// Turbo shortens only the chains of paid spins.
    bool isHurried() const { return isTurboRun() && !inFreeSpins; }

    /// Pays what the window shows: after the first drop, and again after each cascade step.
    virtual void showSpinResult();
    /// Sets the copy of a winning symbol in motion.
    virtual void animateWinner(engine::Sprite& copy, const Cell& cell) = 0;

    /// Has the logic take `lastResult` one step on and mark `removed`, and schedules `eliminate`.
    virtual void playCascadeStep(PayLine& removed) = 0;
    /// The winning symbols go.
    virtual void eliminate();
    /// The others fall into the gaps.
    virtual void dx();
    /// The chain has ended, and is about to be reported. Answers the free spins that it has won.
    virtual int concludeChain() = 0;

    void onSpinSubmited() override;

private:
    void startReels() override;
    void doSpin() override;
    void onReelsStopped() override { showSpinResult(); }

    void bookStep();
    /// Counts a winning step, and answers whether the chain's bound lets another follow.
    bool mayCascadeAgain();
    /// All winning lines show together, and nothing cycles.
    void circleWinAnim() override;
    void animLine(const Outcome& outcome) override;
    void continueChain();
    void flyallToStar();
    void endChain();

    const float dropTime_;
    SpinResult previousResult_;
    PayLine removedCells_;
    std::int64_t chainWin_ = 0;
    int winningSteps_ = 0;
};

} // namespace tollvane::slots
