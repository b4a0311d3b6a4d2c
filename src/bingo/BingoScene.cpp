// How the room follows the server through the states of a round.

#include "bingo/BingoScene.h"

#include "bingo/BingoBuyCardScene.h"
#include "bingo/BingoConfirmDialog.h"
#include "bingo/BingoRoundSummaryDialog.h"
#include "bingo/BingoWaitingPanel.h"
#include "bingo/BingoWidgets.h"
#include "bingo/WinnerTicker.h"
#include "core/HotSoundUtil.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"

using namespace engine;

namespace {

constexpr float kRetryDelay = 1;
constexpr float kShortestPoll = 0.5f;
constexpr int kSpokenSeconds = 3;
constexpr float kRoundOverTime = 2;
/// A watcher who has missed more balls than this sees only the newest.
constexpr std::size_t kMostBallsToCatchUp = 10;

constexpr int kTowerZ = 2;
constexpr int kSummaryZ = 10;

} // namespace

Scene* BingoScene::scene(const BingoTheme& theme, BingoGameStatus state, int countDown, int totalBingos,
                         int cardsBought, const Cards& cards)
{
    return Scene::create(make<BingoScene>(theme, state, countDown, totalBingos, cardsBought, cards));
}

BingoScene::BingoScene(const BingoTheme& theme, BingoGameStatus state, int countDown, int totalBingos, int cardsBought,
                       const Cards& cards)
    : BingoScreen(theme), state_(state)
{
    // The id lives in the shared bingo data and not in this scene, so one left by an earlier round
    // is dropped before the first poll.
    bingoData().lastEventId = 0;

    waitingPanel_ = root->addAt(BingoWaitingPanel::create(theme, cardsBought), {480, 273});
    numberView_ = BingoNumberPowerupView::create(theme);
    numberView_->delegate = this;
    ui::add(root, numberView_, ui::anchored(anchors::kBottom, {70, 0}), kTowerZ);
    addBuyPanel();
    initializeCards(cards);
    roundOver_ = bingo::addVeil(this);
    ui::addPicture(roundOver_, theme.named("*_round_over.png"), windowCenter());
    roundOver_->setVisible(false);

    topBar->ticker().startShowWinner();
    // These branches write to the views made above. A room opened on a running round has `state_`
    // at Running already, so the next answer brings no change of state and `onRoundRunning` is not
    // called for that round.
    if (state == BingoGameStatus::WaitingForPlayers)
        showWaitingPlayerJoin();
    else if (state == BingoGameStatus::CountDown)
        showWaitingCountDown(countDown);
    else if (state == BingoGameStatus::Running)
        watchRound(totalBingos);
    updateStatus(1);
}

void BingoScene::initializeCards(const Cards& cards)
{
    logLine("initializeCards");
    cardLayer_ = ui::add(root, BingoCardLayer::create(theme, cards), ui::anchored(anchors::kCenter, {530, 320}));
    cardLayer_->delegate = this;
    cardLayer_->setVisible(false);
}

// Asks once, after the delay. Polling goes on only because `onStatus` and `onStatusFailed` call
// this again; a path that returns without it ends the polling.
void BingoScene::updateStatus(float seconds)
{
    after(seconds, &BingoScene::callGetStatus);
}

void BingoScene::onStatusFailed()
{
    updateStatus(kRetryDelay);
}

void BingoScene::onStatus(const std::string& answer)
{
    const Status& status = *parsed<Status>(answer);
    if (status.refused) {
        if (status.errorCode == kNoSeat)
            leaveTheRoundThatHasGone(status);
        else
            onStatusFailed();
        return;
    }

    topBar->setLeftBingo(status.bingosLeft);
    topBar->setCardNumber(status.cardCount);
    topBar->setPlayerNumber(status.playerCount);
    topBar->ticker().showWinner(status.winners);
    // While the state stays the same, the answer's `countDown` is not used: the room counts by its
    // own clock.
    if (status.state != state_ && !changeState(status))
        return;
    if (state_ == BingoGameStatus::Running && !runningReported_)
        waitingPanel_->showBingoCount(status.bingosLeft);
    // Comes after `changeState`, since the beginning of a round sets the last event id to 0 and
    // clears the number view's cache; the balls of this same answer have to be added after that.
    takeBalls(status);
    // The server sets the pace down to half a second: 3000 ms gives 3 s, but 250 ms or 0 gives 0.5
    // s.
    updateStatus(std::max(status.pollMilliseconds / 1000.0f, kShortestPoll));
}

// The end of a round stops the polling but keeps the scene for its summary; the cases that break
// out of the switch leave the room.
bool BingoScene::changeState(const Status& status)
{
    switch (status.state) {
    case BingoGameStatus::WaitingForPlayers: showWaitingPlayerJoin(); return true;
    case BingoGameStatus::CountDown: showWaitingCountDown(status.countDown); return true;
    case BingoGameStatus::Running: onRoundRunning(); return true;
    case BingoGameStatus::RoundOver: endRound(status); return false;
    case BingoGameStatus::Unrecognised: showMessageBox("STATUS ERROR", "ERROR"); break;
    case BingoGameStatus::Closed: break;
    }
    leave();
    return false;
}

void BingoScene::takeBalls(const Status& status)
{
    int& lastEventId = bingoData().lastEventId;
    lastEventId = std::max(lastEventId, status.lastBallEventId);

    // Of 11 balls a watcher gets only the last, of 10 all in order. Once the room has seen its
    // round begin, no ball is skipped, however many come at once.
    if (!runningReported_ && status.calledNumbers.size() > kMostBallsToCatchUp) {
        numberView_->newBall(status.calledNumbers.back());
        return;
    }
    for (const int number : status.calledNumbers)
        numberView_->newBall(number);
}

void BingoScene::showWaitingPlayerJoin()
{
    state_ = BingoGameStatus::WaitingForPlayers;
    topBar->ticker().stopShowWinner();
    topBar->ticker().clearWinner();
    waitingPanel_->showWaitingForPlayers();
    unschedule(&BingoScene::countDownTime);
}

void BingoScene::showWaitingCountDown(int seconds)
{
    // Stops an older count-down and clears the winners. It also sets `state_` to
    // WaitingForPlayers, so the right state is set after it.
    showWaitingPlayerJoin();
    state_ = BingoGameStatus::CountDown;
    waitingPanel_->showCountDown(seconds);
    // Keeps the moment of the end and not a counter, so late ticks do not stretch the wait. With
    // 20 seconds from 1000 the end is 1020, and a tick at 1017 finds 3 left and plays the sound.
    countDownEnd_ = unixSeconds() + seconds;
    schedule(&BingoScene::countDownTime, 1);
}

void BingoScene::countDownTime()
{
    const std::int64_t remaining = countDownEnd_ - unixSeconds();
    if (remaining == kSpokenSeconds)
        theme.play(theme.sounds.threeTwoOne);
    if (remaining > 0) {
        waitingPanel_->showCountDown(static_cast<int>(remaining));
        return;
    }

    countDownOver_ = true;
    unschedule(&BingoScene::countDownTime);
    // The cards come into view even if the server has not reported the round yet. `startRound`
    // enables them, either below or later from `onRoundRunning`.
    showCards();
    numberView_->clearBalls();
    topBar->ticker().clearWinner();
    if (runningReported_)
        startRound(false); // the balls that came early are shown from the first
}

// Leaves `runningReported_` false, by which `onStatus` and `takeBalls` know a watcher, and leaves
// the cards hidden behind the waiting panel's turn.
void BingoScene::watchRound(int bingosLeft)
{
    waitingPanel_->showBingoCount(bingosLeft);
    showRoundTotals();
    showBalls(true);
}

void BingoScene::onRoundRunning()
{
    // Has to be read before `state_` changes. If the server reports the round with 2 seconds left
    // on the room's clock, the totals show at once, but the cards wait for `countDownTime`.
    const bool isStillCounting = state_ == BingoGameStatus::CountDown && !countDownOver_;
    state_ = BingoGameStatus::Running;
    runningReported_ = true;
    showRoundTotals();
    if (!isStillCounting)
        startRound(true);
}

void BingoScene::showRoundTotals()
{
    bingoData().lastEventId = 0;
    topBar->showBingoInfo(true);
    numberView_->clearCache();
}

void BingoScene::showBalls(bool afresh)
{
    ui::setAvailable(storeButton, false);
    numberView_->startActBall(afresh);
    topBar->ticker().startShowWinner();
}

void BingoScene::showCards()
{
    // `showBalls` does this too, because a watcher goes only there and the end of the count-down
    // may come only here.
    ui::setAvailable(storeButton, false);
    cardLayer_->setVisible(true);
    waitingPanel_->setVisible(false);
}

void BingoScene::startRound(bool afresh)
{
    state_ = BingoGameStatus::Running;
    showBalls(afresh);
    showCards();
    cardLayer_->setCardsEnable(true);
}

void BingoScene::endRound(const Status& status)
{
    state_ = BingoGameStatus::RoundOver;
    // The server may end the round while the room still counts down; a later tick would then show
    // the cards and start the round again.
    unschedule(&BingoScene::countDownTime);
    bingoData().lastEventId = 0;
    numberView_->endActBall();
    cardLayer_->setCardsEnable(false);
    roundOver_->setVisible(true);
    status.totals.apply();
    theme.play(theme.sounds.roundOver);
    run(sequence(delay(kRoundOverTime), call(this, &BingoScene::showResultDialog, status.result)));
}

void BingoScene::showResultDialog(Status::Result result)
{
    topBar->updateAccount();
    roundOver_->setVisible(false);
    auto* summary = BingoRoundSummaryDialog::create(theme, result.experience, result.bingos, result.gems, result.chips,
                                                    guarded(this, &BingoScene::onSummaryOK));
    CCLayerDialog::open(this, summary, kSummaryZ);
}

void BingoScene::onSummaryOK()
{
    // The shop opens with the offers already held in the shared data.
    Util::replaceScene(BingoBuyCardScene::scene(theme, bingoData().cardsOnSale));
}

void BingoScene::onTopBarBackHomePressed()
{
    // Nothing here stops the polling, so the round goes on behind the question and may end before
    // it is answered.
    HotSoundUtil::click();
    add(BingoConfirmDialog::create(theme, theme.questionTitle,
                                   "Are you sure you want to forfeit \nyour cards and leave this room?", "Leave",
                                   guarded(this, &BingoScene::onLeaveRoom), "Cancel", nullptr));
}
