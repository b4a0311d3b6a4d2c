#pragma once

#include "bingo/BingoRequests.h"
#include "bingo/SocialBingoBase.h"
#include "core/Singleton.h"

#include <functional>
#include <map>
#include <set>
#include <string>

/// Sends the store's purchases of power-ups, and settles them whether or not the store that made one still shows: a
/// purchase whose answer is lost goes again with its key until an answer comes, and the coins and power-ups that the
/// game shows are then taken from that answer. A purchase of cards whose shop was left before its answer came, and any
/// purchase or use of power-ups that its screen no longer sends again, go on here in the same way. Each is on disk
/// before it goes out and until an answer settles it, so a game closed in between sends it again after its next
/// sign-in. It lasts for as long as the game runs.
class BingoStorePurchases : public Singleton<BingoStorePurchases>, public SocialBingoBase {
public:
    /// Is told the whole answer of each purchase, after the wallet has taken it.
    using Listener = std::function<void(const std::string& answer)>;

    void buy(const std::string& itemId);
    /// Sends again, with its key, a request whose screen has given it up. A purchase of cards stays unsettled, so the
    /// next tap in that room's shop still brings the cards that it paid for.
    void goOnWith(const BingoBaseAPI& request);
    /// Once signed in: sends again the player's requests that no answer settled before the game was closed.
    void sendKept();
    /// The store that shows now; it replaces the one before.
    void listen(Listener listener) { listener_ = std::move(listener); }

private:
    void carryOn(BingoBaseAPI* request);
    void onSettled(const BingoBaseAPI& request) override;
    /// It goes on for as long as the game runs: a server out of reach is asked less and less often.
    float longestResendDelay() const override { return 32; }
    void keep() const;

    void onBuyItemSuccess(const std::string& answer) override;
    void onBuyCard(const std::string& answer) override;
    void onUsePowerUP(const std::string& answer) override;
    void onBuyItemInGameSuccess(const std::string& answer) override;

    Listener listener_;
    std::map<std::string, KeptBingoRequest> kept_ = readKept(); ///< by key
    std::set<std::string> onTheirWay_;                          ///< the keys sent by this run of the game
    static std::map<std::string, KeptBingoRequest> readKept();
};
