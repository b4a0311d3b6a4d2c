// What a ZLSlotGame presents: its popups, the veil behind them, and the coins that fly into the counter.

#include "slots/ZLSlotGame.h"

#include "core/DataCenter.h"
#include "core/HotSoundUtil.h"
#include "engine/Actions.h"
#include "engine/ParticleSystem.h"
#include "slots/Assets.h"
#include "slots/ControlPane.h"
#include "slots/Effects.h"
#include "slots/Popups.h"

using namespace engine;

namespace {
constexpr int kVeilTag = 666;
constexpr int kBigMoneyTag = 667;
constexpr float kVeilFadeTime = 1;
constexpr std::int64_t kMostFlyingCoins = 30;
} // namespace

void ZLSlotGame::ifNoAndExecute()
{
    // Popping while the queue runs would start the next step before the current one is done.
    if (!isInExecuted() && !spinSubmitting)
        popAndExecute();
}

void ZLSlotGame::leaveState(SlotState state)
{
    // A popup's late ending must not reset a state that something else has set since.
    if (slotState == state)
        slotState = SlotState::kIdle;
}

// ---- Popups ----------------------------------------------------------------------------------------------------

void ZLSlotGame::showBigWin()
{
    hideTopRankView();
    if (!bigWinPopup_)
        bigWinPopup_ = addPopup(BigWinPopup::create());
    // The popup is reused, so the burst left from its last showing is removed first.
    bigWinPopup_->removeChildByTag(kBigMoneyTag);
    slotState = SlotState::kBigWin;
    HotSoundUtil::bigwin();
    bigWinPopup_->appear(bigWinAmount, guarded(this, &ZLSlotGame::showBigMoney),
                         guarded(this, &ZLSlotGame::unsetBigwin));
    showHideBlackBack(4);
}

void ZLSlotGame::showBigMoney()
{
    bigWinPopup_->addAt(tollvane::slots::createCoinBurst(20), windowCenter(), -1, kBigMoneyTag);
}

void ZLSlotGame::showLevelUp()
{
    // This ends auto spin, so no automatic spin starts behind the popup.
    if (pane)
        hideFreeBtn();
    hideTopRankView();
    if (!levelUpPopup_)
        levelUpPopup_ = addPopup(LevelUpPopup::create(guarded(this, &ZLSlotGame::closeLevelup)));
    slotState = SlotState::kLevelUp;
    HotSoundUtil::levelup();
    levelUpPopup_->appear();
    showBlackBack();
}

void ZLSlotGame::closeLevelup()
{
    levelUpPopup_->disappear(guarded(this, &ZLSlotGame::unsetLevelup));
    hideBlackBack();
}

void ZLSlotGame::unsetLevelup()
{
    leaveState(SlotState::kLevelUp);
    // A level-up shown outside a running queue must not set off steps that are still waiting.
    if (isInExecuted())
        popAndExecute();
}

void ZLSlotGame::menuPaytableCallback()
{
    if (!isAtRest())
        return;
    hideTopRankView();
    if (!paytablePopup_)
        paytablePopup_ = add(PaytablePopup::create(paytablePages), kBoxZ);
    paytablePopup_->appear();
}

// ---- The veil --------------------------------------------------------------------------------------------------

void ZLSlotGame::addBlackBack()
{
    // Both showing and hiding call this, so whichever comes first finds a veil to work on.
    if (veil_)
        return;
    veil_ = add(tollvane::slots::createBackdrop("ui/images/black_p.png"), kVeilZ, kVeilTag);
    veil_->setVisible(false);
}

void ZLSlotGame::showBlackBack()
{
    addBlackBack();
    // A fade-out still running would end in hideSelf and take the veil away again under the new
    // popup.
    veil_->stopAllActions();
    veil_->setOpacity(0);
    veil_->setVisible(true);
    veil_->run(fadeIn(kVeilFadeTime));
}

void ZLSlotGame::hideBlackBack()
{
    addBlackBack();
    veil_->stopAllActions();
    veil_->run(sequence(fadeTo(kVeilFadeTime, 0), hideSelf()));
}

void ZLSlotGame::showHideBlackBack(float seconds)
{
    showBlackBack();
    // The delay counts from the start of the fade-in, so the fade time is added. With 4 seconds,
    // the veil starts to fade out after 5 and is gone after 6.
    veil_->after(kVeilFadeTime + seconds, [this] { hideBlackBack(); });
}

// ---- Coins -----------------------------------------------------------------------------------------------------

void ZLSlotGame::setCoin(std::int64_t coins)
{
    CoinHold::setCoin(coins);
    pane->showCoins(coins);
}

void ZLSlotGame::animinCoin(bool fly)
{
    // Taken before the base class counts towards the player's coins, so it is the difference from
    // the figure held until now.
    const std::int64_t gain = dataCenter().getCoin() - getCoin();
    CoinHold::animinCoin(fly);
    // Two coins for each whole total bet gained, plus two, up to 30. A gain of 1000 at a total bet
    // of 300 sends 2 * (3 + 1) = 8, and 14 total bets reach the limit. The check on the total bet
    // also prevents a division by zero.
    if (fly && gain > 0 && getTotalBet() > 0)
        flyCoins(static_cast<int>(std::min(kMostFlyingCoins, 2 * (gain / getTotalBet() + 1))));
}

void ZLSlotGame::flyCoins(int count)
{
    if (!coinFlyLayer_)
        coinFlyLayer_ = add(Node::create(), kPopupZ + 1);
    coinFlyLayer_->removeAllChildren();
    pane->flyCoins(*coinFlyLayer_, count);
}
