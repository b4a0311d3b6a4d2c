/*
 * Lays out one shop row with empty labels once, and then fills it from a pack each time it is
 * shown. Because a cell is reused, show has to set everything that depends on the row or the pack.
 */
#include "lobby/PaymentCell.h"

#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "ui/Layout.h"

using namespace engine;

PaymentCell* PaymentCell::create(const std::string& icon, MenuItem::Handler onBuy)
{
    return make<PaymentCell>(icon, std::move(onBuy));
}

bool PaymentCell::init(const std::string& icon, MenuItem::Handler onBuy)
{
    cellBackground = ui::add(this, Sprite::create(), ui::anchored(anchors::kBottomLeft, {0, 0}));
    ui::addPicture(this, icon, {35.1, 33.9});
    amountLabel = ui::addLabel(this, "", {25}, {111.9, 32.3});
    bonusLabel = ui::addLabel(this, "", {22}, {255.1, 48.1});
    ticketsLabel = ui::addLabel(this, "", {22, {255, 210, 0}}, {254.7, 22.3});
    totalLabel = ui::addLabel(this, "", {22}, {418, 32.4});
    menu_ = ui::addMenu(this);
    buyButton = ui::addButton(menu_, "ui/images/popup/min_btn.png", {567, 31.1}, std::move(onBuy));
    priceLabel = ui::addCaption(buyButton, "", {24});
    return true;
}

void PaymentCell::show(int row, const PayInfo& pack, Formatter formatAmount)
{
    cellBackground->setPicture(row % 2 == 0 ? "ui/images/popup/cell_bg2.png" : "ui/images/popup/cell_bg1.png");
    cellBackground->stretchTo(kSize);
    amountLabel->setText(formatAmount(pack.coin));
    // The bonus is given as a share of the coins: 2500 on 10000 reads "+25%". A pack without coins
    // reads "+0%" and avoids a division by zero.
    bonusLabel->setText(format("+%.0f%%", pack.coin != 0 ? 100.0 * pack.bonus / pack.coin : 0));
    ticketsLabel->setText(format("+%d Tickets", pack.ticket));
    // The sum is made in 64 bits, so that 2,000,000,000 coins and a bonus of 500,000,000 do not
    // overflow.
    totalLabel->setText("=" + formatAmount(std::int64_t{pack.coin} + pack.bonus));
    priceLabel->setText(pack.cost);
    // Row 3 gets tag 103; the buy handler can subtract kFirstTag to find the row.
    buyButton->setTag(kFirstTag + row);
}
