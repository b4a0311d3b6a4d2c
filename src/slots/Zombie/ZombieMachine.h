#pragma once

#include "slots/HeldWildMachine.h"
#include "slots/MachineLoading.h"
#include "slots/Zombie/Rules.h"

namespace tollvane::slots {
class ChangeBetDialog;
}

namespace tollvane::slots::Zombie {

class Graveyard;

/// The zombie machine: wilds count down the spins for which they stay, scatters win free spins, and bonus symbols lead
/// to the `Graveyard`. The bonus is a single step of the presentation queue, so a series of free spins waits for it.
class ZombieMachine : public MachineOf<ZombieMachine, HeldWildMachine> {
public:
    ZombieMachine();

    bool isBusy() const override { return bonusStage_ == BonusStage::kPlaying || MachineOf::isBusy(); }

    void menuAddBetCallback() override;
    void menuSubBetCallback() override;

private:
    enum class BonusStage { kNone, kPlaying, kAwaitingAnswer };

    void buildScene() override;
    std::string fogSound() const override { return "zombie/sound/free_spin_switch"; }

    void startReels() override;
    void drawOutcome() override;
    StopDelays freeStopDelays() const override;
    int symbolZOrder(int id) const override;
    void onReelLanded(ReelView& reel) override;
    void onResetWild(const Cell& cell);
    float showAward() override;
    void coverCell(const Cell& cell) override;

    /// Flashes a cell and lays a wild on it that will stay for `spinsLeft` more spins.
    void showHeldWild(const Cell& cell, int spinsLeft);
    /// Opens the question if wilds are held, and says whether it did.
    bool confirmBetChange();
    void releaseHeldWilds();

    // The pick bonus, in ZombieBonus.cpp
    bool queueOwnSteps() override;
    void onSpinSubmited() override;
    void showBonusEnter();
    void unsetEnterBonus();
    void bonusBeginFogUp();
    void bonusBeginFogWhite();
    void onGravestoneOpened(int multiplier);
    void pickIfHurried();
    void onSeriesHurried() override;
    void showBonusWon();
    void settleBonus();
    void unsetBonusWon();
    void bonusEndFogWhite();
    void bonusEndFogDown();
    void continueAfterBonus();

    Graveyard* bonusLayer_ = nullptr;
    BonusStage bonusStage_ = BonusStage::kNone;
    /// What of the bonus waits for the player: the tap on its entry, or the picks.
    bool entryWaits_ = false;
    bool gravesWait_ = false;
    std::int64_t seriesWon_ = 0; ///< put aside while the win box counts the bonus
    FreeSpinDialog* bonusEnterDialog_ = nullptr;
    FreeSpinDialog* bonusWonDialog_ = nullptr;
    ChangeBetDialog* changeBetDialog_ = nullptr;
};

class ZombieLoading : public LoadingOf<ZombieLoading, ZombieMachine, kRules> {
public:
    ZombieLoading();
};

} // namespace tollvane::slots::Zombie
