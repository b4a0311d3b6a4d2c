/*
 * Shows the pack that the first-purchase ladder has on offer and passes a tap on to the store. It
 * listens for "PAYMENT" from `init` until `onExit`, and on hearing it ends the offer before
 * removing itself.
 */
#include "lobby/FirstPaymentDlg.h"

#include "lobby/FirstPurchase.h"
#include "ui/PopupPanel.h"

using namespace engine;

bool FirstPaymentDlg::init()
{
    using namespace first_purchase;
    // `offeredPack` is null when no step is on offer; the first pack then stands in for the
    // picture and price.
    const Pack& pack = offeredPack() ? *offeredPack() : kLadder.front();

    loadSheet(kSheet, kSheetTexture);
    auto* background = PopupPanel::addTo(this, "first_payment_dialog.png");
    background->addCloseButton({this, &FirstPaymentDlg::dismissAndRemove}, ui::corner(830, 515));
    background->addButton("first_payment_btn.png", ui::corner(300, 40), {this, &FirstPaymentDlg::buyCallback});
    ui::addPicture(background, pack.picture, background->middle());
    ui::addLabel(background, pack.price, {44}, {background->middle().x, 170});

    observer_.observe("PAYMENT", this, &FirstPaymentDlg::onPayment);
    return true;
}

void FirstPaymentDlg::onExit()
{
    CCLayerDialog::onExit();
    observer_.stopAll();
}

void FirstPaymentDlg::buyCallback()
{
    first_purchase::buyOfferedPack();
}

void FirstPaymentDlg::onPayment()
{
    first_purchase::close();
    dismissAndRemove();
}
