#pragma once

#include "slots/CascadeMachine.h"
#include "slots/MachineLoading.h"
#include "slots/cowboy/Rules.h"

namespace tollvane::slots::cowboy {

class EmblemCollection;

/// The cowboy machine. Every winning step of a chain lights a star, and four stars or more win free spins. The stars
/// are also what the server counts as emblems, so they are reported in the place of the free spins won.
class HotSlotMachine : public MachineOf<HotSlotMachine, CascadeMachine> {
public:
    HotSlotMachine();

    void flyItemToStar(engine::Vec2 position, int id) override;

private:
    void buildScene() override;
    ReelView* createReel(int column, const ReelGeometry& geometry) override;

    // A chain
    void clearSpinDisplay() override;
    void animateWinner(engine::Sprite& copy, const Cell& cell) override;
    void playCascadeStep(PayLine& removed) override;
    void eliminate() override;
    int concludeChain() override;

    // The stars
    void lightStars(int count);
    engine::Vec2 getCurrentStarPosition() const;
    void flyBadge();

    // Reports and free spins
    void doSubmitSpin(int gameId, int bet, int totalBet, std::int64_t creditWon, int freeSpin) override;
    void onSpinSubmited() override;
    void onSeriesBegun() override;
    void settleSeries() override;

    std::vector<engine::Sprite*> stars_;
    EmblemCollection* collection_ = nullptr; ///< null while the server runs no collection
    int freeSpinStars_ = 0;                  ///< lit in all the spins of this series
};

class CowboyLoading : public LoadingOf<CowboyLoading, HotSlotMachine, kRules> {
public:
    CowboyLoading();
};

} // namespace tollvane::slots::cowboy
