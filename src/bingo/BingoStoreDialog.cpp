/*
 * Shows the packs on sale with the player's power-up counts, and plays the gain when a pack is
 * bought. Opening asks for the store's data and keeps the buy buttons disabled until
 * onGetStoreInfo fills in prices and counters. A press passes the pack's id to
 * BingoStorePurchases, whose answer returns through the listener to showPurchase, and the gain is
 * the difference between the new counts and those on show.
 */
#include "bingo/BingoStoreDialog.h"

#include "bingo/BingoParsers.h"
#include "bingo/BingoStorePurchases.h"
#include "bingo/BingoWidgets.h"
#include "core/DataCenter.h"
#include "core/HotSoundUtil.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/Label.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kBuyButtons = 4;
constexpr float kButtonStep = 176;
constexpr float kCounterStep = 120;
/// However many the server says were gained.
constexpr std::int64_t kMostFlights = 100;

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
    // The listener is held by an object that outlives this dialog, so it is passed guarded and not
    // as a bare call on this.
    BingoStorePurchases::getInstance()->listen(guarded(this, &BingoStoreDialog::showPurchase));
}

// Buttons are stored in the order of the packs, so one index serves both. In the Egypt theme
// button 2 lies at x 140 + 2 * 176 = 492.
void BingoStoreDialog::addBuyButton(int index)
{
    auto* item =
        bingo::addButton(buttons, theme.file("bingo_*_storedlg_btn.png"),
                         theme.store.firstButton + Vec2(kButtonStep * index, 0), [this, index] { onBuyAction(index); });
    buyButtons_.push_back({item, ui::addCaption(item, "--", bingo::plain(26), {14, 0})});
}

void BingoStoreDialog::Counter::show(int count)
{
    // The number is kept beside its text because showGains subtracts it from the next count.
    shown = count;
    label->setText(std::to_string(count));
}

void BingoStoreDialog::setWaiting(bool waiting)
{
    // The close button is not in this list, so the store can be closed while it waits.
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
    itemsOnSale_ = store->itemsOnSale;
    // With three packs the fourth button keeps its "--"; with six the last two have no button.
    for (int i = 0; i < std::min<int>(kBuyButtons, std::ssize(itemsOnSale_)); ++i)
        buyButtons_[i].price->setText(Util::formatChipsInteger(itemsOnSale_[i].price));
    for (int i = 0; i < std::ssize(counters_); ++i)
        counters_[i].show(store->owned[i].value_or(0));
    counted_ = true;
}

std::optional<std::vector<int>> BingoStoreDialog::countsShown() const
{
    if (!counted_)
        return std::nullopt;
    std::vector<int> counts;
    std::ranges::transform(counters_, std::back_inserter(counts), &Counter::shown);
    return counts;
}

void BingoStoreDialog::onGetStoreInfoFailed()
{
    // The buy buttons stay disabled, since no packs or prices have arrived.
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
    // Remembered for flyToCounter, which starts the pictures above this button once the answer is
    // in.
    pressedButton_ = index;
    BingoStorePurchases::getInstance()->buy(itemsOnSale_[index].id);
    setWaiting(true);
}

void BingoStoreDialog::showPurchase(const std::string& answer)
{
    // The wait ends after a refusal too, so that the player can press again.
    setWaiting(false);
    const auto* purchase = parsed<EgyptBuyItemParser>(answer);
    // A purchase answered after a later one tells counts older than those on show.
    if (!purchase->refused && dataCenter().takes(DataCenter::Total::Powerups))
        showGains(purchase->owned);
}

void BingoStoreDialog::showGains(const PowerupCounts& owned)
{
    for (int i = 0; i < std::ssize(counters_); ++i) {
        // A kind that the answer leaves out keeps its count and so flies nothing. From 2 shown to
        // 5 owned, three pictures fly.
        const int count = owned[i].value_or(counters_[i].shown);
        // The difference is taken in 64 bits, where two int values cannot overflow, and before
        // show() replaces the old count.
        flyToCounter(i, std::int64_t{count} - counters_[i].shown);
        counters_[i].show(count);
    }
}

void BingoStoreDialog::flyToCounter(int kind, std::int64_t count)
{
    const Vec2 from = buyButtons_[pressedButton_].item->position() + Vec2(0, 180);
    const Vec2 to = counters_[kind].label->position() - Vec2(50, 0);
    // A count of zero or less flies nothing. Pictures leave 0.1 seconds apart, so the fifth waits
    // 0.4 seconds, and each removes itself at the end.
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
