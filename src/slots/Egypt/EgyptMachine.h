#pragma once

#include "slots/Egypt/Rules.h"
#include "slots/MachineLoading.h"
#include "slots/ThemedMachine.h"

namespace tollvane::slots::Egypt {

/// The Egyptian machine, which shows each reel twice: four rows in the left window and nine smaller ones in the right.
/// A set of reels is therefore ten views, the left ones first, and each screen has two line painters. Four wilds in a
/// left column fly over and fill its right column before the result shows.
class EgyptMachine : public MachineOf<EgyptMachine, ThemedMachine> {
public:
    EgyptMachine();

private:
    void buildScene() override;
    /// `name` begins the names of the screen's pictures.
    ReelSet buildScreen(engine::Node& screen, const std::string& name);

    StopDelays freeStopDelays() const override;
    void onReelLanded(ReelView& reel) override;
    void reelStarlight(int reelNo) override;
    /// The top halves of the whole scatters, reel by reel and from the top.
    std::vector<Cell> scatters() const;
    void popScatter(const Cell& top);

    /// Transfers the wilds, if any, and lets `_showResult` follow.
    void showResult() override;
    void showWildsTranferAnim(int column);
    /// Fills the right column with its left column's wilds.
    void setLeftColumnToWild(int column);
    void _showResult();

    float showAward() override;
    void animLine(const Outcome& outcome) override;
    void coverCell(const Cell& cell) override;
    void coverWithFigure(const Cell& cell);
    void frameCell(const Cell& cell, engine::Color) override;
    void showLine(int line) override;
    void hideLines() override;

    SlotLine* normalRightLine_ = nullptr;
    SlotLine* freeRightLine_ = nullptr;
};

class EgyptLoading : public LoadingOf<EgyptLoading, EgyptMachine, kRules> {
public:
    EgyptLoading();

    /// Also refuses a configuration without the right window's strips.
    void onGetSlotsConfigure(const engine::HttpResponse& response) override;
};

} // namespace tollvane::slots::Egypt
