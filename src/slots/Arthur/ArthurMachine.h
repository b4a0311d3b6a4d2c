#pragma once

#include "slots/Arthur/Rules.h"
#include "slots/MachineLoading.h"
#include "slots/ThemedMachine.h"

namespace tollvane::slots::Arthur {

/// The castle machine. Its two tall figures light up reel by reel for as long as they are building up free spins, and
/// hold the later reels of a free spin back.
class ArthurMachine : public MachineOf<ArthurMachine, ThemedMachine> {
public:
    ArthurMachine();

private:
    void buildScene() override;

    /// How many reels in a row, from the left, show a part of a figure.
    int reelsWithFigures() const;
    StopDelays freeStopDelays() const override;
    void onReelLanded(ReelView& reel) override;
    bool relandsAfterSeries() const override { return false; }
    void lightFigures(const ReelView& reel);

    int freeSpinsWon() const override { return lastResult.bonus; }
    float showAward() override;
    void coverCell(const Cell& cell) override;
};

class ArthurLoading : public LoadingOf<ArthurLoading, ArthurMachine, kRules> {
public:
    ArthurLoading();
};

} // namespace tollvane::slots::Arthur
