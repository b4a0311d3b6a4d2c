#pragma once

#include "engine/Object.h"
#include "engine/Scheduler.h"
#include "net/SocialSlotsNetworkFrame.h"

#include <map>
#include <string>
#include <vector>

struct DaubAPI;
class BingoBaseAPI;

/// Mixed into every screen that talks to the bingo server. It sends the requests, sends again those that time out, and
/// turns each outcome into a call of one handler; a screen overrides the handlers that it needs.
///
/// A request that moves money or stock (cards, daubs, claims, power-ups and packs) carries a key, and whatever became
/// of it, it is sent again with that key until an answer comes, for as long as the screen awaits answers: the server
/// answers a repeat as it answered the first. Its failure handler is never called, and what the screen shows waits for
/// that answer.
class SocialBingoBase : public SocialSlotsNetworkFrame {
public:
    /// The server's code for a player who has no seat in the room: the round is over for them, a restart of the
    /// server having ended it, say.
    static constexpr int kNoSeat = 3101;

    SocialBingoBase();
    ~SocialBingoBase() override;

    void getStatus();
    /// `key` is the purchase's (`requestKey`), kept by the shop until an answer settles it; `sentBefore` when a request
    /// with that key went out before.
    void actBuyCard(int count, const std::string& key, bool sentBefore = false);
    void actDaub(int cardId, int number, bool duringCountDown);
    void actBingo(int cardId);
    /// `cardId` is any card of the round in play: the server refuses a use or a pack of a round that has passed.
    void actUsePowerUP(int cardId);
    void actGetStoreInfo();
    void actBuyPowerUp(const std::string& itemId);
    void actBuyPowerUpInGame(const std::string& itemId, int cardId);
    void actGetRoomBaseInfo();
    void actSyncAccount();

protected:
    /// Cancels the requests on their way and those that wait to be sent again: the screen is left, and an answer must
    /// not reach it. A purchase or a use among them goes on without the screen (`handOver`).
    void cancelEverySending();
    /// The same, handing nothing over: what the requests asked has been answered already.
    void dropEverySending();

    /// An answer has settled a request that moves money or stock, before its handler hears of it: an answer, a refusal
    /// that the server keeps as the request's outcome, so that no copy of it will ever be served, or one that tells
    /// that the seat of the request's round has gone. A refusal of one copy alone, which follows an earlier copy,
    /// settles nothing, for the earlier one may still be served: the request goes again with its key, as after a lost
    /// answer, and its handler hears nothing.
    virtual void onSettled(const BingoBaseAPI& /*request*/) {}

    /// Whether an answer still matters to the screen, so that a request whose answer was lost is worth sending again.
    virtual bool awaitsAnswers() const { return true; }
    /// The longest wait before a resend: from a second, the wait doubles while nothing is answered. A screen keeps it
    /// short, for its round goes on.
    virtual float longestResendDelay() const { return 1; }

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
    virtual void onBuyItemFailed() {}
    virtual void onBuyItemInGameSuccess(const std::string& /*answer*/) {}
    virtual void onBuyItemInGameFailed() {}

private:
    struct Route;
    static const Route* routeOf(const SocialSlotsRequest& request);

    /// Of a request that carries a key.
    static bool settles(const BingoBaseAPI& answered);
    void dealAPIFinished(SocialSlotsRequest* request) override;
    void dealAPIFailed(SocialSlotsRequest* request) override;
    void confirm(const DaubAPI& daub);
    void sendAgainLater(BingoBaseAPI* request);
    void sendAgain();
    /// Gives a purchase or a use that this screen no longer sends to the game-long sender, which goes on with it until
    /// its answer comes; anything else is dropped.
    void handOver(const BingoBaseAPI& request);

    /// By card id: the numbers daubed that no answer has confirmed. A claim carries them, in case a daub was lost.
    std::map<int, std::vector<int>> pendingNumbers;

    /// What goes again at the next resend. The timer runs off stage too, and ends with its holder.
    std::vector<engine::Ref<BingoBaseAPI>> resends_;
    engine::Timer resendTimer_;
    int unansweredResends_ = 0; ///< since the last answer
};
