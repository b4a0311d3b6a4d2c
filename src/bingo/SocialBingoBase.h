#pragma once

#include "net/SocialSlotsNetworkFrame.h"

#include <map>
#include <string>
#include <vector>

struct DaubAPI;

/// Mixed into every screen that talks to the bingo server. It sends the requests, sends again those that time out, and
/// turns each outcome into a call of one handler; a screen overrides the handlers that it needs.
class SocialBingoBase : public SocialSlotsNetworkFrame {
public:
    void getStatus();
    void actBuyCard(int count);
    void actDaub(int cardId, int number, bool duringCountDown);
    void actBingo(int cardId);
    void actUsePowerUP();
    void actGetStoreInfo();
    void actBuyPowerUp(const std::string& itemId);
    void actBuyPowerUpInGame(const std::string& itemId);
    void actGetRoomBaseInfo();
    void actSyncAccount();

protected:
    // A text is the whole answer, for its parser; it may be a refusal.
    virtual void onUsePowerUP(const std::string& /*answer*/) {}
    virtual void onUsePowerUPFailed() {}
    virtual void onBuyCard(const std::string& /*answer*/) {}
    virtual void onBuyCardFailed() {}
    virtual void onStatus(const std::string& /*answer*/) {}
    virtual void onStatusFailed() {}
    virtual void onBingo(bool /*good*/, int /*cardId*/) {}
    /// The claim for that card was lost on its way, there or back, so it may or may not have been judged.
    virtual void onBingoFailed(int /*cardId*/) {}
    /// The server has refused the claim for that card without judging it.
    virtual void onBingoRefused(int /*cardId*/) {}
    virtual void onDaub(const std::string& /*answer*/) {}
    virtual void onSyncAccount(const std::string& /*answer*/) {}
    virtual void onGetStoreInfo(const std::string& /*answer*/) {}
    virtual void onGetStoreInfoFailed() {}
    virtual void onBuyItemSuccess(const std::string& /*answer*/) {}
    /// No whole answer came, so the purchase may or may not have gone through. It is the one request that is not sent
    /// again after a time-out, as the server could not tell the repeat from a second purchase.
    virtual void onBuyItemFailed() {}
    virtual void onBuyItemInGameSuccess(const std::string& /*answer*/) {}
    virtual void onBuyItemInGameFailed() {}

private:
    struct Route;
    static const Route* routeOf(const SocialSlotsRequest& request);

    void dealAPIFinished(SocialSlotsRequest* request) override;
    void dealAPIFailed(SocialSlotsRequest* request) override;
    void confirm(const DaubAPI& daub);

    /// By card id: the numbers daubed that no answer has confirmed. A claim carries them, in case a daub was lost.
    std::map<int, std::vector<int>> pendingNumbers;
};
