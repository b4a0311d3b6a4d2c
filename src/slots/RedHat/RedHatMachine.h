#pragma once

#include "slots/CascadeMachine.h"
#include "slots/MachineLoading.h"
#include "slots/RedHat/Rules.h"

namespace tollvane::slots::RedHat {

class MultiplierBoard;

/// The RedHat machine. The wind blows winning symbols away, and each step of a chain pays a higher multiple. Scatters
/// win free spins, which are played on a second page that slides in from the right.
class RedHatMachine : public MachineOf<RedHatMachine, CascadeMachine> {
public:
    RedHatMachine();

    void flyItemToStar(engine::Vec2 position, int id) override;

private:
    /// What slides in and out together.
    struct Page {
        engine::Sprite* background = nullptr;
        engine::Node* layout = nullptr;
        ReelSet reels;
        MultiplierBoard* board = nullptr;
    };

    void buildScene() override;
    void addLayout(Page& page, const std::string& frame);
    ReelView* createReel(int column, const ReelGeometry& geometry) override;

    // A chain
    void drawOutcome() override;
    void showSpinResult() override;
    void animateWinner(engine::Sprite& copy, const Cell& cell) override;
    void playCascadeStep(PayLine& removed) override;
    void blowWind();
    void dx() override;
    int concludeChain() override;
    void showStep();

    // Free spins
    void showFreeEnter() override;
    void unsetEnterFree() override;
    void onSeriesBegun() override;
    void freePreSpin();
    /// Back on the base page, whose winners were covered by copies on the win layer that the free spins share: the
    /// copies are gone, so the cells show again.
    void onSeriesEnded() override
    {
        turnPage();
        clearWins();
    }
    void turnPage();

    Page normal_;
    Page free_;
    int step_ = 0;             ///< of the chain, which chooses the multiplier; after the last it starts again
    int freeSpinsPending_ = 0; ///< the chain's latest scatter award, which is granted when it ends
};

class RedHatLoading : public LoadingOf<RedHatLoading, RedHatMachine, kRules> {
public:
    RedHatLoading();
};

} // namespace tollvane::slots::RedHat
