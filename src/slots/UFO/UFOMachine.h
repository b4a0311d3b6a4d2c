#pragma once

#include "slots/MachineLoading.h"
#include "slots/ThemedMachine.h"
#include "slots/UFO/Rules.h"

namespace tollvane::slots::UFO {

class Arrows;
class ContentLayer;

/// The space machine. When its reels have stopped it redraws them in a content layer, slides each cut-off wild into
/// full view there, and only then shows the result. A television picture covers the way into free spins and back.
class UFOMachine : public MachineOf<UFOMachine, ThemedMachine> {
public:
    UFOMachine();

private:
    /// For each reel the row of a whole wild's bottom part, or `kNoWild`.
    using WildRows = PerReel<int>;

    void buildScene() override;
    ReelView* createReel(int column, const ReelGeometry& geometry) override;

    void clearSpinDisplay() override;
    void onReelsStopped() override { preShowResult(); }
    void preShowResult();
    /// Puts the reel's symbols, and those about to come into view, in the content layer, and slides them `shift` rows
    /// up. `paid` is the window that this leads to.
    void redrawReel(ReelView& reel, int shift, const PayLine& paid);
    void onReelMoveEnd(const WildRows& wildRows);

    int freeSpinsWon() const override { return lastResult.bonus; }
    float showAward() override;
    /// Until the next spin the content layer stands in for the items, so they stay hidden and need no copies.
    void showAllItems() override {}
    void coverCell(const Cell&) override {}

    void switchToFreeScreen() override;
    void restoreReels() override;
    void switchToBaseScreen() override;
    /// Plays the television picture, calling `swapScreens` while it covers the reels.
    void playTv(void (UFOMachine::*swapScreens)());
    void tvAnimtion();
    void tvBackAnimtion();

    ContentLayer* currentContent() const { return inFreeSpins ? freeContent : normalContent; }
    /// The name of a frame that has a twin for free spins, from that name without its ending.
    std::string frameForMode(const std::string& name) const;

    PerReel<Arrows*> normalArrows{};
    PerReel<Arrows*> freeArrows{};
    ContentLayer* normalContent = nullptr;
    ContentLayer* freeContent = nullptr;
};

class UFOLoading : public LoadingOf<UFOLoading, UFOMachine, kRules> {
public:
    UFOLoading();
};

} // namespace tollvane::slots::UFO
