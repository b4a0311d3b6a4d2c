/*
 * Carries a spin from the tap to the display of its win, and holds a round back until the reels
 * are still. A tap checks the coins, sends the request and starts the reels; landReels stops them
 * on the result, and their onSpinOver shows the standing and the win. reelsTurning_ and roundDue_
 * together decide when a round opens: the banner's end and the landing can come in either order,
 * and the later one lets it in.
 */
#include "rooms/contest/ContestSlotsScene.h"

#include "core/DataCenter.h"
#include "core/HotSoundUtil.h"
#include "core/Util.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "rooms/RoomLayout.h"
#include "rooms/RoomPaytable.h"
#include "rooms/contest/ContestRequests.h"
#include "rooms/contest/Stagecraft.h"

using namespace engine;

namespace {
constexpr int kReelsZ = 1;
constexpr int kFrameZ = 3;
constexpr int kPaytableZ = 15;
} // namespace

void ContestSlotsScene::buildRoom(const std::string& background, const std::string& reelFrame, Vec2 framePosition)
{
    addAt(contest::packSprite(background), kRoomArea.center());
    createMenuPanelLayer(this);
    createPersonsLayer();
    createEmojLayer();

    showTotalBet(state().bet());
    showOwnStanding();
    enablePlay();
    initAutoManageUser();

    replaceSlots();
    addAt(contest::packSprite(reelFrame), framePosition, kFrameZ);
    getStatus(0);
}

// New reels stand still, so reelsTurning_ goes false with them; left true, it would hold a due
// round back for a landing that the removed reels no longer report.
void ContestSlotsScene::replaceSlots()
{
    if (slots)
        slots->removeFromParent();
    slots = add(createSlots(), kReelsZ);
    slots->setObserver(this);
    reelsTurning_ = false;
}

void ContestSlotsScene::enablePlay()
{
    menuPanelLayer->setMenuItemsEnable(true);
    menuPanelLayer->setSpinEnabled(!roundAnnounced);
}

void ContestSlotsScene::onExit()
{
    Util::stopBackMusic();
    SocialSlotsUIFrame::onExit();
}

void ContestSlotsScene::onTapPaytable()
{
    add(createPaytable(), kPaytableZ)->show();
}

// ---- Spinning ------------------------------------------------------------------------------------------------------

void ContestSlotsScene::chooseBet(int index)
{
    state().chooseBet(index);
    showTotalBet(state().bet());
}

void ContestSlotsScene::onTapSpin()
{
    SocialSlotsUIFrame::onTapSpin();
    // With no bets on offer the bet is 0, and a total of 0 would pass the coin check below.
    if (roundAnnounced || state().room.betrange.empty())
        return;
    if (dataCenter().getCoin() < totalBet()) {
        HotSoundUtil::noMoney();
        offerCoins();
        return;
    }
    menuPanelLayer->setMenuItemsEnable(false);
    slots->closeWinAnim();
    startSpinMonitor();
    sendRequest(SpinAPI::create(this, state().bet()));
    slots->start();
    reelsTurning_ = true;
}

void ContestSlotsScene::landReels(const ContestSpin& spin)
{
    logLine("spin returned, time pass:%f", static_cast<double>(secondsSinceSpin()));
    closeSpinMonitor();
    // The spin is captured by value because the caller's reference may be gone when the delay
    // ends.
    after(reelStopDelay(), [this, spin] {
        slots->stop(spin, 0.1f);
        winShown = spin.totalWin;
    });
}

void ContestSlotsScene::onSpinOver()
{
    reelsTurning_ = false;
    showOwnStanding();
    showWin();
    enablePlay();
    slots->circleWinAnim();
    // This comes last because entering the round replaces the room.
    enterRoundIfDue();
}

void ContestSlotsScene::showWin()
{
    // A win of 0 is written too, which takes the previous spin's amount off the panel.
    menuPanelLayer->updateWin(std::to_string(winShown));
    if (winShown > 0)
        dropCoins(totalBet(), winShown);
}

// ---- A round -------------------------------------------------------------------------------------------------------

void ContestSlotsScene::announceRound()
{
    roundAnnounced = true;
    menuPanelLayer->setSpinEnabled(false);
}

void ContestSlotsScene::giveWayToRound()
{
    roundDue_ = true;
    enterRoundIfDue();
}

void ContestSlotsScene::enterRoundIfDue()
{
    if (roundDue_ && !reelsTurning_) {
        // Cleared before enterRound, so one call of giveWayToRound opens one round.
        roundDue_ = false;
        enterRound();
    }
}

void ContestSlotsScene::onSpinLost()
{
    reelsTurning_ = false;
    enterRoundIfDue();
}

// ---- Answers -------------------------------------------------------------------------------------------------------

void ContestSlotsScene::dealAPIFinished(SocialSlotsRequest* request)
{
    SocialSlotsUIFrame::dealAPIFinished(request);
    if (auto* status = dynamic_cast<ContestStatusAPI*>(request)) {
        onStatus(*status);
        // Coins also come between spins, such as a tournament's prize; those of a spin wait for its reels.
        if (!reelsTurning_)
            showOwnStanding();
    } else if (request->getAPIName() == "reconnect")
        onReconnected();
}

// Replacing the reels clears reelsTurning_, so a round that is still due opens in the last step.
// enablePlay leaves the spin button off if a round is still announced.
void ContestSlotsScene::onReconnected()
{
    cancelStatusAPI();
    replaceSlots();
    getStatus(0);
    enablePlay();
    showTotalBet(state().bet());
    enterRoundIfDue();
}
