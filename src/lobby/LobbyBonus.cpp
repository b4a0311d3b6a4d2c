// The lobby's timed bonus: its countdown, and its collection.

#include "lobby/BaseMainScene.h"

#include "core/DataCenter.h"
#include "core/HotSoundUtil.h"
#include "core/Util.h"
#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "lobby/WinCreditsrDlg.h"

using namespace engine;

void BaseMainScene::askForBonusTime()
{
    Util::getTimeUntilBonus({this, &BaseMainScene::onGettimeuntilbonus});
}

void BaseMainScene::onGettimeuntilbonus(const HttpResponse& response)
{
    // A failed request leaves the countdown and the buttons as they are.
    if (!response.succeeded)
        return;
    Util::updateForGetTimeUntilBonus(response.body);
    startUpdates();
    showBonusLevel();
}

void BaseMainScene::update(float)
{
    const int secondsLeft = dataCenter().getSpecialBonusTimeout();
    showBonusTime(secondsLeft);
    // The buttons have already been switched by `showBonusTime` in this same tick, so the last
    // update leaves the collect button on view.
    if (secondsLeft <= 0)
        stopUpdates();
}

void BaseMainScene::showBonusTime(int secondsLeft)
{
    // Exactly one of the two buttons is visible at a time, and both 0 and negative seconds count
    // as due.
    const bool due = secondsLeft <= 0;
    collectButton->setVisible(due);
    bonusButton->setVisible(!due);
    bonusTimeLabel->setText(Util::formatTimeout(secondsLeft));
    if (due)
        collectLabel->setText("$" + Util::formatCoins2(dataCenter().credits_to_award));
}

void BaseMainScene::showBonusLevel()
{
    // The sheet is loaded first because the picture is looked up by frame name; level 3 shows
    // "bonus_3.png".
    loadSheet("ui/images/main_sceen.plist");
    bonusLevelSprite->setPicture(format("bonus_%d.png", dataCenter().bonus_level));
    onTicketsChange();
}

void BaseMainScene::specialCallback()
{
    HotSoundUtil::click();
}

void BaseMainScene::collectBonusCallback()
{
    HotSoundUtil::click();
    // `collecting` stays set until the answer arrives, so a second tap meanwhile cannot send a
    // second request.
    if (collecting || dataCenter().getSpecialBonusTimeout() > 0)
        return;
    collecting = true;
    stopUpdates();
    showBonusTime(0);
    Util::collectBonus({this, &BaseMainScene::onCollectBonus});
}

void BaseMainScene::onCollectBonus(const HttpResponse& response)
{
    // Cleared on failure too. The collect button is still on view then, so another tap can try
    // again.
    collecting = false;
    if (!response.succeeded)
        return;
    if (Util::updateForCollectBonus(response.body)) {
        // The ticket popup is left out when the bonus holds coins alone.
        if (const int tickets = dataCenter().tickets_to_award; tickets > 0)
            add(WinCreditsrDlg::create())->setTickets(tickets);
        burstCoins();
        // The answer holds the next bonus time, so the count does not hang on the request below.
        startUpdates();
    }
    askForBonusTime();
    after(2, &BaseMainScene::onCreditsChange); // once the coins have flown there
    showBonusLevel();
}
