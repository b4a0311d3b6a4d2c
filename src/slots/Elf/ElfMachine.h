#pragma once

#include "slots/Elf/Rules.h"
#include "slots/MachineLoading.h"
#include "slots/ThemedMachine.h"

namespace tollvane::slots::Elf {

/// The forest machine. Crowns, and the wilds that join them, pay total bets and win free spins, whose wins wear a badge
/// because they count three times.
class ElfMachine : public MachineOf<ElfMachine, ThemedMachine> {
public:
    ElfMachine();

private:
    void buildScene() override;

    StopDelays freeStopDelays() const override;
    void onReelLanded(ReelView& reel) override;
    bool relandsAfterSeries() const override { return false; }
    /// Pulses the reel's uppermost symbol of that kind. False when it shows none.
    bool pulseSymbol(const ReelView& reel, int id);

    std::int64_t spinWin() const override;
    int freeSpinsWon() const override;
    int freeSpinFactor() const override;
    void showResult() override;
    float showAward() override;
    void coverCell(const Cell& cell) override;
    void addTripleBadge(const Cell& cell);
};

class ElfLoading : public LoadingOf<ElfLoading, ElfMachine, kRules> {
public:
    ElfLoading();
};

} // namespace tollvane::slots::Elf
