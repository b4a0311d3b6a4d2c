#pragma once

#include "bingo/BingoDialog.h"
#include "bingo/BingoParsers.h"
#include "bingo/BingoRecords.h"
#include "bingo/SocialBingoBase.h"

namespace bingo {
class LoadingPanel;
}
namespace engine {
class Label;
}

/// The store, which sells packs of power-ups for coins and counts those that the player owns. When the coins are short
/// it closes and runs the call-back, for its owner to offer the coin shop. Its purchases are made by
/// `BingoStorePurchases`, so that one goes on when the store is closed before its answer has come.
class BingoStoreDialog : public BingoDialog, public SocialBingoBase {
public:
    static BingoStoreDialog* create(const BingoTheme& theme, Callback onNoMoney);
    BingoStoreDialog(const BingoTheme& theme, Callback onNoMoney);

    /// What the counters show, one for each of `kOwnedPowerups`, once the store has told them; none before.
    std::optional<std::vector<int>> countsShown() const;

private:
    struct BuyButton {
        engine::MenuItem* item;
        engine::Label* price;
    };

    struct Counter {
        engine::Label* label;
        int shown = 0;

        void show(int count);
    };

    void addBuyButton(int index);
    void setWaiting(bool waiting);
    void onBuyAction(int index);
    void onCloseAction();
    void flyToCounter(int kind, std::int64_t count);
    /// Flies what each counter has gained to it, and shows the new counts.
    void showGains(const PowerupCounts& owned);

    void onGetStoreInfo(const std::string& answer) override;
    void onGetStoreInfoFailed() override;
    /// The answer to a purchase, which the wallet has already taken.
    void showPurchase(const std::string& answer);

    Callback onNoMoney_;
    std::vector<BuyButton> buyButtons_;
    std::vector<Counter> counters_; ///< one for each of `kOwnedPowerups`
    bool counted_ = false;
    std::vector<BingoItemOnSale> itemsOnSale_;
    bingo::LoadingPanel* loadingPanel_;
    int pressedButton_ = 0;
};
