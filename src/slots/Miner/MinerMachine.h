#pragma once

#include "slots/MachineLoading.h"
#include "slots/Miner/Rules.h"
#include "slots/Miner/SlotLogic.h"
#include "slots/ThemedMachine.h"

namespace tollvane::slots {
class FadingBackground;
}

namespace tollvane::slots::Miner {

class MachineReel;

/// What a series of free spins brings: wild land is won by three scatters, the held panel by a panel of one symbol.
enum class SeriesKind { kWildLand = 1, kHeldPanel = 2, kBoth = 3 };

/// The Miner machine. Its first two reels show only a panel of two by two cells, each of which spins by itself. Its
/// free spins are played on the same views, which turn over once on the way in and once on the way out.
class MinerMachine : public MachineOf<MinerMachine, ThemedMachine> {
public:
    MinerMachine();

private:
    void buildScene() override;
    void createReels();
    engine::Color chooseLineColor(int line) override;
    MachineReel& fullReel(int column) const;

    bool holdsPanel() const { return inFreeSpins && kind_ != SeriesKind::kWildLand; }
    bool playsWildLand() const { return inFreeSpins && kind_ != SeriesKind::kHeldPanel; }
    bool isHeld(const ReelView& view) const { return holdsPanel() && view.column < kPanelReels; }

    // A spin
    void clearSpinDisplay() override;
    void startReels() override;
    void showWildLand();
    void preSpinStartReels();
    void doSpin() override;
    void drawOutcome() override;
    void stopFreeReels();

    // Its result
    void showResult() override;
    int freeSpinsWon() const override;
    void revealLines() override { allWinShow(); }
    void allWinShow();
    void animShowLine(int line) { currentLine->addShowLine(line); }
    float showAward() override;
    bool earnsBigWin(std::int64_t win) override { return !inFreeSpins && isBigWin(win); }
    float pauseBeforePopups() const override { return 1.5f + 0.1f * winningLineCount(); }
    float pauseBeforeFreeSpin() const override { return 0.6f + 0.6f * winningLineCount(); }

    // Free spins
    void showFreeEnter() override;
    void onSeriesBegun() override;
    void switchToFreeScreen() override;
    void playSeriesEndSound() override {}
    void switchToBaseScreen() override;
    void flipReelPanel();

    FadingBackground* background_ = nullptr;
    engine::Sprite* reelFrame_ = nullptr;
    engine::Sprite* overlayFrame_ = nullptr;
    engine::Node* scatterLayer_ = nullptr;

    SeriesKind kind_ = SeriesKind::kWildLand;
    WildLand wildLand_; ///< of the free spin that is being played
};

class MinerLoading : public LoadingOf<MinerLoading, MinerMachine, kRules> {
public:
    MinerLoading();
};

} // namespace tollvane::slots::Miner
