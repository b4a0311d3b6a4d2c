#pragma once

#include "engine/Notifications.h"
#include "net/SocialSlotsNetworkFrame.h"
#include "rooms/contest/ContestState.h"
#include "rooms/contest/WowWheel.h"

#include <array>

class ContestStatusAPI;
class ZLPayDialog;

namespace engine {
class Label;
class MenuItem;
} // namespace engine

/// The base of the battle and of the race: a machine of three item wheels with its five buttons, its winning lines and
/// its coin store, the status poll, and the watchdog over a spin. A game builds its screen from these pieces and shows
/// what the statuses tell of the other players.
class ContestRound : public engine::Layer, public SocialSlotsNetworkFrame {
public:
    void onExit() override;

    virtual void spinAction();
    void maxBetAction();
    void addBetAction() { chooseBet(betIndex + 1); }
    void reduceBetAction() { chooseBet(betIndex - 1); }
    void showBuyChipDlg();

protected:
    using Wheels = std::array<WowWheel*, ContestSpin::kWheels>;

    /// Where the buttons and figures go. The buttons' frames are `prefix` followed by "spin.png", "spin_dark.png" and
    /// so on.
    struct Controls {
        std::string prefix;
        engine::Vec2 spin, maxBet, addBet, reduceBet, addCoins;
        engine::Vec2 bet, coins, win;
        engine::Color textColor;
    };

    // ---- What a game adds ----

    virtual ContestState& state() const = 0;
    virtual SocialSlotsRequest* createStatusRequest() = 0;
    virtual SocialSlotsRequest* createSpinRequest(int bet) = 0;
    /// It is for the game to poll again.
    virtual void onStatus(ContestStatusAPI& status) = 0;
    virtual void back2SlotsScene() = 0;
    /// The light over a winning symbol. `tint` is drawn anew for each line.
    virtual engine::Sprite* createHighlight(const std::string& symbol, engine::Color tint) const = 0;

    // ---- The pieces ----

    /// Also makes the node for dialogs, and begins to listen for purchases.
    void initRound(std::vector<int> betsOnOffer);
    /// Frames for the ids 60 to 68, from a pattern that is filled with 0 to 8.
    static WowWheel::Symbols symbolsNamed(const char* pattern);
    Wheels addWheels(engine::Node* area, engine::Size size, const WowWheel::Symbols& symbols, float firstX, float step);
    void addControls(engine::Node* area, const Controls& controls);
    void setCommandEnable(bool enabled);
    void showCoins();

    void onStatusUpdate();
    void updateStatus(float milliseconds);
    void pollLater() { updateStatus(static_cast<float>(state().room.statffreq)); }

    /// Keeps the status' last spin, and stops the wheels on it if it is a new one of theirs.
    void takeSpin(ContestStatusAPI& status);
    virtual void onColumnStoped(int index);
    /// The more times `win` holds `bet`, the more coins bounce out and fly to the jackpot.
    virtual void dropCoins(std::int64_t bet, std::int64_t win);
    void closeSpinMonitor() { unschedule(&ContestRound::_spinMoniter); }
    void stopShowWinLines() { unschedule(&ContestRound::showWinLines); }

    void dealAPIFinished(SocialSlotsRequest* request) override;
    void dealAPIFailed(SocialSlotsRequest* request) override;

    Wheels wheels{};                  ///< the ones in play
    engine::Node* winLines = nullptr; ///< lies over them, in the window's coordinates
    engine::Node* jackpot = nullptr;
    bool stopped = false; ///< no polls while the watchdog's dialog shows
    bool ended = false;

private:
    int bet() const { return entryAt(bets_, betIndex); }
    std::int64_t stake() const { return std::int64_t{bet()} * kRoundLineCount; }
    /// Wraps round at both ends.
    void chooseBet(int index);
    void spin();
    /// The spin of `spinKey_`, first or again.
    void sendSpin();

    void startShowWinLines();
    void showWinLines();
    void showWinCell(int column, int row, const combination& line, engine::Color tint);

    void startSpinMonitor();
    void _spinMoniter();
    /// From the first poll on, a server that answers none for as long as a spin may wait is given up on as well.
    void watchStatuses();
    void _statusMoniter();
    /// Stops the polls and offers to retry or to leave.
    void showConnectionLost();
    void showErrorDlg(const std::string& text, std::function<void()> onRetry);
    /// Polls again, and sends again a spin whose result has not come.
    void retry();
    static void back2LobbyScene();

    void onPayment();
    void onPaymentFailed();

    std::vector<int> bets_;
    int betIndex = 0;
    bool spinning = false;
    bool resultAwaited_ = false; ///< a spin has been sent, and no status has brought its result yet
    std::string spinKey_;        ///< of the last spin, made when the player tapped (`requestKey`)
    int spinStart = 0;
    bool watchingStatuses_ = false;
    int heardAt_ = 0; ///< when a status was last answered, or polling began
    ContestSpin spinData;
    int lineIndex = 0;

    std::vector<engine::MenuItem*> buttons_;
    engine::Label* betLabel_ = nullptr;
    engine::Label* coinsLabel_ = nullptr;
    engine::Label* winLabel_ = nullptr;
    engine::Node* popups_ = nullptr;
    ZLPayDialog* payDialog = nullptr;
    engine::NotificationObserver observer_;
};
