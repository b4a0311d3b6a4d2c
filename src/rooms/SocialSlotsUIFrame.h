#pragma once

#include "engine/Notifications.h"
#include "net/SocialSlotsNetworkFrame.h"
#include "rooms/ChatLayer.h"
#include "rooms/EmojLayer.h"
#include "rooms/MenuPanelLayer.h"
#include "rooms/PersonsLayer.h"

class SocialSlotsStatusAPI;
class ZLPayDialog;

/// The base layer of the three slot rooms, which a `centredScene` owns. It looks after the control panel, the seats,
/// chat and emoji, the shop, the idle warning, the spin watchdog, errors, rejoining and leaving. A game adds its reels,
/// its bet and its own news, and calls the base first from each handler that it overrides.
class SocialSlotsUIFrame : public engine::Layer,
                           public ChatLayerDelegate,
                           public SocialSlotsNetworkFrame,
                           public MenuPanelLayerDelegate,
                           public EmojLayerDelegate,
                           public MPersonsLayerObserver {
public:
    bool init() override;
    void onExit() override;

    void onUserClick(const PlayerId& uid) override;
    void onTapEmojType(int emojiId) override;
    void onTapPaytable() override {}
    void onTapIncBet() override {}
    void onTapDecBet() override {}
    void onTapChat() override;
    void onTapEmoji() override;
    /// Ends every poll, timer and request of the scene, gives up the seat and deletes the shared room state.
    void onTapLobby() override;
    void onTapBuyChips() override;
    /// Only takes the idle warning away.
    void onTapSpin() override { closeTimeUpTips(); }
    void onChatButtonTap(const std::string& text) override;

    MenuPanelLayer* menuPanelLayer = nullptr;
    EmojLayer* emojLayer = nullptr;
    PersonsLayer* personsLayer = nullptr;

protected:
    virtual void sendReconnectCMD() = 0;
    /// The game's own status request, for `getStatus`.
    virtual SocialSlotsRequest* createStatusRequest() = 0;
    /// How long, in milliseconds, the room wants between two polls, as its last answer said.
    virtual int pollInterval() const = 0;
    /// Without `rejoin` the dialog offers only the lobby.
    virtual void showErrorDlg(const std::string& text, std::function<void()> rejoin);
    /// For a spin that the player cannot pay.
    virtual void showBuyCoinsDlg();
    /// A successful join also stops the spin watchdog. No successful answer polls again by itself.
    void dealAPIFinished(SocialSlotsRequest* request) override;
    /// A failed poll is asked again at the room's pace, unless the server has said that there is no point.
    void dealAPIFailed(SocialSlotsRequest* request) override;

    /// The panel starts out disabled.
    void createMenuPanelLayer(MenuPanelLayerDelegate* delegate);
    void createPersonsLayer();
    void createEmojLayer();

    /// Polls in so many milliseconds, in place of any poll that is pending.
    void getStatus(float milliseconds);
    void pollLater() { getStatus(static_cast<float>(pollInterval())); }

    // The panel's figures
    void showStanding(std::int64_t chips, int level, std::int64_t experience, std::int64_t levelLimit);
    /// The player record's: it took the own seat's figures from each answer, unless a newer answer had told them.
    void showOwnStanding();
    void showTotalBet(int betPerLine);

    // Players
    void initAutoManageUser();
    void initUsers(const std::vector<SocialUser>& users);
    void updateUsers(const std::vector<SocialUser>& users);
    /// What those two do to the seats, for a game that keeps its own list.
    void seatAnew(const std::vector<SocialUser>& users);
    void reseat(const std::vector<SocialUser>& before, const std::vector<SocialUser>& now);
    void _onKickMyself();

    // Trouble
    void showRejoinDlg();
    void closeErrorDlg();
    void menuReconnect();
    void showLoadingView(const std::string& text);
    void closeLoadingView();
    void showTimeUpTips();
    void closeTimeUpTips();

    // Spinning
    /// Offers to rejoin unless `closeSpinMonitor` follows within twenty seconds.
    void startSpinMonitor();
    void closeSpinMonitor();
    /// The spin request has failed, or its result has been given up on: whatever waits for its result or for its reels
    /// to land waits no more. The rejoin dialog is up by then.
    virtual void onSpinLost() {}
    /// Whole seconds since `startSpinMonitor`, and how much longer the reels must turn to have turned for two.
    int secondsSinceSpin() const;
    float reelStopDelay() const;
    /// The more times `win` holds `bet`, the more coins bounce out and fly to the panel.
    void dropCoins(std::int64_t bet, std::int64_t win);

    void showChatLayer(std::vector<Message> history, const PlayerId& ownUid);
    void refreshChatView();

    bool autoManageUser = true; ///< whether the frame seats the players of each answer itself

private:
    void takeStatus(SocialSlotsStatusAPI& status);
    void checkSpinMonitor();
    void openShop();
    void onPayment();
    void onPaymentFailed();

    ZLPayDialog* payDialog = nullptr;
    int spinStartTime = 0;
    engine::NotificationObserver observer_;
};
