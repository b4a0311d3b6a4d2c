/*
 * Runs one slot room from entry to the change of scene for the wheel. A tap on spin sets the reels
 * turning and sends the bet, but the result comes back in a polled status: `takeNews` copies its
 * spin, unlock and draw into `spinData`, `unlockInfo` and `wheelData`, and timers start the steps
 * that read them. `resultAwaited_` and `reelsTurning_` follow the same spin to two different ends,
 * its answer and its landing. `wheelDue_` holds back the change of scene until the reels are done.
 * A rejoin builds a new machine and passes through the same `resumePlay` as a first entry.
 */
#include "rooms/wheel/WheelDealScene.h"

#include "core/DataCenter.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/BitmapLabel.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "rooms/RoomErrorDialog.h"
#include "rooms/RoomLayout.h"
#include "rooms/SocialSlotsDataCenter.h"
#include "rooms/StatusPoll.h"
#include "rooms/wheel/PaytableLayer.h"
#include "rooms/wheel/RollScene.h"
#include "rooms/wheel/WheelAssets.h"
#include "rooms/wheel/WheelMsgLayer.h"
#include "rooms/wheel/WheelRequests.h"
#include "ui/Layout.h"

using namespace engine;
using namespace wheel_assets;
using tollvane::onlineslots::HotSlotMachine;

namespace {

constexpr int kBackdropZ = -1;
// These layers rise in order: a collected wheel flies below the message box, and the paytable
// covers both.
constexpr int kFlyingWheelZ = 11;
constexpr int kMessageZ = 13;
constexpr int kPaytableZ = 20;

constexpr int kPhase1BackdropTag = 990;
constexpr int kPhase2BackdropTag = 991;

constexpr float kReelStep = 0.3f;

// The pieces of news in one answer are shown in turn; each is given this many seconds.
constexpr float kTimeBeforeNews = 2;
// An answer with no spin but an unlock and a draw shows the unlock after 2 seconds, the winner
// after 2 + 4 = 6, and leaves for the wheel 3 seconds later, at 9. With a spin, the 2 gives way to
// `reelStopDelay()` + 3.
constexpr float kTimeForReels = 3;
constexpr float kTimeForUnlock = 4;
constexpr float kTimeForWinner = 3;

BitmapLabel* addCollectionLabel(Node* parent, const std::string& text, Vec2 position)
{
    auto* label = ui::addBitmapLabel(parent, text, machineFile("roll.fnt"), position);
    label->setScale(0.4f);
    label->setColor({255, 192, 0});
    return label;
}

Node* addBackdrop(Node* parent, const std::string& picture, float top, int tag)
{
    auto* backdrop = ui::addPicture(parent, machineFile(picture), ui::anchored(anchors::kTop, {480, top}), kBackdropZ);
    backdrop->setTag(tag);
    return backdrop;
}

// The wait and the distance suit both backdrops: one leaves from 640 while the next rises from 40
// to 640 in its place.
Action* slideUp()
{
    return sequence(delay(2), moveBy(1, {0, 600}));
}

} // namespace

Scene* WheelDealScene::scene(std::int64_t wheelWin)
{
    return centredScene(make<WheelDealScene>(wheelWin));
}

bool WheelDealScene::init()
{
    SocialSlotsUIFrame::init();
    autoManageUser = false;

    ui::addPicture(this, machineFile("img_sm_bg.png"), {481, 364.5});
    replaceMachine();
    bankLabel = addCollectionLabel(this, "$0", {518, 141});
    wheelCountLabel = addCollectionLabel(this, "0", {698, 141});
    createPersonsLayer();
    createMenuPanelLayer(this);
    createEmojLayer();

    // This needs the machine, both labels and the menu panel, since it writes to them at once and
    // may even enter the second phase.
    resumePlay(wheelState().room.gamestat.lastwheelunlock);
    if (wheelWin != 0)
        after(2, &WheelDealScene::_delayToDropWinchip);
    return true;
}

void WheelDealScene::onEnterTransitionDidFinish()
{
    // A room entered with the wheel unlocked has started that phase's music already.
    if (wheelState().room.gamestat.stype != WheelPhase::Unlocked)
        playMusic("phase1_bg");
}

void WheelDealScene::replaceMachine()
{
    if (slotMachine) {
        // The old machine must lose its observer first, so that it cannot report to this scene
        // about reels that no longer count.
        slotMachine->observer = nullptr;
        slotMachine->removeFromParent();
    }
    slotMachine = add(HotSlotMachine::create());
    slotMachine->observer = this;
    // The new machine stands still, and a spin begun on the old one will never reach `onSpinOver`,
    // so nothing may go on waiting for it.
    resultAwaited_ = reelsTurning_ = false;
    slotMachine->initLines(wheelState().paylines);
}

void WheelDealScene::resumePlay(const wheelunlock_data& unlock)
{
    menuPanelLayer->setMenuItemsEnable(true);
    initUsers(wheelState().room.users);
    // Has to be set before `updateTI`, which may go straight into `_entryPhase2`, where the record
    // is read.
    unlockInfo = unlock;
    updateTI();
    getStatus(0);
}

void WheelDealScene::updateTI()
{
    removeChildByTag(kPhase1BackdropTag);
    removeChildByTag(kPhase2BackdropTag);
    addBackdrop(this, "img_bg1.png", 640, kPhase1BackdropTag);

    const WheelDealDataCenter& state = wheelState();
    showOwnStanding();
    showCollection(state.myUser);
    showTotalBet(state.bet());
    if (state.room.gamestat.stype == WheelPhase::Unlocked)
        _entryPhase2();
}

void WheelDealScene::showCollection(const gamestat_user& standing)
{
    bankLabel->setText("$" + Util::formatChips(standing.bnsbankchip));
    wheelCountLabel->setText(std::to_string(standing.bnstimes));
}

void WheelDealScene::showWin(std::int64_t win)
{
    menuPanelLayer->updateWin(std::to_string(win));
    if (win != 0)
        dropCoins(wheelState().totalBet(), win);
}

// ---- Buttons -------------------------------------------------------------------------------------------------------

void WheelDealScene::changeBet(int steps)
{
    WheelDealDataCenter& state = wheelState();
    // With no bets this is max(0 - 1, 0) = 0, which keeps the clamp's range valid. With five bets
    // it is 4, so a step up from index 4 stays at 4.
    const int last = std::max(static_cast<int>(state.room.betrange.size()) - 1, 0);
    state.betIndex = std::clamp(state.betIndex + steps, 0, last);
    showTotalBet(state.bet());
}

void WheelDealScene::onTapPaytable()
{
    add(PaytableLayer::create(), kPaytableZ)->show();
}

void WheelDealScene::onTapLobby()
{
    SocialSlotsUIFrame::onTapLobby();
    WheelDealDataCenter::release();
}

void WheelDealScene::onTapSpin()
{
    SocialSlotsUIFrame::onTapSpin();
    const WheelDealDataCenter& state = wheelState();
    if (state.room.betrange.empty())
        return;
    // The coins are measured against the total bet, while the request further down carries the
    // single `bet()`.
    if (dataCenter().getCoin() < state.totalBet()) {
        showBuyCoinsDlg();
        return;
    }

    menuPanelLayer->setMenuItemsEnable(false);
    slotMachine->menuSpinCallback();
    // `takeNews` ends the first when the result arrives; `onSpinOver` ends the second when the
    // reels have landed.
    resultAwaited_ = reelsTurning_ = true;
    sendRequest(SpinAPI::create(this, state.bet()));
    startSpinMonitor();
    if (state.room.gamestat.stype == WheelPhase::Unlocked)
        phase2SpinEffect = playSound("phase2_spin");
    else if (state.room.gamestat.stype == WheelPhase::Collecting)
        phase1SpinEffect = playSound("phase1_spin");
}

// ---- The reels -----------------------------------------------------------------------------------------------------

void WheelDealScene::_delay2StopSpin()
{
    slotMachine->doSpin(spinData, kReelStep);
}

void WheelDealScene::onReelSpinOver(int reel)
{
    if (spinData.scatterNumber != 0)
        slotMachine->animWheel(reel);
}

void WheelDealScene::onGetBonus(int symbol, Vec2 position)
{
    playSound("wheel_bust");
    // The counter stands at (698, 141), so the wheel flies to (668, 141), just left of the number,
    // and shrinks to half its size on the way.
    const Vec2 counter = wheelCountLabel->position() - Vec2(30, 0);
    ui::addPicture(this, tollvane::onlineslots::symbolFrame(symbol), position, kFlyingWheelZ)
        ->run(sequence(spawn(moveTo(0.3f, counter), scaleTo(0.3f, 0.5f)), removeSelf()));
}

void WheelDealScene::onSpinOver()
{
    // Both are stopped because a status may have changed the phase since the spin began, so the
    // present phase does not tell which sound is running.
    Util::stopEffect(phase1SpinEffect);
    Util::stopEffect(phase2SpinEffect);
    menuPanelLayer->setMenuItemsEnable(true);
    slotMachine->circleWinAnim();

    const WheelDealUser& own = wheelState().myUser;
    // This record counts only while `inPhase3` is set: before that, `wheelData` is empty or
    // belongs to a draw that the player sat out.
    const WheelDealUser drawn = getUserByID(PlayerId::own(), wheelData.users);
    showStanding(inPhase3 ? drawn.actchip : dataCenter().getCoin(), own.lvl, dataCenter().experience,
                 dataCenter().level_max_xp);
    showCollection(inPhase3 ? drawn : own);
    showWin(spinData.totalWin);
    // Must be false before `_go2RollScene`, which would otherwise just set `wheelDue_` again and
    // stay in the room.
    reelsTurning_ = false;
    if (std::exchange(wheelDue_, false))
        _go2RollScene();
}

/// No result will stop the reels, so the wheel no longer waits for them, nor the draw for a poll that brings it.
void WheelDealScene::onSpinLost()
{
    resultAwaited_ = reelsTurning_ = false;
    if (std::exchange(wheelDue_, false))
        _go2RollScene();
}

// ---- Answers -------------------------------------------------------------------------------------------------------

SocialSlotsRequest* WheelDealScene::createStatusRequest()
{
    return StatusAPI::create(this);
}

void WheelDealScene::sendReconnectCMD()
{
    sendRequest(QuickJoinAPI::create(this, true, 0));
}

void WheelDealScene::dealAPIFinished(SocialSlotsRequest* request)
{
    // The answer to a spin request matches neither case below; the reels are stopped by the status
    // that carries the result.
    SocialSlotsUIFrame::dealAPIFinished(request);
    if (auto* status = dynamic_cast<StatusAPI*>(request))
        takeNews(*status);
    else if (const auto* join = dynamic_cast<QuickJoinAPI*>(request))
        takeReconnect(*join);
}

void WheelDealScene::takeNews(StatusAPI& status)
{
    // Once the room is about to give way to the wheel, a poll is only for the result of a spin sent just before.
    const bool leaving = inPhase3;
    float time = kTimeBeforeNews;
    if (status.hasNewSpin()) {
        menuPanelLayer->setMenuItemsEnable(false);
        closeSpinMonitor();
        // Cleared before the checks below, so that a player who is leaving stops polling once this
        // result is in.
        resultAwaited_ = false;
        spinData = status.getSpinData();
        // The result waits in `spinData` until the timer fires, and `onSpinOver` reads it again
        // when the reels have landed.
        after(reelStopDelay(), &WheelDealScene::_delay2StopSpin);
        time = reelStopDelay() + kTimeForReels;
    }
    if (leaving) {
        if (resultAwaited_)
            pollLater();
        return;
    }
    if (status.hasNewUnlock()) {
        unlockInfo = status.getUnlockInfo();
        after(time, &WheelDealScene::_entryPhase2);
        time += kTimeForUnlock;
    }
    if (status.hasNewDraw()) {
        wheelData = status.getWheelData();
        // A player who sat the draw out stays in the room, and polling goes on as before.
        if (containUser(PlayerId::own(), wheelData.users)) {
            inPhase3 = true;
            add(CCLayerDialog::createShield()); // takes every touch from now on that no dialog takes
            after(time, &WheelDealScene::_entryPhase3);
        }
    }
    // In a draw, polling continues only for an outstanding result and the seats are left alone.
    // Otherwise the seats are brought up to date, and polling ends once the own player is gone
    // from the room.
    if (inPhase3 ? resultAwaited_ : updateUsers(status.roomUsers))
        pollLater();
}

void WheelDealScene::takeReconnect(const QuickJoinAPI& join)
{
    // The rejoin has brought a new list of bets, for which the old index may be too high.
    wheelState().betIndex = 0;
    stopActionByTag(kStatusPollTag);
    if (!containUser(PlayerId::own(), join.room.users)) {
        showErrorDlg(kUnreachableText, nullptr);
        return;
    }
    // Comes before `resumePlay`, whose own call for a status must not be the one cancelled.
    cancelStatusAPI();
    replaceMachine();
    resumePlay(join.getUnlockInfo());
    // `replaceMachine` has cleared `reelsTurning_`, so a wheel that was waiting for the old reels
    // can start now.
    if (std::exchange(wheelDue_, false))
        _go2RollScene();
}

void WheelDealScene::initUsers(const std::vector<WheelDealUser>& users)
{
    // Copying into `SocialUser` keeps just the common part of each record and drops the wheels and
    // the bank.
    knownUsers.assign(users.begin(), users.end());
    seatAnew(knownUsers);
}

bool WheelDealScene::updateUsers(const std::vector<WheelDealUser>& users)
{
    // The old list is taken out as the new one goes in, because `reseat` needs both to compare.
    const auto before = std::exchange(knownUsers, std::vector<SocialUser>(users.begin(), users.end()));
    reseat(before, knownUsers);
    return containUser(PlayerId::own(), users);
}

// ---- The jackpot wheel ---------------------------------------------------------------------------------------------

void WheelDealScene::_entryPhase2()
{
    // Reached from a timer in `takeNews`, and directly from `updateTI` when the room is already
    // unlocked. Both set `unlockInfo` beforehand.
    playSound("entry_phase2");
    playMusic("phase2_bg");
    after(1, &WheelDealScene::_playEntryPhaseEffect2);
    slotMachine->entrySlots3(unlockInfo.wtype);
    add(make<WheelMsgLayer>(unlockInfo), kMessageZ)->show();

    // Whoever sat the last draw out still has that round's backdrop.
    for (const int tag : {kPhase1BackdropTag, kPhase2BackdropTag}) {
        if (Node* earlier = childByTag(tag))
            earlier->run(sequence(slideUp(), removeSelf()));
    }
    // Added after the loop, which would otherwise find this backdrop by its tag and send it away
    // too.
    addBackdrop(this, "img_bg2.png", 40, kPhase2BackdropTag)->run(slideUp());
    _sendSystemNotify(unlockInfo.nick + " COLLECTED 20 ZIZU WHEELS.");
}

void WheelDealScene::_playEntryPhaseEffect2()
{
    playSound("entry_phase2_speed_up");
}

void WheelDealScene::_entryPhase3()
{
    add(make<WheelMsgLayer>(wheelData), kMessageZ)->show();
    after(kTimeForWinner, &WheelDealScene::_go2RollScene);
    _sendSystemNotify(firstWinnerOf(wheelData).nick + " IS THE LUCKY WINNER.");
}

void WheelDealScene::_go2RollScene()
{
    // Leaving now would cut off a spin in flight. The call is remembered instead, and made again
    // by `onSpinOver`, `onSpinLost` or `takeReconnect`.
    if (reelsTurning_) {
        wheelDue_ = true;
        return;
    }
    Director::get().replaceScene(RollScene::scene(wheelData), Transition::fadeThrough(1, colors::kWhite));
}

void WheelDealScene::_sendSystemNotify(const std::string& text)
{
    roomState().chatHistory.push_back({.nick = "SYSTEM", .txt = text, .fromSystem = true});
    refreshChatView();
}
