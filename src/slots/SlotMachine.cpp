/*
 * Takes a slot machine from the spin button to the payout. preSpin pays and starts the reels, and
 * doSpin draws the outcome a second later. The reels of a free spin then stop at once, whereas
 * those of a paid one wait until onSpinSubmited is called. Free spins form a series between
 * enterFreeSpin and leaveFreeSpin, which counts its links against a bound and runs faster once it
 * has been shown for long. isBusy gathers the states that bar a new spin, and checkStatus passes
 * them on to the buttons.
 */
#include "slots/SlotMachine.h"

#include "core/DataCenter.h"
#include "core/HotSoundUtil.h"
#include "core/Random.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/MessageBox.h"
#include "slots/Assets.h"
#include "slots/MachineReel.h"

#include <algorithm>
#include <utility>

namespace tollvane::slots {

using namespace engine;

namespace {
constexpr float kRunUpTime = 1.0f;
constexpr float kSettlingTime = 0.5f;
constexpr int kBigWinFactor = 10;

/// A player waits for one tap half an hour of play at most, whatever the strips. The series' bound ends what it pays;
/// how long that takes to show depends on the strips, so the time is bounded where the series plays, on the frames the
/// player has watched. A series shown for this long hurries on, each step as it stands but its pauses gone by in a
/// blink: each frame drawn runs two of the scene's steps at first, and twice as many every `kHurryDoubling`, up to
/// `kFastestHurry`. Even then a series plays all that its bound lets it play, and pays it.
constexpr double kPlayBeforeHurry = 10 * 60;
constexpr double kHurryDoubling = 30;
constexpr int kFastestHurry = 256;
const TimerKey kSeriesPace = "series pace";

/// Seconds of play since a frame, on the clock of the frames drawn.
double playedSince(unsigned long frame)
{
    const Director& director = Director::get();
    return static_cast<double>(director.frameCount() - frame) * director.frameInterval();
}

// Play of 600 seconds gives 2 steps, 630 gives 4, and from 810 on it is 256. The exponent is held
// to 16 before the shift, as a long series would otherwise shift past the width of an int.
int stepsPerFrameAfter(double played)
{
    if (played < kPlayBeforeHurry)
        return 1;
    const int doublings = static_cast<int>((played - kPlayBeforeHurry) / kHurryDoubling) + 1;
    return std::min(kFastestHurry, 1 << std::min(doublings, 16));
}
} // namespace

SlotMachine::SlotMachine(MachineSetup machineSetup, std::unique_ptr<MachineLogic> machineLogic)
    : setup(std::move(machineSetup)), logic(std::move(machineLogic))
{
    // Reads the member, since the machineLogic parameter is null once it has been moved from.
    lastResult.window.rowCount = savedResult.window.rowCount = logic->rules.rowCount;
}

ReelSource SlotMachine::storedStrips()
{
    return {dataCenter().normal_columns, dataCenter().free_spin_columns,
            [](const std::string& text) { showMessageBox(text, "ERROR"); }};
}

// ---- Building --------------------------------------------------------------------------------------------------

bool SlotMachine::init()
{
    if (!ZLSlotGame::init())
        return false;

    loadMachineSheet("ui/images/common");
    for (const std::string& sheet : setup.sheets)
        loadMachineSheet(sheet, sheet.starts_with("ui/") ? ".png" : setup.packSheetEnding);
    for (int page = 1; page <= setup.paytablePageCount; ++page)
        paytablePages.push_back(assetPath(setup.paytableFolder + format("/pt_%02d.png", page)));
    // Comes before buildScene, where addLinePainter takes one of these colours for each line.
    for (int line = 0; line < getLineCount(); ++line)
        lineColors.push_back(chooseLineColor(line));

    buildScene();
    return true;
}

const std::string& SlotMachine::symbolFrame(int id) const
{
    // Static, so that the reference returned for an unknown id stays valid; ReelView::showSymbol
    // tests for the empty name.
    static const std::string kNoFrame;
    const auto found = setup.symbolFrames.find(id);
    return found == setup.symbolFrames.end() ? kNoFrame : found->second;
}

ReelView* SlotMachine::createReel(int column, const ReelGeometry& geometry)
{
    return MachineReel::create(*this, column, geometry);
}

ReelSet SlotMachine::addReels(Node* frame, const PerReel<float>& xs, float y)
{
    ReelSet reels;
    for (int column = 0; column < kReelCount; ++column)
        reels.push_back(frame->addAt(createReel(column, setup.reel), {xs[column], y}));
    return reels;
}

SlotLine* SlotMachine::addLinePainter(Node* parent, const LineGeometry& grid)
{
    SlotLine* painter = parent->add(SlotLine::create());
    for (int line = 0; line < getLineCount(); ++line)
        painter->addLine(lineColors[line], logic->rules.lines[line], grid);
    return painter;
}

Color SlotMachine::chooseLineColor(int)
{
    // A look, not an outcome: it comes from the cheap source, and leaves the draws of the spins as they are.
    const auto channel = [] { return static_cast<std::uint8_t>(randomness::cosmetic() % 255); };
    return {channel(), channel(), channel()};
}

// ---- Buttons and auto spin -------------------------------------------------------------------------------------

bool SlotMachine::isBusy() const
{
    return slotState != SlotState::kIdle || spinUnderWay_ || spinSubmitting || !betReady || isSeriesDue() ||
           isSeriesSpent();
}

void SlotMachine::checkStatus()
{
    // A series keeps the buttons off between its spins too, when isBusy() alone could be false.
    const bool idle = !inFreeSpins && !isBusy();
    spinButton->setEnabled(idle);
    autoSpinButton->setEnabled(idle);
    if (idle)
        enableBtns();
    else
        disableBtns();
}

void SlotMachine::menuSpinCallback()
{
    if (isBusy())
        return;
    ZLSlotGame::menuSpinCallback();
    preSpin();
    PlatformAPI::eventLog(setup.spinEvent);
}

void SlotMachine::onAutoSpinSelected()
{
    // A choice made while the machine is busy is kept as due, for resumePlay to start later.
    autoSpinDue_ = isBusy();
    if (autoSpinDue_)
        return;
    preSpin();
    PlatformAPI::eventLog(setup.autoSpinEvent);
}

void SlotMachine::menuStopAutoSpinCallback()
{
    ZLSlotGame::menuStopAutoSpinCallback();
    checkStatus();
}

void SlotMachine::continueAutoSpin()
{
    autoSpinDue_ = true;
    startDueAutoSpin();
}

void SlotMachine::startDueAutoSpin()
{
    // If the machine is busy, menuSpinCallback does nothing and autoSpinDue_ stays set for the
    // next try; beginSpin clears it.
    if (autoSpinDue_ && autoSpin && !inFreeSpins)
        menuSpinCallback();
}

void SlotMachine::resumePlay()
{
    // The queue goes first, since what it starts can make the machine busy, which the buttons and
    // auto spin must take into account.
    ifNoAndExecute();
    checkStatus();
    startDueAutoSpin();
}

void SlotMachine::menuAddBetCallback()
{
    if (canChangeBet())
        ZLSlotGame::menuAddBetCallback();
}

void SlotMachine::menuSubBetCallback()
{
    if (canChangeBet())
        ZLSlotGame::menuSubBetCallback();
}

void SlotMachine::updateTotalBet()
{
    setTotalBet(getBet() * logic->rules.linesBet);
}

void SlotMachine::unsetBigwin()
{
    ZLSlotGame::unsetBigwin();
    checkStatus();
    continueAutoSpin();
}

void SlotMachine::unsetLevelup()
{
    ZLSlotGame::unsetLevelup();
    checkStatus();
}

// ---- A spin ----------------------------------------------------------------------------------------------------

void SlotMachine::preSpin()
{
    clearSpinDisplay();
    if (payForSpin()) {
        spinBet = getBet();
        beginSpin();
        startReels();
    }
    checkStatus();
}

void SlotMachine::delayPreSpin(float seconds)
{
    if (seconds > 0)
        after(seconds, &SlotMachine::preSpin);
    else
        preSpin();
}

void SlotMachine::clearSpinDisplay()
{
    stopAllActions();
    clearWins();
}

bool SlotMachine::payForSpin()
{
    // Free spins go before coins. Within a series each one played adds back one that was taken off
    // when it was awarded: after an award of 10 and 4 spins, countFreeSpinsWon has been given -10
    // + 4 = -6.
    if (getFreeSpinNum() > 0) {
        ++freeSpinsPlayed_;
        addFreeSpinNum(-1);
        if (inFreeSpins)
            countFreeSpinsWon(1);
        updateFreeShow();
        return true;
    }
    // True is the refusal: no coins are taken, and preSpin starts no reels.
    if (isHaveMoneySpin()) {
        HotSoundUtil::noMoney();
        updateData(); // a count that was still running has just been stopped
        showBuy();
        slotState = SlotState::kIdle;
        hideFreeBtn();
        return false;
    }
    dataCenter().addCoin(-getTotalBet());
    return true;
}

void SlotMachine::beginSpin()
{
    slotState = SlotState::kStarting;
    spinUnderWay_ = true;
    autoSpinDue_ = false;
    updateData();
}

void SlotMachine::startReels()
{
    for (ReelView* reel : currentReels)
        reel->start();
    if (!inFreeSpins)
        HotSoundUtil::spinBackMusic(getGameID());
    after(kRunUpTime, &SlotMachine::doSpin);
}

void SlotMachine::doSpin()
{
    slotState = SlotState::kSpinning;
    drawOutcome();
    playOutcome(getTotalBet());
}

void SlotMachine::drawOutcome()
{
    logic->spin(getBet(), lastResult);
}

void SlotMachine::playOutcome(int stake)
{
    drawnWin = spinWin();
    if (inFreeSpins) {
        stopReels(freeStopDelays());
    } else {
        // Set before the report goes out, as onSpinSubmited stops the reels only if it finds this
        // set.
        reelsAwaitAnswer_ = true;
        submitSpin(getGameID(), stake, drawnWin);
    }
}

void SlotMachine::onSpinSubmited()
{
    // Clearing the flag as it is read lets a paid spin stop its reels once; an answer to another
    // report goes on below.
    if (std::exchange(reelsAwaitAnswer_, false)) {
        stopReels(paidStopDelays());
        return;
    }
    // A report sent once its play has shown, such as a series', may come back with more than it won, a tournament's
    // prize: the coins count to the balance that the answer gave. A machine that holds the answer back to show what
    // it brought first, such as a collection's award, counts them once it has shown it.
    if (!spinSubmitting)
        animinCoin(false);
    resumePlay();
}

StopDelays SlotMachine::paidStopDelays() const
{
    // Five reels begin to stop at 0, 0.5, 1, 1.5 and 2 seconds, or within 0.4 on a turbo run.
    return evenDelays(0, isTurboRun() ? 0.1f : 0.5f);
}

StopDelays SlotMachine::freeStopDelays() const
{
    return evenDelays(0.2f, 0.2f);
}

StopDelays SlotMachine::evenDelays(float first, float gap) const
{
    StopDelays delays;
    for (std::size_t reel = 0; reel < currentReels.size(); ++reel)
        delays.push_back(first + gap * reel);
    return delays;
}

StopDelays SlotMachine::holdBackAfter(int column, StopDelays delays)
{
    // Each later reel is held back one second more than the one before: column 1 turns 0, 0.5, 1,
    // 1.5, 2 into 0, 0.5, 2, 3.5, 5.
    for (int later = column + 1; later < std::ssize(delays); ++later)
        delays[later] += later - column;
    return delays;
}

void SlotMachine::stopReels(const StopDelays& delays)
{
    for (std::size_t reel = 0; reel < currentReels.size(); ++reel)
        currentReels[reel]->test(delays[reel]);
    // Takes the last delay for the longest, so the list must not be empty and its last entry must
    // be its largest.
    after(delays.back() + kSettlingTime, &SlotMachine::onReelsStopped);
}

void SlotMachine::finishSpin()
{
    slotState = SlotState::kIdle;
    spinUnderWay_ = false;
    if (inFreeSpins)
        countTowardsSeries(lastResult);
}

void SlotMachine::showWin(std::int64_t win)
{
    // Wins of a series add up until settleSeries pays them, whereas a paid spin's win replaces the
    // one before.
    if (inFreeSpins)
        addWon(win);
    else
        setWon(win);
    updateWinShow();
}

bool SlotMachine::isBigWin(std::int64_t win)
{
    // At a total bet of 3000, a win of 30000 is not big and 30001 is. The 64-bit factor keeps the
    // product from overflowing an int.
    return win > std::int64_t{kBigWinFactor} * getTotalBet();
}

void SlotMachine::queueBigWin(std::int64_t win)
{
    bigWinAmount = win;
    addExecuteFunc(ZLCallFunc::create(ZLCallFunc::kBigWin, setup.bigWinDelay, this, &SlotMachine::showBigWin));
}

// ---- Free spins ------------------------------------------------------------------------------------------------

void SlotMachine::awardFreeSpins(int count)
{
    // Once the bound is met, awards are dropped, or the series could go on past it.
    if (count <= 0 || seriesBoundMet_)
        return;
    addFreeSpinNum(count);
    updateFreeShow();
    if (inFreeSpins) {
        countFreeSpinsWon(-count); // until each is played
        addToSeries(count);
    }
}

void SlotMachine::countTowardsSeries(const SpinResult& evaluation)
{
    addToSeries(seriesLinksOf(evaluation));
}

void SlotMachine::addToSeries(int links)
{
    seriesLinks_ += links;
    const ChainBound& bound = logic->rules.chains.seriesLinks;
    if (seriesBoundMet_ || bound.allowsAfter(seriesLinks_))
        return;
    seriesBoundMet_ = true;
    logLine("game %d: the free-spin series has met its bound of %d links, and ends with this spin", getGameID(),
            bound.most);
    // Takes away the spins still to come. They stay taken off the count of spins won, since they
    // are not played.
    addFreeSpinNum(-getFreeSpinNum());
    updateFreeShow();
}

void SlotMachine::queueFreeSpin(float delay)
{
    addExecuteFunc(ZLCallFunc::create(ZLCallFunc::kNextSpin, delay, this, [this] {
        // Tested when the call runs, not when it is queued, as another spin may have begun or the
        // bound may have taken the spins away.
        if (!spinUnderWay_ && getFreeSpinNum() > 0)
            preSpin();
    }));
}

void SlotMachine::prepareFreeEnter()
{
    if (!freeEnterDialog)
        freeEnterDialog = addPopup(FreeSpinDialog::create(setup.entryDialog));
    freeEnterDialog->setNumber(Util::int2Str(getFreeSpinNum()));
    slotState = SlotState::kFreeEntry;
    showFreeBtn();
    HotSoundUtil::freespin();
}

void SlotMachine::paceSeries()
{
    const int steps = stepsPerFrameAfter(playedSince(seriesBegan_));
    Director::get().setStepsPerFrame(steps);
    // The exchange is reached only once the pace rises, so the log line and onSeriesHurried come
    // once in a series.
    if (steps > 1 && !std::exchange(seriesHurried_, true)) {
        logLine("game %d: the free-spin series has been shown for %.0f s, and hurries on after %d free spins",
                getGameID(), playedSince(seriesBegan_), freeSpinsPlayed_);
        onSeriesHurried();
    }
}

void SlotMachine::endHurry()
{
    unschedule(kSeriesPace);
    seriesHurried_ = false;
    // The pace belongs to the director, not the machine, and would go on through the paid spins if
    // it were not put back.
    Director::get().setStepsPerFrame(1);
}

void SlotMachine::prepareFreeWon()
{
    endHurry();
    logLine("game %d: the free-spin series has played %d free spins in %.0f s", getGameID(), freeSpinsPlayed_,
            playedSince(seriesBegan_));
    if (!freeWonDialog)
        freeWonDialog = addPopup(FreeSpinDialog::create(setup.summaryDialog));
    freeWonDialog->setNumber("$" + Util::smartFormatCoins(getWon()));
    slotState = SlotState::kFreeSummary;
    hideFreeBtn();
    HotSoundUtil::summary();
}

void SlotMachine::settleSeries()
{
    payReported(getWon());
    setWon(0);
}

void SlotMachine::payReported(std::int64_t won)
{
    // The stake is 0, because the coins for the paid spin were reported with that spin.
    submitSpin(getGameID(), 0, won);
    dataCenter().addCoin(won);
    animinCoin(true);
}

void SlotMachine::enterFreeSpin()
{
    // A second call during a series would overwrite savedResult and start the clock and counts
    // anew.
    if (inFreeSpins)
        return;
    inFreeSpins = true;
    setWon(0);
    HotSoundUtil::startFreeSpin();
    savedResult.copy(lastResult);
    seriesBegan_ = Director::get().frameCount();
    freeSpinsPlayed_ = 0;
    countFreeSpinsWon(-getFreeSpinNum()); // until each is played
    schedule(kSeriesPace, 0, [this](float) { paceSeries(); });
    // Comes last, so that the subclass finds inFreeSpins set and the series' counts ready.
    onSeriesBegun();
}

bool SlotMachine::leaveFreeSpin()
{
    if (!isSeriesSpent())
        return false;
    inFreeSpins = false;
    endHurry();
    seriesLinks_ = 0;
    seriesBoundMet_ = false;
    // Brings back the result saved by enterFreeSpin, so the machine is again on the spin that won
    // the series.
    lastResult.copy(savedResult);
    logic->loadSymbol();
    return true;
}

} // namespace tollvane::slots
