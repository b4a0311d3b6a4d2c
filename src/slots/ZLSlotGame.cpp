/*
 * Ties a slot machine to the player's account: the bet record, the control pane, auto spin, the
 * report of a spin and the shop. The bet lives in DataCenter's record; setters load it, change a
 * field and save it back, and `setBet` also refreshes the total and the pane, so the pane must
 * exist by then. `submitSpin` sets `spinSubmitting` and starts the updates in which `update`
 * watches the wait. The answer arrives in `onSpinSubmitedNext`, and `acceptReport` lifts the lock
 * once the answer has been read.
 */
#include "slots/ZLSlotGame.h"

#include "core/DataCenter.h"
#include "core/Util.h"
#include "engine/Audio.h"
#include "engine/MenuItem.h"
#include "lobby/ZLPayDialog.h"
#include "lobby/ranking/TopRankView.h"
#include "lobby/ranking/TournamentNotices.h"
#include "slots/Assets.h"
#include "slots/AutoSpinDlg.h"
#include "slots/ControlPane.h"
#include "ui/ZLWaitingDialog.h"

#include <algorithm>

using namespace engine;

namespace {
/// Whole seconds without an answer after which the spinner shows, and after which it turns into the error box.
constexpr int kPatience = 5;
constexpr int kGiveUpTime = 20;

constexpr int kHttpOk = 200;
constexpr int kNoCollection = -1;

/// What a report tells of the free spins won: their count while the machine collects them, else that it does not.
int freeSpinsToReport(int freeSpinsWon)
{
    return dataCenter().free_spin_game.max != 0 ? freeSpinsWon : kNoCollection;
}
} // namespace

bool ZLSlotGame::init()
{
    if (!CoinHold::init())
        return false;
    setBackKeyEnabled(true);
    // Starts a new record in which only the star id is carried over; the other fields take the
    // defaults of GameBet.
    saveBetData({.star_id = getStarId()});
    betReady = true;
    PlatformAPI::m_pObserver = this;

    queue_ = add(make<PresentationQueue>());
    tollvane::slots::loadMachineSheet("ui/images/bigwin");
    tollvane::slots::loadMachineSheet("ui/images/bottom_bar");
    addTournamentViews();

    notifications_.observe("PAYMENT", this, &ZLSlotGame::onPayment);
    notifications_.observe("PAYMENT_FAILED", this, &ZLSlotGame::onPaymentFailed);
    return true;
}

void ZLSlotGame::onExit()
{
    CoinHold::onExit();
    queue_->clear();
    stopObservingPayments();
    notifications_.stopAll();
}

// ---- The bet ---------------------------------------------------------------------------------------------------

GameBet ZLSlotGame::loadBetData()
{
    GameBet record;
    dataCenter().getBetData(&record);
    return record;
}

void ZLSlotGame::saveBetData(const GameBet& record)
{
    dataCenter().setBetStr(&record);
}

// Loads the whole record and saves it whole, so that the other fields survive. `Field` is deduced
// from both arguments, so the value must have exactly the member's type.
template <class Field>
void ZLSlotGame::changeBetData(Field GameBet::*field, Field value)
{
    GameBet record = loadBetData();
    record.*field = value;
    saveBetData(record);
}

void ZLSlotGame::setTotalBet(int totalBet)
{
    changeBetData(&GameBet::totalBet, totalBet);
}

void ZLSlotGame::setWon(std::int64_t won)
{
    changeBetData(&GameBet::won, won);
}

void ZLSlotGame::setStarId(int stars)
{
    changeBetData(&GameBet::star_id, stars);
}

// A negative count uses up free spins without lowering the number won: from zero, adding 10 and
// then -1 leaves `freeSpin` at 9 and `freeCount` at 10.
void ZLSlotGame::addFreeSpinNum(int count)
{
    GameBet record = loadBetData();
    record.freeSpin += count;
    record.freeCount += std::max(count, 0);
    saveBetData(record);
}

void ZLSlotGame::countFreeSpinsWon(int count)
{
    changeBetData(&GameBet::freeCount, std::max(loadBetData().freeCount + count, 0));
}

// True when a spin cannot be paid for: there are no coins, fewer than the total bet, or no bet has
// been chosen.
bool ZLSlotGame::isHaveMoneySpin() const
{
    const std::int64_t coins = dataCenter().getCoin();
    return coins < 1 || coins < getTotalBet() || getBet() < 1;
}

void ZLSlotGame::chooseDefaultBet()
{
    denominations_ = dataCenter().denominations;
    const int usual = dataCenter().default_denomination;
    // A default of 0 means that none is set, and the first denomination is taken instead.
    if (usual == 0) {
        chooseDenomination(0);
    } else {
        denominationIndex_ = indexOfDenomination(usual);
        setBet(usual);
    }
}

// Used after a level-up, when the denominations are read anew. It raises the bet to the default
// but does not lower one that is already higher.
void ZLSlotGame::raiseBetToDefault()
{
    denominations_ = dataCenter().denominations;
    const int bet = std::max(getBet(), dataCenter().default_denomination);
    if (bet > getBet())
        denominationIndex_ = indexOfDenomination(bet);
    else
        denominationIndex_ = std::max(0, std::min<int>(denominationIndex_, std::ssize(denominations_) - 1));
    setBet(bet);
}

// Gives 0 for a denomination that is not in the list, the same as for the first entry.
int ZLSlotGame::indexOfDenomination(int denomination) const
{
    const auto found = std::ranges::find(denominations_, denomination);
    return found == denominations_.end() ? 0 : static_cast<int>(found - denominations_.begin());
}

// An empty list gives a bet of 0, which `isHaveMoneySpin` reports as not playable. Otherwise the
// index must lie within the list.
void ZLSlotGame::chooseDenomination(int index)
{
    denominationIndex_ = index;
    setBet(denominations_.empty() ? 0 : denominations_[index]);
}

void ZLSlotGame::setBet(int bet)
{
    changeBetData(&GameBet::bet, bet);
    updateBetShow();
}

// Gives 0 when the highest denomination is already chosen or the coins do not cover the next one;
// `menuAddBetCallback` takes that as a refusal.
int ZLSlotGame::nextDenomination() const
{
    const int next = denominationIndex_ + 1;
    return next < std::ssize(denominations_) && dataCenter().getCoin() >= denominations_[next] ? denominations_[next]
                                                                                               : 0;
}

void ZLSlotGame::menuAddBetCallback()
{
    if (!betReady || nextDenomination() == 0)
        return;
    hideTopRankView();
    chooseDenomination(denominationIndex_ + 1);
}

void ZLSlotGame::menuSubBetCallback()
{
    if (!betReady)
        return;
    hideTopRankView();
    chooseDenomination(std::max(denominationIndex_ - 1, 0));
}

void ZLSlotGame::updateTotalBet()
{
    setTotalBet(getBet() * getLineCount());
}

// ---- Control pane ----------------------------------------------------------------------------------------------

void ZLSlotGame::createControlPane()
{
    pane = add(ControlPane::create(*this));
    spinButton = pane->spinButton;
    autoSpinButton = pane->autoSpinButton;
    setCoin(dataCenter().getCoin());
    updateExpProgress();
    // Comes after the pane is made, because `setBet` shows the new total on it.
    chooseDefaultBet();
}

void ZLSlotGame::updateBetShow()
{
    updateTotalBet();
    pane->showBet(getTotalBet());
}

void ZLSlotGame::updateWinShow()
{
    pane->showWin(getWon());
}

void ZLSlotGame::setFreeSpinNumber(int count)
{
    pane->showFreeSpins(count);
}

void ZLSlotGame::setFreeSpinEnable(bool enabled)
{
    pane->setFreeSpinEnabled(enabled);
}

void ZLSlotGame::updateExpProgress()
{
    const DataCenter& player = dataCenter();
    pane->showExperience(player.level, player.experience, player.level_max_xp);
}

void ZLSlotGame::showFreeBtn()
{
    // Ends a running auto spin first; the mode set there is then replaced by that of free spins.
    hideFreeBtn();
    pane->setMode(ControlPane::Mode::kFreeSpins);
}

// Also serves to stop auto spin, so it clears the flag and the count along with the mode.
void ZLSlotGame::hideFreeBtn()
{
    pane->setMode(ControlPane::Mode::kManual);
    autoSpin = false;
    setAutoSpinsLeft(0);
}

void ZLSlotGame::enableBtns()
{
    pane->setInfoButtonsEnabled(true);
    // During auto spin the stake buttons stay off between spins, so the bet cannot change in the
    // middle of a series.
    if (!autoSpin)
        pane->setStakeButtonsEnabled(true);
}

void ZLSlotGame::disableBtns()
{
    pane->setInfoButtonsEnabled(false);
    pane->setStakeButtonsEnabled(false);
}

bool ZLSlotGame::isAtRest() const
{
    return !spinSubmitting && pane->mode() != ControlPane::Mode::kFreeSpins && spinButton->isEnabled();
}

void ZLSlotGame::menuLobbyCallback()
{
    if (!isAtRest())
        return;
    Util::stopBackMusic();
    audio::stopAllEffects();
    Util::toMain();
}

void ZLSlotGame::addTournamentViews()
{
    const int gameId = getGameID();
    const auto game = dataCenter().games.find(gameId);
    // Without a tournament for this game `topRankView_` stays null, which is why `hideTopRankView`
    // tests it.
    if (game == dataCenter().games.end() || !game->second.tour)
        return;
    topRankView_ = add(TopRankView::create(gameId), kTournamentZ);
    add(NotificationView::create(gameId), kTournamentZ);
    add(LastTournamentView::create(gameId), kTournamentZ);
}

void ZLSlotGame::hideTopRankView()
{
    if (topRankView_)
        topRankView_->hide();
}

// ---- Spin, auto spin and turbo ---------------------------------------------------------------------------------

void ZLSlotGame::menuSpinCallback()
{
    if (spinSubmitting || !betReady)
        return;
    reduceAutoSpin();
    hideTopRankView();
}

void ZLSlotGame::menuAutoSpinCallback()
{
    AutoSpinDlg* chooser = add(AutoSpinDlg::create(), kBoxZ);
    chooser->setCallback(guarded(this, &ZLSlotGame::onAutoSpinTimesSelected));
    chooser->animShow();
}

void ZLSlotGame::onAutoSpinTimesSelected(int count)
{
    pane->setMode(ControlPane::Mode::kAuto);
    autoSpin = true;
    setAutoSpinsLeft(count - 1);
    onAutoSpinSelected();
}

// Takes one spin off the series and tells whether play may go on. Outside auto spin that is true
// and nothing is counted. With 1 left, the count drops to 0, auto spin stops and the answer is
// false.
bool ZLSlotGame::reduceAutoSpin()
{
    if (!autoSpin)
        return true;
    setAutoSpinsLeft(autoSpinLeft - 1);
    if (autoSpinLeft > 0)
        return true;
    menuStopAutoSpinCallback();
    return false;
}

void ZLSlotGame::setAutoSpinsLeft(int count)
{
    autoSpinLeft = count;
    pane->showAutoSpinsLeft(count);
}

void ZLSlotGame::menuStopAutoSpinCallback()
{
    hideFreeBtn();
}

void ZLSlotGame::menuTurboCallback()
{
    turbo = !turbo;
    pane->showTurbo(turbo);
    // Switching turbo on also acts as a press of the spin button; switching it off does not.
    if (turbo)
        menuSpinCallback();
}

// ---- The report ------------------------------------------------------------------------------------------------

void ZLSlotGame::submitSpin(int gameId, int totalBet, std::int64_t creditWon)
{
    if (spinSubmitting)
        return;
    spinSubmitting = true;
    submitTime_ = Util::timeNow();

    // Read before the record's count is set to 0 below, so that the spins go into this report and
    // are not counted again in the next.
    const int freeSpinsWon = loadBetData().freeCount;
    freeTotalReported = freeSpinsWon > 0;
    changeBetData(&GameBet::freeCount, 0);

    doSubmitSpin(gameId, getBet(), totalBet, creditWon, freeSpinsToReport(freeSpinsWon));
    startUpdates();
}

// Passes on the same values as `submitSpin` but sends nothing: `keepingOnly_` turns `doSubmitSpin`
// to `Util::keepSpin`. The lock, the clock and the free spin count are left as they are.
void ZLSlotGame::keepSpin(int gameId, int totalBet, std::int64_t creditWon)
{
    if (spinSubmitting)
        return;
    // The values are those of the report, through the same override that a machine may give it.
    keepingOnly_ = true;
    doSubmitSpin(gameId, getBet(), totalBet, creditWon, freeSpinsToReport(loadBetData().freeCount));
    keepingOnly_ = false;
}

void ZLSlotGame::doSubmitSpin(int gameId, int bet, int totalBet, std::int64_t creditWon, int freeSpin)
{
    if (keepingOnly_) {
        Util::keepSpin(gameId, bet, totalBet, creditWon, freeSpin);
        return;
    }
    Util::spin2(gameId, bet, totalBet, creditWon, freeSpin, {this, &ZLSlotGame::onSpinSubmitedNext});
}

// Takes at most one step a call. Up to 5 seconds it closes a box that is still open, from the 6th
// it shows the spinner, and from the 21st it turns the spinner into the error box.
void ZLSlotGame::update(float)
{
    const int elapsed = Util::timeNow() - submitTime_;
    const bool waiting = waitingBox_ && waitingBox_->isVisible();
    if (elapsed <= kPatience) {
        if (waiting)
            waitingBox_->close();
    } else if (!waiting) {
        if (!waitingBox_)
            waitingBox_ = add(ZLWaitingDialog::create(), kBoxZ);
        waitingBox_->showWait();
    } else if (elapsed > kGiveUpTime && !waitingBox_->isShowError()) {
        waitingBox_->showNetError();
    }
}

void ZLSlotGame::onSpinSubmitedNext(const HttpResponse& response)
{
    if (doOnSpinSubmited(response))
        onSpinSubmited();
    else
        onSpinSubmitFailed();
}

bool ZLSlotGame::doOnSpinSubmited(const HttpResponse& response)
{
    // Stopped first, so that `update` cannot open or change the waiting box once the answer is
    // here.
    stopUpdates();
    if (response.code != kHttpOk) {
        ZLWaitingDialog::showNetErrorOn(this, kBoxZ);
        // Both failures return with `spinSubmitting` still set, so `menuSpinCallback` goes on
        // ignoring presses; only `acceptReport` clears it here.
        return false;
    }
    if (!Util::updateForSpin(response.body)) {
        ZLWaitingDialog::showNetErrorOn(this, kBoxZ)
            ->setContent("Invalid Spin data. Please retry later!", ZLWaitingOkStatus::Quit);
        PlatformAPI::logError(Util::getInstance()->prevSpinContent + "||" + response.tag + "||" + response.body);
        return false;
    }
    acceptReport();
    return true;
}

void ZLSlotGame::acceptReport()
{
    if (dataCenter().level_up) {
        // Done at once, while the level-up display is queued to wait its turn and stays until the
        // player continues.
        raiseBetToDefault();
        addExecuteFunc(
            ZLCallFunc::create(ZLCallFunc::kLevelUp, ZLCallFunc::kUntilContinued, this, &ZLSlotGame::showLevelUp));
        animinCoin(false);
    }
    spinSubmitting = false;
    // Fine only because the updates have stopped: `update` would read a start of 0 as a wait far
    // beyond `kGiveUpTime`.
    submitTime_ = 0;
    // The report went to disk before it left; settled, it leaves the disk too, so that the next start does not send
    // it again.
    dataCenter().saveData();
    ifNoAndExecute();
    if (waitingBox_ && waitingBox_->isVisible())
        waitingBox_->close();
    updateExpProgress();
}

// ---- The shop --------------------------------------------------------------------------------------------------

void ZLSlotGame::showBuy()
{
    // Made on first use and kept, so the payment handlers have to allow for a shop that was never
    // opened.
    if (!shop_)
        shop_ = add(ZLPayDialog::create(), kBoxZ);
    shop_->animShow();
    hideTopRankView();
}

void ZLSlotGame::onPayment()
{
    onGooglePayFinish(dataCenter().getCoin(), dataCenter().tickets);
}

// The amounts passed in are not used. The number of flying coins is fixed and says nothing about
// how many were bought.
void ZLSlotGame::onGooglePayFinish(std::int64_t, std::int64_t)
{
    constexpr int kPurchaseCoins = 20;
    if (shop_)
        shop_->closeWaiting();
    // The qualified call runs CoinHold's own version, whatever a derived class overrides.
    CoinHold::animinCoin(false);
    flyCoins(kPurchaseCoins);
}

// Only ends the shop's waiting state; the shop itself is left open and the coins are not touched.
void ZLSlotGame::onPayFail()
{
    if (shop_)
        shop_->closeWaiting();
}
