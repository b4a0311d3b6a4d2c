/*
 * Shows a prize popup that starts out set for coins. The caller creates it and then sets either
 * credits or tickets, which replaces the text of the amount label.
 */
#include "lobby/WinCreditsrDlg.h"

#include "core/HotSoundUtil.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "ui/PopupPanel.h"

using namespace engine;

bool WinCreditsrDlg::init()
{
    auto* background = PopupPanel::addTo(this, "ui/images/popup/you_win.png");
    ui::addPicture(background, "ui/images/popup/win_shine.png", {229, 270})->run(forever(rotateBy(1, 90)));
    icon_ = ui::addPicture(background, "ui/images/popup/win_credits.png", {231, 268});
    // This text stands in the amount's place until setCredits or setTickets is called.
    amountLabel_ = ui::addLabel(background, "AWESOME", {28}, {235, 158});
    auto* close = background->addButton("tab_btn.png", {236, 63}, {this, &WinCreditsrDlg::dismissAndRemove});
    ui::addLabel(close, "AWESOME", {29}, {103, 27});
    return true;
}

void WinCreditsrDlg::animShow()
{
    CCLayerDialog::animShow();
    HotSoundUtil::bonusWin();
}

void WinCreditsrDlg::setCredits(std::int64_t amount)
{
    amountLabel_->setText(Util::formatCoins(amount));
}

void WinCreditsrDlg::setTickets(int count)
{
    amountLabel_->setText(Util::int2Str(count));
    // Only tickets change the picture, and setCredits does not change it back, so one dialog
    // should announce one kind of prize.
    icon_->setPicture("ui/images/popup/win_tickets.png");
}
