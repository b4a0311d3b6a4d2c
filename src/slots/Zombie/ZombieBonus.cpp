// How ZombieMachine leads into its pick bonus, pays it, and returns.

#include "slots/Zombie/ZombieMachine.h"

#include "core/HotSoundUtil.h"
#include "core/Util.h"
#include "engine/BitmapLabel.h"
#include "slots/Assets.h"
#include "slots/Zombie/Graveyard.h"

#include <utility>

namespace tollvane::slots::Zombie {

using namespace engine;

namespace {

constexpr const char* kFogSound = "zombie/sound/bonus_switch";
constexpr float kTimeToLookRound = 3;
constexpr float kSummaryStay = 4.5f;
/// In a series that hurries on, the bonus does not wait for the player: its entry goes by itself after this, and
/// the graves are picked this far apart.
constexpr float kHurriedEntryStay = 2;
constexpr float kHurriedPickGap = 0.5f;

FreeSpinDialog* createBonusEntry()
{
    FreeSpinDialog* dialog = FreeSpinDialog::create(
        {.panel = "zombie/pop_dlg.png",
         .captions = {{"bonus_awards.png", midway(160, 70)}, {"click_start_bonus.png", midway(100, 70)}},
         .font = {}});
    Sprite* panel = dialog->panel();
    for (const auto& [words, y] : {std::pair{"MAX BONUS", 300}, {"UP TO 145 TIMES", 240}})
        panel->addAt(BitmapLabel::create(words, "ui/font/reward_font.fnt"), {panel->width() / 2 + 60, y})
            ->setScale(0.45f);
    return dialog;
}

} // namespace

bool ZombieMachine::queueOwnSteps()
{
    if (lastResult.bonus == 0)
        return false;
    bonusStage_ = BonusStage::kPlaying;

    // Within a series it must come before the summary, in case this was the last spin.
    const int priority = inFreeSpins ? ZLCallFunc::kBigWin : ZLCallFunc::kEntry;
    addExecuteFunc(ZLCallFunc::create(priority, ZLCallFunc::kUntilContinued, this, &ZombieMachine::showBonusEnter));
    return true;
}

// ---- The way in ------------------------------------------------------------------------------------------------

void ZombieMachine::showBonusEnter()
{
    if (autoSpin)
        hideFreeBtn();
    if (!bonusEnterDialog_)
        bonusEnterDialog_ = addPopup(createBonusEntry());
    HotSoundUtil::bonusVoice();
    entryWaits_ = true;
    bonusEnterDialog_->onNextTap([this] { unsetEnterBonus(); });
    if (isSeriesHurried()) {
        bonusEnterDialog_->slideIn(kHurriedEntryStay, [this] {
            bonusEnterDialog_->onNextTap(nullptr);
            unsetEnterBonus();
        });
    } else {
        bonusEnterDialog_->slideIn();
    }
    showBlackBack();
}

void ZombieMachine::unsetEnterBonus()
{
    entryWaits_ = false;
    stopAllActions();
    clearWins();
    slotState = SlotState::kQueued;
    bonusEnterDialog_->slideOut();
    hideBlackBack();
    checkStatus();
    fog->roll({.sound = kFogSound,
               .fogUp = [this] { bonusBeginFogUp(); },
               .fogWhite = [this] { bonusBeginFogWhite(); },
               .fogGone =
                   [this] {
                       bonusLayer_->setPickable(true);
                       gravesWait_ = true;
                       pickIfHurried();
                   }});
}

void ZombieMachine::bonusBeginFogUp()
{
    seriesWon_ = inFreeSpins ? getWon() : 0;
    setWon(0);
    updateWinShow();
}

void ZombieMachine::bonusBeginFogWhite()
{
    for (Node* layer : {mainLayer, freeLayer, baseHeld.layer, freeHeld.layer})
        layer->setVisible(false);
    bonusLayer_->setVisible(true);
    bonusLayer_->shuffle();
}

// ---- Picking and paying ----------------------------------------------------------------------------------------

void ZombieMachine::onGravestoneOpened(int multiplier)
{
    if (multiplier == Graveyard::kHand) {
        after(kTimeToLookRound, &ZombieMachine::showBonusWon);
    } else {
        addWon(std::int64_t{multiplier} * spinBet * kRules.linesBet);
        updateWinShow();
        pickIfHurried();
    }
}

void ZombieMachine::pickIfHurried()
{
    if (isSeriesHurried())
        after(kHurriedPickGap, [this] { bonusLayer_->pickAny(); });
}

/// A hurry that begins while the entry or the graves wait for the player goes on without it.
void ZombieMachine::onSeriesHurried()
{
    if (entryWaits_) {
        bonusEnterDialog_->after(kHurriedEntryStay, [this] {
            if (!entryWaits_)
                return;
            bonusEnterDialog_->onNextTap(nullptr);
            unsetEnterBonus();
        });
    } else if (gravesWait_) {
        pickIfHurried();
    }
}

void ZombieMachine::showBonusWon()
{
    gravesWait_ = false;
    if (!bonusWonDialog_)
        bonusWonDialog_ = addPopup(FreeSpinDialog::create(setup.summaryDialog));
    HotSoundUtil::summary();
    bonusWonDialog_->setNumber("$" + Util::smartFormatCoins(getWon()));
    bonusWonDialog_->slideIn(kSummaryStay, [this] { unsetBonusWon(); });
    showBlackBack();

    settleBonus();
    setWon(seriesWon_);
    updateWinShow();
}

/// A bonus of the base game is reported by itself. One within a series is part of it: its win goes into the series'
/// and is reported with it at the series' end, as what the free spins win is, so that a series sends nothing to the
/// server until it ends and never waits for an answer, and what it reports does not depend on the server's pace. What
/// the series has shown so far waits on disk meanwhile, so that the next start pays it if the game ends first.
void ZombieMachine::settleBonus()
{
    if (inFreeSpins) {
        seriesWon_ += getWon();
        keepSpin(getGameID(), 0, seriesWon_);
    } else {
        payReported(getWon());
    }
    setWon(0);
}

// ---- The way back ----------------------------------------------------------------------------------------------

void ZombieMachine::unsetBonusWon()
{
    bonusWonDialog_->slideOut();
    hideBlackBack();
    fog->roll(
        {.sound = kFogSound, .fogWhite = [this] { bonusEndFogWhite(); }, .fogDown = [this] { bonusEndFogDown(); }});
}

void ZombieMachine::bonusEndFogWhite()
{
    bonusLayer_->setVisible(false);
    showMode(inFreeSpins);
}

void ZombieMachine::bonusEndFogDown()
{
    bonusStage_ = BonusStage::kAwaitingAnswer;
    if (!inFreeSpins)
        freeOverReShowcircleWinAnim();
    continueAfterBonus();
}

void ZombieMachine::onSpinSubmited()
{
    MachineOf::onSpinSubmited();
    continueAfterBonus();
}

/// After a bonus of the base game the machine rests once its report is answered; within a series nothing waits.
void ZombieMachine::continueAfterBonus()
{
    if (bonusStage_ != BonusStage::kAwaitingAnswer || spinSubmitting)
        return;
    bonusStage_ = BonusStage::kNone;
    popAndExecute();
}

} // namespace tollvane::slots::Zombie
