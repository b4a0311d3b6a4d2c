#pragma once

#include "slots/Eismeer/Rules.h"
#include "slots/MachineLoading.h"
#include "slots/ThemedMachine.h"

namespace tollvane::slots::Eismeer {

/// The ice-sea machine. Its base game is played under water and its free spins on the ice above, and in both a wild
/// grows over its whole reel when the spin wins.
class EismeerMachine : public MachineOf<EismeerMachine, ThemedMachine> {
public:
    EismeerMachine();

private:
    void buildScene() override;
    void buildSea();
    void buildIce();

    void clearSpinDisplay() override;
    std::int64_t spinWin() const override;
    int freeSpinsWon() const override;
    void showResult() override;
    void coverCell(const Cell& cell) override;

    void showExpandedWild();
    void growWild(const Cell& wild);
    engine::Node* wildLayer() const { return inFreeSpins ? freeWildLayer : normalWildLayer; }

    void onSeriesBegun() override;
    void switchToFreeScreen() override;
    void switchToBaseScreen() override;

    engine::Node* normalWildLayer = nullptr;
    engine::Node* freeWildLayer = nullptr;
};

class EismeerLoading : public LoadingOf<EismeerLoading, EismeerMachine, kRules> {
public:
    EismeerLoading();
};

} // namespace tollvane::slots::Eismeer
