#pragma once

#include "bingo/SocialBingoBase.h"
#include "core/Singleton.h"

#include <functional>
#include <string>

/// Sends the store's purchases of power-ups, and settles them whether or not the store that made one still shows: a
/// purchase whose answer is lost goes again with its key until an answer comes, and the coins and power-ups that the
/// game shows are then taken from that answer. It lasts for as long as the game runs.
class BingoStorePurchases : public Singleton<BingoStorePurchases>, public SocialBingoBase {
public:
    /// Is told the whole answer of each purchase, after the wallet has taken it.
    using Listener = std::function<void(const std::string& answer)>;

    void buy(const std::string& itemId) { actBuyPowerUp(itemId); }
    /// The store that shows now; it replaces the one before.
    void listen(Listener listener) { listener_ = std::move(listener); }

private:
    void onBuyItemSuccess(const std::string& answer) override;

    Listener listener_;
};
