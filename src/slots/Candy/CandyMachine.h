#pragma once

#include "slots/Candy/Rules.h"
#include "slots/HeldWildMachine.h"
#include "slots/MachineLoading.h"

namespace tollvane::slots::Candy {

/// A sprite that turns over to show another picture.
class ChangeImageSprite : public engine::Sprite {
public:
    static ChangeImageSprite* create(const std::string& frame) { return engine::make<ChangeImageSprite>(frame); }

    void changeImage(const std::string& frame);
};

/// The candy machine: each wild turns over to show its kind, and a sticky one stays for a re-spin. A spin and its
/// re-spins keep the machine busy as one; in the base game each re-spin is reported by itself, with a total bet of 0.
class CandyMachine : public MachineOf<CandyMachine, HeldWildMachine> {
public:
    CandyMachine();

private:
    void buildScene() override;

    void startReels() override;
    void drawOutcome() override;
    StopDelays freeStopDelays() const override;
    void onReelLanded(ReelView& reel) override;

    /// Turns the new wilds over, and lets `delayShowResult` settle the result after that.
    void showResult() override;
    /// False when there is none.
    bool presentWilds();
    void presentWild(const Cell& cell);
    void delayShowResult();
    float pauseBeforeFreeSpin() const override { return MachineOf::pauseBeforeFreeSpin() + 2; }

    void preReSpin();
    void doReSpin();

    void circleWinAnim() override;
    float showAward() override;
    void animLine(const Outcome& outcome) override;
    /// Adds a winning line to those that show, for a result that a re-spin follows.
    void animAllLine(const Outcome& outcome);
    void markCells(const Outcome& outcome, engine::Color frameColor);

    bool inReSpinSeries_ = false;
    int reSpinsInRun_ = 0;     ///< that have followed the spin
    int pendingFreeSpins_ = 0; ///< won in the base game, and granted when the re-spins have ended
};

class CandyLoading : public LoadingOf<CandyLoading, CandyMachine, kRules> {
public:
    CandyLoading();
};

} // namespace tollvane::slots::Candy
