/*
 * Fills a shop from the server's price list and turns the player's taps into purchases. `init`
 * builds the panel and asks for the list; the answer goes through `onUpdatePaylist` into `rows`,
 * and a second later `payShow` adds the table, provided that `animShow` has run by then. The coin
 * shop may also lay the first-purchase strip over the row in `coveredRow_`, until `onPayment` sees
 * the offer bought. The gem shop takes the same path with other goods and its own reading of the
 * list.
 */
#include "lobby/ZLPayDialog.h"

#include "core/DataCenter.h"
#include "core/PlatformAPI.h"
#include "core/Util.h"
#include "engine/Menu.h"
#include "lobby/FirstPurchase.h"
#include "lobby/PaymentCell.h"
#include "net/JsonReader.h"
#include "ui/PopupPanel.h"

using namespace engine;

namespace {

/// Where the strip of each step of the offer lies. The packs are listed dearest first, so the steps climb the table.
struct StripPlace {
    int row;
    float y;
    float pictureScale;
};
// The index is the step of the offer, shared with `first_purchase::kLadder`, so the two must keep
// the same order. One step up is one row less and 60 more in y: step 1 covers row 3 at 130, step 3
// covers row 1 at 250.
constexpr StripPlace kStripPlaces[] = {
    {4, 70, 0.45f}, {3, 130, 0.45f}, {2, 190, 0.35f}, {1, 250, 0.35f}, {0, 310, 0.35f}};

/// A first-purchase pack holds this many times the coins of the row that it covers.
constexpr std::int64_t kOfferFactor = 3;

} // namespace

ZLPayDialog* ZLPayDialog::openOnce(Node* parent, ZLPayDialog* shop, int z)
{
    shop->setCloseToRemove(true);
    return open(parent, shop, z);
}

ZLPayDialog::Goods ZLPayDialog::goods() const
{
    return {false, "ui/images/popup/pop_pay.png", "ui/images/popup/pay_coin.png", Util::formatCoins2};
}

bool ZLPayDialog::init()
{
    background = PopupPanel::addTo(this, goods().background);
    background->addCloseButton({this, &ZLPayDialog::onClose});
    background->addTitle("STORE");
    getPaylist();
    showLoading();
    observer_.observe("PAYMENT", this, &ZLPayDialog::onPayment);
    return true;
}

void ZLPayDialog::animShow()
{
    CCLayerDialog::animShow();
    // Stays set from the first showing on. `payShow` reads it a second after the list has come,
    // and a shop not shown by then gets no table from that answer.
    shownDone = true;
}

void ZLPayDialog::onClose()
{
    if (removesOnClose_)
        dismissAndRemove();
    else
        dismiss();
}

void ZLPayDialog::onExit()
{
    CCLayerDialog::onExit();
    observer_.stopAll();
}

// ---- The list ------------------------------------------------------------------------------------------------------

void ZLPayDialog::getPaylist()
{
    Util::getGooglepaylist({this, &ZLPayDialog::onGooglePaylist},
                           goods().isGems ? Util::ShopKind::Gems : Util::ShopKind::Coins);
}

void ZLPayDialog::onGooglePaylist(const HttpResponse& response)
{
    hideLoading();
    // After a failure the panel stays open without a table, and `rows` keeps what it held.
    if (!response.succeeded)
        return;
    onUpdatePaylist(response.body);
    // A timer, because showing the shop again within that second stops its actions.
    scheduleOnce(&ZLPayDialog::payShow, 1);
}

void ZLPayDialog::onUpdatePaylist(const std::string& body)
{
    Util::updateForGetGooglepaylist(body);
    rows = dataCenter().pays;
}

void ZLPayDialog::payShow()
{
    if (!shownDone || table)
        return;
    // The strip goes first, because it sets `coveredRow_`, which the cells read to hide the button
    // beneath it.
    if (!goods().isGems && dataCenter().firstPaymentOpen && first_purchase::offeredPack())
        addFirstPaymentStrip(dataCenter().firstPaymentIndex);
    table = background->addAt(TableView::create(this, {640, 300}), {26, 35});
    enableTouch(table);
    table->reloadData();
}

int ZLPayDialog::numberOfCellsInTableView(TableView*)
{
    return static_cast<int>(rows.size());
}

Size ZLPayDialog::cellSizeForTable(TableView*)
{
    return PaymentCell::kSize;
}

TableCell* ZLPayDialog::tableCellAtIndex(TableView* view, int index)
{
    auto* cell = view->dequeueCell<PaymentCell>();
    if (!cell) {
        cell = PaymentCell::create(goods().icon, {this, &ZLPayDialog::onBuyGoogleItem});
        enableTouch(cell->menu());
    }
    cell->show(index, rows[index], goods().amountFormatter);
    // Set for reused cells too: one that stood for the covered row still has its button hidden.
    cell->setButtonVisible(index != coveredRow_);
    return cell;
}

void ZLPayDialog::onBuyGoogleItem(MenuItem* button)
{
    // The tag carries the row: a button tagged `kFirstTag` + 2 buys `rows[2]`.
    buyProduct(rows[button->tag() - PaymentCell::kFirstTag].id);
}

// ---- The first-purchase offer --------------------------------------------------------------------------------------

void ZLPayDialog::addFirstPaymentStrip(int step)
{
    const first_purchase::Pack& pack = first_purchase::kLadder[step];
    const StripPlace& place = kStripPlaces[step];
    coveredRow_ = place.row;

    loadSheet(first_purchase::kSheet, first_purchase::kSheetTexture);
    firstPaymentStrip =
        ui::addPicture(background, "first_payment_content_bg.png", {background->middle().x - 10, place.y}, 1);
    ui::addPicture(firstPaymentStrip, pack.picture, {280, 40})->setScale(place.pictureScale);
    firstPaymentMenu = ui::addMenu(firstPaymentStrip);
    auto* buy = ui::addButton(firstPaymentMenu, "first_payment_content_btn.png", {567, 31.1},
                              {this, &ZLPayDialog::onBuyFirstPayment});
    ui::addCaption(buy, pack.price, {24}, {0, 3});
    enableTouch(firstPaymentMenu);
}

void ZLPayDialog::onBuyFirstPayment()
{
    first_purchase::buyOfferedPack();
}

void ZLPayDialog::onPayment(Object* gains)
{
    const auto* purchase = dynamic_cast<ZLPayData*>(gains);
    if (!firstPaymentStrip || !purchase)
        return;
    // The offer is known by its amount alone. A row of 1000 coins with a bonus of 200 gives 3 *
    // 1200, so a gain of 3600 ends the offer. All rows are compared, not just the covered one, and
    // the sum is made in 64 bits.
    const auto isOfferOf = [&](const PayInfo& row) {
        return purchase->coinGain == kOfferFactor * (std::int64_t{row.coin} + row.bonus);
    };
    if (std::ranges::none_of(rows, isOfferOf))
        return;

    first_purchase::close();
    // The menu is a child of the strip, so its touches are withdrawn before the strip goes.
    removeTouch(std::exchange(firstPaymentMenu, nullptr));
    std::exchange(firstPaymentStrip, nullptr)->removeFromParent();
    // Cleared before the reload, so that the uncovered row gets its own button back.
    coveredRow_ = kNoRow;
    table->reloadData();
}

// ---- Gems ----------------------------------------------------------------------------------------------------------

ZLPayDialog::Goods ZLPayGemsDialog::goods() const
{
    return {true, "ui/images/popup/pop_gems.png", "ui/images/popup/pay_gem.png", Util::formatNumber};
}

void ZLPayGemsDialog::onUpdatePaylist(const std::string& body)
{
    // Emptied first, so that an unreadable answer leaves no old packs. The gems go into `coin`,
    // which lets the cells and the buying code serve both shops.
    rows.clear();
    const auto answer = JsonReader::parse(body);
    if (!answer.ok())
        return;
    for (const JsonReader pay : answer["pays"]) {
        rows.push_back(
            {.id = pay["id"], .coin = pay["gem"], .bonus = pay["bonus"], .ticket = pay["ticket"], .cost = pay["cost"]});
    }
}
