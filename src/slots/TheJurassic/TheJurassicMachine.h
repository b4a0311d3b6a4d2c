#pragma once

#include "slots/MachineLoading.h"
#include "slots/TheJurassic/JurassicEgg.h"
#include "slots/ThemedMachine.h"

namespace tollvane::slots {
class ChangeBetDialog;
}

namespace tollvane::slots::TheJurassic {

class EggRow;

/// The dinosaur machine: after a spin an egg may be laid on the belt above the reels, and a wild that later lands under
/// it breaks it for free spins, coins or a wild reel. It paints no pay lines, but greys what is not on the winning one.
class TheJurassicMachine : public ThemedMachine {
public:
    /// An egg drawn from `pool` is placed after `probability` spins in a hundred.
    TheJurassicMachine(std::vector<JurassicEgg> pool, int probability);

    static TheJurassicMachine* create(std::vector<JurassicEgg> pool, int probability);
    static engine::Scene* scene(std::vector<JurassicEgg> pool, int probability);

    void menuAddBetCallback() override;

private:
    /// An egg with a wild under it. It pays its prize once for each such wild.
    struct Hatching {
        int column = 0;
        JurassicEgg kind{};
        JurassicEgg prize{}; ///< the kind itself, or what a random egg has turned into
    };

    void buildScene() override;

    void startReels() override;
    void drawOutcome() override;

    void onReelsStopped() override { checkPutEgg(); }
    void checkPutEgg();
    void checkWinEgg();
    void breakEgg(const Hatching& egg, const Cell& cell);
    void showPrize(const std::string& picture, engine::Vec2 cell);
    /// In the last result only; `showWildReels` brings it to the screen.
    void turnReelWild(int column);
    void showWildReels();

    void animLine(const Outcome& outcome) override;
    void lightCell(const Cell& cell);
    void hideLines() override;

    void onChangeBetAddOK();

    const std::vector<JurassicEgg> eggPool_;
    const int eggProbability_;
    int eggBet_ = 0;                  ///< the line bet at which the latest egg was placed
    std::vector<Hatching> hatchings_; ///< of the last draw

    EggRow* eggLayer_ = nullptr;
    engine::Node* eggEffectLayer_ = nullptr;
    engine::Node* winFrameLayer_ = nullptr;
    ChangeBetDialog* betConfirmDialog_ = nullptr;
};

/// Besides the strips, it reads the eggs that the machine may place, and how often it does.
class TheJurassicLoading : public MachineLoading {
public:
    TheJurassicLoading();

    static TheJurassicLoading* create() { return engine::make<TheJurassicLoading>(); }
    static engine::Scene* scene() { return sceneWith(create()); }

    void onGetSlotsConfigure(const engine::HttpResponse& response) override;
    void onLoadFinish() override;

private:
    std::vector<JurassicEgg> eggPool_;
    int eggProbability_ = 0;
};

} // namespace tollvane::slots::TheJurassic
