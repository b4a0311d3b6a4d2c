/*
 * Runs a spin in two halves: `spin` starts the wheels and sends the request, and a later status,
 * handed to `takeSpin`, brings the result. The wheels then stop one after another, and the last
 * one frees the buttons and begins the cycle of winning lines. Status polling runs beside this,
 * and its answers go to the game's `onStatus`. Two watchdogs, one over the awaited spin and one
 * over the statuses, end in the same dialog, whose retry resumes polling and repeats an unanswered
 * spin under its old key.
 */
#include "rooms/contest/ContestRound.h"

#include "core/DataCenter.h"
#include "core/HotSoundUtil.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "lobby/ZLPayDialog.h"
#include "net/RequestKey.h"
#include "rooms/DroppedCoin.h"
#include "rooms/RoomErrorDialog.h"
#include "rooms/RoomLayout.h"
#include "rooms/RoomRequests.h"
#include "rooms/StatusPoll.h"
#include "rooms/contest/ContestRequests.h"
#include "rooms/contest/Stagecraft.h"
#include "ui/GraySprite.h"
#include "ui/Layout.h"

using namespace engine;
using namespace contest;

namespace {

constexpr int kCoinsZ = 1;
constexpr int kPopupsZ = 5;
constexpr int kPollTag = 35040;

constexpr int kFirstSymbol = 60;
constexpr int kSymbolCount = 9;
constexpr float kWheelsY = 376;
constexpr float kStopInterval = 0.2f;
constexpr float kLineTime = 2.5f;
constexpr int kMostCoins = 30;

constexpr int kSpinPatience = 20;
constexpr const char* kConnectionLostText = "Network is not stable. You've lost the connection. You can retry "
                                            "connecting to continue playing or go to the lobby.";

} // namespace

// ---- The screen ----------------------------------------------------------------------------------------------------

void ContestRound::initRound(std::vector<int> betsOnOffer)
{
    bets_ = std::move(betsOnOffer);
    popups_ = addCentredArea(this, kPopupsZ);
    observer_.observe("PAYMENT", this, &ContestRound::onPayment);
    observer_.observe("PAYMENT_FAILED", this, &ContestRound::onPaymentFailed);
}

// Ends the timers and the listening, so that neither calls into a screen that has been left.
void ContestRound::onExit()
{
    unscheduleAll();
    observer_.stopAll();
    Util::stopBackMusic();
}

WowWheel::Symbols ContestRound::symbolsNamed(const char* pattern)
{
    WowWheel::Symbols symbols;
    for (int i = 0; i < kSymbolCount; ++i)
        symbols[kFirstSymbol + i] = format(pattern, i);
    return symbols;
}

ContestRound::Wheels ContestRound::addWheels(Node* area, Size size, const WowWheel::Symbols& symbols, float firstX,
                                             float step)
{
    Wheels added{};
    for (int i = 0; i < ContestSpin::kWheels; ++i) {
        const Vec2 position{firstX + step * static_cast<float>(i), kWheelsY};
        added[i] = area->addAt(WowWheel::create(size, ContestSpin::kRows, symbols), position);
        added[i]->setStopedCallBack(guarded(this, [this, i] { onColumnStoped(i); }));
    }
    return added;
}

// Needs `initRound` first: the bet label shows the stake from `bets_`, which is empty until then.
void ContestRound::addControls(Node* area, const Controls& controls)
{
    Menu* menu = ui::addMenu(area);
    const auto addButton = [&](const char* name, Vec2 position, void (ContestRound::*onTap)()) {
        const std::string frame = controls.prefix + name;
        auto* button = SpriteMenuItem::create(Sprite::fromFrame(frame + ".png"), nullptr,
                                              Sprite::fromFrame(frame + "_dark.png"), {this, onTap});
        buttons_.push_back(menu->addAt(button, position));
    };
    addButton("max_bet", controls.maxBet, &ContestRound::maxBetAction);
    addButton("spin", controls.spin, &ContestRound::spinAction);
    addButton("add_coins", controls.addCoins, &ContestRound::showBuyChipDlg);
    addButton("reduce_bet", controls.reduceBet, &ContestRound::reduceBetAction);
    addButton("add_bet", controls.addBet, &ContestRound::addBetAction);

    const ui::TextStyle style{20, controls.textColor, ui::kPlainFont};
    winLabel_ = ui::addLabel(area, "0", style, controls.win);
    betLabel_ = ui::addLabel(area, Util::formatChips(stake()), style, controls.bet);
    coinsLabel_ = ui::addLabel(area, "", style, controls.coins);
    showCoins();
}

void ContestRound::setCommandEnable(bool enabled)
{
    for (MenuItem* button : buttons_)
        button->setEnabled(enabled);
}

void ContestRound::showCoins()
{
    coinsLabel_->setText("$" + Util::formatCoins(dataCenter().getCoin()));
}

// ---- Polling -------------------------------------------------------------------------------------------------------

void ContestRound::onStatusUpdate()
{
    // A poll scheduled before the dialog opened may still come due; it must send nothing.
    if (stopped)
        return;
    watchStatuses();
    sendRequest(createStatusRequest());
}

void ContestRound::updateStatus(float milliseconds)
{
    if (!stopped)
        schedulePoll(this, milliseconds, std::bind_front(&ContestRound::onStatusUpdate, this), kPollTag);
}

void ContestRound::dealAPIFinished(SocialSlotsRequest* request)
{
    // Answers of other kinds are passed over, even the one to a spin, whose result comes with a
    // status.
    if (auto* status = dynamic_cast<ContestStatusAPI*>(request)) {
        heardAt_ = Util::timeNow();
        onStatus(*status);
    }
}

void ContestRound::dealAPIFailed(SocialSlotsRequest* request)
{
    if (request->getAPIName() != "status")
        return; // a lost spin is for the watchdog
    // After an error that does not end polling, the next poll is set at the usual interval.
    if (endsPolling(request->getErrorCode()))
        back2SlotsScene();
    else
        pollLater();
}

// ---- Spinning ------------------------------------------------------------------------------------------------------

void ContestRound::chooseBet(int index)
{
    // At least 1, so that an empty list causes no remainder by zero. With five bets, index -1
    // becomes (-1 + 5) % 5 = 4, and index 5 becomes 10 % 5 = 0.
    const int count = std::max(static_cast<int>(bets_.size()), 1);
    betIndex = (index + count) % count;
    betLabel_->setText(Util::formatChips(stake()));
}

void ContestRound::maxBetAction()
{
    if (ended)
        return;
    // Wraps to the last bet, so the list has to end with its largest.
    chooseBet(-1);
    spinAction();
}

void ContestRound::spinAction()
{
    if (ended || bets_.empty())
        return;
    // The stake is the bet times the number of lines, whereas the spin request is given the bet
    // alone.
    if (dataCenter().getCoin() < stake()) {
        HotSoundUtil::noMoney();
        showBuyChipDlg();
    } else if (!spinning) {
        spin();
    }
}

void ContestRound::spin()
{
    // The two flags fall at different times: `resultAwaited_` when a status brings the result,
    // `spinning` when the last wheel has stopped.
    spinning = resultAwaited_ = true;
    // Made here and not in `sendSpin`, since a repeat must carry the same key.
    spinKey_ = requestKey::make();
    startSpinMonitor();
    setCommandEnable(false);
    stopShowWinLines();
    winLines->removeAllChildren();
    for (WowWheel* wheel : wheels)
        wheel->start();
    sendSpin();
}

void ContestRound::sendSpin()
{
    SocialSlotsRequest* request = createSpinRequest(bet());
    request->addPOSTValue(requestKey::kField, spinKey_);
    sendRequest(request);
}

void ContestRound::takeSpin(ContestStatusAPI& status)
{
    // Has to be asked first, because `getSpinData` marks the spin as taken.
    const bool isNew = status.hasNewSlotsData();
    spinData = status.getSpinData();
    // Without a new spin of the round, rolling wheels roll on and the watchdog keeps counting.
    if (!isNew || !spinData.isRoundSpin())
        return;
    resultAwaited_ = false;
    closeSpinMonitor();
    // Each wheel gets 0.2 more than the one before, so the last index stops last, as
    // `onColumnStoped` expects.
    for (int i = 0; i < ContestSpin::kWheels; ++i)
        wheels[i]->stop(spinData.matrix[i], kStopInterval * static_cast<float>(i + 1));
    if (spinData.totalWin > 0)
        dropCoins(bet(), spinData.totalWin);
    winLabel_->setText(Util::formatCoins(spinData.totalWin));
}

void ContestRound::onColumnStoped(int index)
{
    HotSoundUtil::reelStop();
    if (index != ContestSpin::kWheels - 1)
        return;
    spinning = false;
    startShowWinLines();
    setCommandEnable(true);
}

void ContestRound::dropCoins(std::int64_t bet, std::int64_t win)
{
    // One more coin for every two bets won, up to 30: a win of 1000 on a bet of 100 gives 10 / 2 +
    // 2 = 7. A bet of 0 cannot be divided by and gets the full 30.
    const std::int64_t count = bet > 0 ? std::min<std::int64_t>(win / bet / 2 + 2, kMostCoins) : kMostCoins;
    const Vec2 source = coinsLabel_->worldPosition();
    for (int i = 0; i < count; ++i)
        dropCoin(this, kCoinsZ, i, source, jackpot->worldPosition());
}

// ---- Winning lines -------------------------------------------------------------------------------------------------

void ContestRound::startShowWinLines()
{
    lineIndex = 0;
    // Shows the first line at once; the timer brings the following ones.
    showWinLines();
    schedule(&ContestRound::showWinLines, kLineTime);
}

void ContestRound::showWinLines()
{
    if (!spinData.isRoundSpin() || spinData.totalWin <= 0 || spinData.combinations.empty())
        return;
    winLines->removeAllChildren();
    // Brought into range at each turn, since the index runs past the end and `spinData` may by now
    // hold fewer lines.
    lineIndex %= static_cast<int>(spinData.combinations.size());
    const combination& line = spinData.combinations[lineIndex++];
    // The index has already moved on, so a line that cannot be shown leaves one empty turn and the
    // next one follows.
    if (!spinData.canShow(line))
        return;
    const Color tint = randomTint();
    for (int column = 0; column < ContestSpin::kWheels; ++column) {
        for (int row = 0; row < ContestSpin::kRows; ++row)
            showWinCell(column, row, line, tint);
    }
}

// Covers one cell with a copy of its symbol: grey off the line, plain on it, and with a glimmering
// light on top where `lineChoose` has a 1 for the column.
void ContestRound::showWinCell(int column, int row, const combination& line, Color tint)
{
    const std::string symbol = wheels[column]->frameOf(spinData.matrix[column][row]);
    if (symbol.empty())
        return;
    const Vec2 position = wheels[column]->getItemPosition(row);
    if (row != line.winLine[column]) {
        winLines->addAt(GraySprite::createWithSpriteFrameName(symbol), position);
        return;
    }
    winLines->addAt(Sprite::fromFrame(symbol), position);
    if (entryAt(line.lineChoose, column) == 1)
        winLines->addAt(createHighlight(symbol, tint), position)->run(glimmer(2));
}

// ---- A spin that gets no result ------------------------------------------------------------------------------------

void ContestRound::startSpinMonitor()
{
    spinStart = Util::timeNow();
    schedule(&ContestRound::_spinMoniter, 1);
}

void ContestRound::_spinMoniter()
{
    if (Util::timeNow() - spinStart > kSpinPatience)
        showConnectionLost();
}

void ContestRound::watchStatuses()
{
    // Each poll that goes out passes here, but the timer is set up only once.
    if (std::exchange(watchingStatuses_, true))
        return;
    // Counting starts now; the initial 0 would look like a very long silence.
    heardAt_ = Util::timeNow();
    schedule(&ContestRound::_statusMoniter, 1);
}

void ContestRound::_statusMoniter()
{
    // An ended round needs no statuses, so the watch removes itself. While `stopped`, no polls go
    // out and silence means nothing.
    if (ended)
        unschedule(&ContestRound::_statusMoniter);
    else if (!stopped && Util::timeNow() - heardAt_ > kSpinPatience)
        showConnectionLost();
}

void ContestRound::showConnectionLost()
{
    // Both watchdogs must fall quiet: this flag holds back the one over the statuses, and the one
    // over the spin, which checks every second, would otherwise ask for the dialog again.
    stopped = true;
    closeSpinMonitor();
    showErrorDlg(kConnectionLostText, [this] { retry(); });
}

void ContestRound::showErrorDlg(const std::string& text, std::function<void()> onRetry)
{
    RoomErrorDialog::showOn(
        popups_, {.text = text, .onLobby = back2LobbyScene, .onRejoin = std::move(onRetry), .rejoinCaption = "RETRY"});
}

void ContestRound::retry()
{
    RoomErrorDialog::closeOn(popups_);
    // Has to be cleared before `onStatusUpdate`, which returns at once while it is set.
    stopped = false;
    // The old time may be past the limit already, and the next check would bring the dialog back.
    heardAt_ = Util::timeNow();
    onStatusUpdate();
    if (!resultAwaited_)
        return;
    startSpinMonitor();
    // The spin goes again with its key, whether the server has taken it, is still taking it or never had it: a repeat
    // is answered as the first was and stakes nothing, and the result comes with a status.
    sendSpin();
}

void ContestRound::back2LobbyScene()
{
    Util::toSocailMain();
}

// ---- Buying --------------------------------------------------------------------------------------------------------

void ContestRound::showBuyChipDlg()
{
    // Made on first use and kept, which is why the payment handlers test for null.
    if (!payDialog)
        payDialog = popups_->addAt(ZLPayDialog::create(), {12 - sideMargin(), 0});
    payDialog->animShow();
}

void ContestRound::onPayment()
{
    showCoins();
    if (payDialog)
        payDialog->closeWaiting();
    sendRequest(SyncAccountAPI::create(this));
}

void ContestRound::onPaymentFailed()
{
    if (payDialog)
        payDialog->closeWaiting();
}
