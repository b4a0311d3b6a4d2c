#pragma once

#include "core/PlatformAPI.h"
#include "core/PlayerRecords.h"
#include "engine/Notifications.h"
#include "slots/PresentationQueue.h"
#include "ui/CoinHold.h"

namespace engine {
struct HttpResponse;
class MenuItem;
class Sprite;
} // namespace engine

class BigWinPopup;
class ControlPane;
class LevelUpPopup;
class PaytablePopup;
class TopRankView;
class ZLPayDialog;
class ZLWaitingDialog;

/// What a machine is showing. Spins and bet changes are accepted only while it is idle.
enum class SlotState {
    kIdle = 0,
    kStarting = 1, ///< the reels have started
    kCascading = 2,
    kSpinning = 5, ///< the outcome has been drawn
    kFreeSummary = 6,
    kFreeEntry = 7,
    kBigWin = 8,
    kLevelUp = 9,
    kQueued = 10, ///< popups are waiting their turn
};

/// The scene that every single-player machine derives from. It holds the bet, the control pane, auto spin, the report
/// of a spin to the server, and the queue that presents big wins and level-ups; reels and rules are the subclass's.
/// A machine that draws its own outcomes builds on `SlotMachine` rather than directly on this.
class ZLSlotGame : public CoinHold, public MPaymentObserver {
public:
    /// The way back to the lobby lies above all that a machine adds without a z order, its marks of a win among them;
    /// popups lie above the veil, and both above the way back. Boxes that the player must answer also cover the
    /// tournament views.
    enum ZOrder { kLobbyButtonZ = 1, kVeilZ = 2, kPopupZ = 3, kTournamentZ = 10, kBoxZ = 11 };

    /// A machine's own `init` calls this first, and `createControlPane` once it has laid out its reels.
    bool init() override;
    void onExit() override;
    /// The watchdog of a pending report.
    void update(float seconds) override;

    virtual int getGameID() const = 0;
    virtual int getLineCount() const = 0;

    // ---- The buttons of the control pane ---------------------------------------------------------------------------

    /// Counts an auto spin down. A machine's override calls this and then starts its spin.
    virtual void menuSpinCallback();
    virtual void menuAutoSpinCallback();
    virtual void menuStopAutoSpinCallback();
    virtual void menuTurboCallback();
    virtual void menuAddBetCallback();
    virtual void menuSubBetCallback();
    virtual void menuPaytableCallback();
    virtual void menuLobbyCallback();
    void menuBuyCallback() { showBuy(); }

    // ---- The bet record, which `DataCenter` keeps sealed -----------------------------------------------------------

    int getBet() const { return loadBetData().bet; }
    int getTotalBet() const { return loadBetData().totalBet; }
    std::int64_t getWon() const { return loadBetData().won; }
    int getFreeSpinNum() const { return loadBetData().freeSpin; }
    int getStarId() const { return loadBetData().star_id; }
    void setTotalBet(int totalBet);
    void setWon(std::int64_t won);
    void addWon(std::int64_t won) { setWon(getWon() + won); }
    /// A positive number also counts as free spins won, for the next report.
    void addFreeSpinNum(int count);
    /// Changes the free spins won that the next report names, not the spins left; never below none.
    void countFreeSpinsWon(int count);
    void setStarId(int stars);

    /// True when the spin can NOT be paid.
    bool isHaveMoneySpin() const;

    // ---- Coins -----------------------------------------------------------------------------------------------------

    void setCoin(std::int64_t coins) override;
    /// Counts the label to the player's coins; with `fly`, a gain also sends coins flying into it.
    void animinCoin(bool fly) override;
    void onGooglePayFinish(std::int64_t coins, std::int64_t tickets) override;
    void onPayFail() override;

protected:
    // ---- Control pane ----------------------------------------------------------------------------------------------

    /// Adds the pane and chooses the default bet.
    void createControlPane();
    /// Stores the total bet: the bet times the number of lines, unless overridden.
    virtual void updateTotalBet();
    virtual void updateBetShow();
    void updateWinShow();
    void updateFreeShow() { setFreeSpinNumber(getFreeSpinNum()); }
    /// Changes the counter only, not the record.
    void setFreeSpinNumber(int count);
    void setFreeSpinEnable(bool enabled);
    void updateExpProgress();

    /// These switch the pane to free spins and back. Both end auto spin.
    void showFreeBtn();
    void hideFreeBtn();
    /// All but the spin buttons. During auto spin the bet and lobby buttons are not enabled.
    void enableBtns();
    void disableBtns();

    /// The denomination that the plus button would choose; 0 when there is none or the player cannot afford it.
    int nextDenomination() const;

    void showBuy();
    void hideTopRankView();

    // ---- Auto spin -------------------------------------------------------------------------------------------------

    /// Where the machine starts the first of its auto spins.
    virtual void onAutoSpinSelected() {}
    /// Counts one auto spin down. False when that has ended auto spin.
    bool reduceAutoSpin();

    // ---- The report ------------------------------------------------------------------------------------------------

    /// Reports a spin, unless a report is pending. After a failure it stays pending for the rest of the scene's life.
    virtual void submitSpin(int gameId, int totalBet, std::int64_t creditWon);
    virtual void doSubmitSpin(int gameId, int bet, int totalBet, std::int64_t creditWon, int freeSpin);
    /// Keeps on disk, unsent, the report that `submitSpin` would make now, unless a report is pending. A machine that
    /// shows the wins of a spin before it reports them calls this as each shows, so that the next start pays what the
    /// player has seen, however the game ends before the report.
    void keepSpin(int gameId, int totalBet, std::int64_t creditWon);
    /// The server has accepted the report, and the player record holds its totals.
    virtual void onSpinSubmited() {}
    /// The error box is already showing.
    virtual void onSpinSubmitFailed() {}

    // ---- Presentation ----------------------------------------------------------------------------------------------

    void addExecuteFunc(ZLCallFunc step) { queue_->push(std::move(step)); }
    void popAndExecute() { queue_->popAndExecute(); }
    /// Starts the queue, unless it runs or a report is pending.
    void ifNoAndExecute();
    bool isInExecuted() const { return queue_->isRunning(); }
    /// A step that only pauses.
    virtual void nop() {}

    /// Goes back to idle if the state is still this one.
    void leaveState(SlotState state);

    /// Counts up to `bigWinAmount`.
    virtual void showBigWin();
    virtual void showBigMoney();
    virtual void unsetBigwin() { leaveState(SlotState::kBigWin); }

    virtual void showLevelUp();
    virtual void closeLevelup();
    /// Also continues the queue.
    virtual void unsetLevelup();

    template <class Popup>
    Popup* addPopup(Popup* popup)
    {
        return add(popup, kPopupZ);
    }

    /// The dark veil behind popups, which is created when it is first needed. It fades in and out in a second.
    virtual void addBlackBack();
    void showBlackBack();
    void hideBlackBack();
    void showHideBlackBack(float seconds);

    SlotState slotState = SlotState::kIdle;
    bool betReady = false;
    bool spinSubmitting = false;
    bool keepingOnly_ = false;      ///< `doSubmitSpin` keeps the report without sending it
    bool freeTotalReported = false; ///< the last report carried free spins won
    bool autoSpin = false;
    int autoSpinLeft = 0;
    bool turbo = false;
    std::int64_t bigWinAmount = 0;
    std::vector<std::string> paytablePages; ///< paths; filled before the pay table first opens

    ControlPane* pane = nullptr;
    engine::MenuItem* spinButton = nullptr;
    engine::MenuItem* autoSpinButton = nullptr;
    engine::Node* mainLayer = nullptr; ///< the machine's base-game layer
    engine::Node* winLayer = nullptr;  ///< the machine's window-sized layer for what marks a win

private:
    void addTournamentViews();
    static GameBet loadBetData();
    static void saveBetData(const GameBet& record);
    template <class Field>
    static void changeBetData(Field GameBet::*field, Field value);

    void chooseDefaultBet();
    void raiseBetToDefault();
    void chooseDenomination(int index);
    void setBet(int bet);
    int indexOfDenomination(int denomination) const;

    void onAutoSpinTimesSelected(int count);
    void setAutoSpinsLeft(int count);
    bool isAtRest() const;

    void onSpinSubmitedNext(const engine::HttpResponse& response);
    bool doOnSpinSubmited(const engine::HttpResponse& response);
    void acceptReport();

    void onPayment();
    void onPaymentFailed() { onPayFail(); }
    void flyCoins(int count);

    std::vector<int> denominations_;
    int denominationIndex_ = 0;
    int submitTime_ = 0;

    PresentationQueue* queue_ = nullptr;
    engine::Sprite* veil_ = nullptr;
    engine::Node* coinFlyLayer_ = nullptr;
    BigWinPopup* bigWinPopup_ = nullptr;
    LevelUpPopup* levelUpPopup_ = nullptr;
    PaytablePopup* paytablePopup_ = nullptr;
    TopRankView* topRankView_ = nullptr; ///< only on a tournament machine
    ZLPayDialog* shop_ = nullptr;
    ZLWaitingDialog* waitingBox_ = nullptr;
    engine::NotificationObserver notifications_;
};
