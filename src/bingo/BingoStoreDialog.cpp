#include "bingo/BingoStoreDialog.h"

#include "bingo/BingoParsers.h"
#include "bingo/BingoWidgets.h"
#include "core/DataCenter.h"
#include "core/HotSoundUtil.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Notifications.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

constexpr int kBuyButtons = 4;
constexpr float kAskAgainDelay = 1;
constexpr float kButtonStep = 176;
constexpr float kCounterStep = 120;
/// However many the server says were gained.
constexpr std::int64_t kMostFlights = 100;
constexpr std::int64_t kMostOwned = std::numeric_limits<int>::max();

} // namespace

BingoStoreDialog* BingoStoreDialog::create(const BingoTheme& theme, Callback onNoMoney)
{
    return make<BingoStoreDialog>(theme, std::move(onNoMoney));
}

BingoStoreDialog::BingoStoreDialog(const BingoTheme& theme, Callback onNoMoney)
    : BingoDialog(theme, "bingo_*_storedlg_bg.png"), onNoMoney_(std::move(onNoMoney))
{
    bingo::addButton(buttons, theme.file("*_bingo_buy_prop_close.png"), theme.store.close,
                     {this, &BingoStoreDialog::onCloseAction});
    for (int i = 0; i < kBuyButtons; ++i)
        addBuyButton(i);
    for (int i = 0; i < std::ssize(kOwnedPowerups); ++i) {
        const Vec2 position = theme.store.firstCount + Vec2(kCounterStep * i, 0);
        counters_.push_back({ui::addLabel(background, "--", bingo::plain(20, kBingoInk), position)});
    }
    loadingPanel_ = background->addAt(bingo::LoadingPanel::create(theme), background->middle());

    setWaiting(true);
    actGetStoreInfo();
}

void BingoStoreDialog::addBuyButton(int index)
{
    auto* item =
        bingo::addButton(buttons, theme.file("bingo_*_storedlg_btn.png"),
                         theme.store.firstButton + Vec2(kButtonStep * index, 0), [this, index] { onBuyAction(index); });
    buyButtons_.push_back({item, ui::addCaption(item, "--", bingo::plain(26), {14, 0})});
}

void BingoStoreDialog::Counter::show(int count)
{
    shown = count;
    label->setText(std::to_string(count));
}

void BingoStoreDialog::setWaiting(bool waiting)
{
    for (const BuyButton& button : buyButtons_)
        button.item->setEnabled(!waiting);
    if (waiting)
        loadingPanel_->start(0.01f);
    else
        loadingPanel_->stop();
}

void BingoStoreDialog::onGetStoreInfo(const std::string& answer)
{
    setWaiting(false);
    const auto* store = parsed<EgyptStoreParser>(answer);
    if (std::exchange(purchaseInDoubt_, false)) {
        settlePurchaseInDoubt(*store);
        return;
    }
    itemsOnSale_ = store->itemsOnSale;
    for (int i = 0; i < std::min<int>(kBuyButtons, std::ssize(itemsOnSale_)); ++i)
        buyButtons_[i].price->setText(Util::formatChipsInteger(itemsOnSale_[i].price));
    for (int i = 0; i < std::ssize(counters_); ++i)
        counters_[i].show(store->owned[i].value_or(0));
}

void BingoStoreDialog::onGetStoreInfoFailed()
{
    if (purchaseInDoubt_)
        run(sequence(delay(kAskAgainDelay), call(this, &BingoStoreDialog::askWhatIsOwned)));
    else
        loadingPanel_->stop();
}

void BingoStoreDialog::onBuyAction(int index)
{
    HotSoundUtil::click();
    if (index >= std::ssize(itemsOnSale_))
        return;
    if (dataCenter().getCoin() < itemsOnSale_[index].price) {
        finish(onNoMoney_);
        return;
    }
    pressedButton_ = index;
    coinsBeforePurchase_ = dataCenter().getCoin();
    actBuyPowerUp(itemsOnSale_[index].id);
    setWaiting(true);
}

void BingoStoreDialog::onBuyItemSuccess(const std::string& answer)
{
    setWaiting(false);
    const auto* purchase = parsed<EgyptBuyItemParser>(answer);
    if (purchase->refused)
        return;
    purchase->totals.apply();
    showGains(purchase->owned);
    postNotification("ACCOUNT_CHANGED");
}

/// The store says only what the player owns. If that has grown, the purchase went through and cost the price that the
/// button showed, and the power-ups owned are those of the store's counters. Coins that have moved since the purchase
/// went out have come from an answer of the server, which has the last word on them.
void BingoStoreDialog::settlePurchaseInDoubt(const EgyptStoreParser& store)
{
    if (store.refused)
        return;
    std::int64_t owned = 0;
    bool hasGrown = false;
    for (int i = 0; i < std::ssize(counters_); ++i) {
        const int count = store.owned[i].value_or(counters_[i].shown);
        owned += count;
        hasGrown |= count > counters_[i].shown;
    }
    if (hasGrown) {
        if (dataCenter().getCoin() == coinsBeforePurchase_)
            dataCenter().setCoin(coinsBeforePurchase_ - itemsOnSale_[pressedButton_].price);
        bingoData().powerupCount = static_cast<int>(std::clamp<std::int64_t>(owned, 0, kMostOwned));
    }
    showGains(store.owned);
    if (hasGrown)
        postNotification("ACCOUNT_CHANGED");
}

void BingoStoreDialog::showGains(const PowerupCounts& owned)
{
    for (int i = 0; i < std::ssize(counters_); ++i) {
        const int count = owned[i].value_or(counters_[i].shown);
        flyToCounter(i, std::int64_t{count} - counters_[i].shown);
        counters_[i].show(count);
    }
}

void BingoStoreDialog::onBuyItemFailed()
{
    purchaseInDoubt_ = true;
    askWhatIsOwned();
}

void BingoStoreDialog::flyToCounter(int kind, std::int64_t count)
{
    const Vec2 from = buyButtons_[pressedButton_].item->position() + Vec2(0, 180);
    const Vec2 to = counters_[kind].label->position() - Vec2(50, 0);
    for (int i = 0; i < std::min(count, kMostFlights); ++i) {
        auto* picture = ui::addPicture(background, theme.named(kOwnedPowerups[kind].picture), from);
        picture->setScale(0.5f);
        picture->run(sequence(delay(0.1f * i), moveTo(0.2f, to), fadeOut(0.2f), removeSelf()));
    }
}

void BingoStoreDialog::onCloseAction()
{
    HotSoundUtil::click();
    dismissAndRemove();
}
