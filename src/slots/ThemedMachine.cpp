/*
 * Carries a machine from the moment its reels stop, through the result and its popups, into a
 * series of free spins and back. showResult books the spin, and presentResult puts the popups on
 * the step queue, which later calls showFreeEnter or showFreeWon. Each of these dialogs hands on
 * to its own unset method, which changes the mode, swaps the screens and holds the queue
 * meanwhile. inFreeSpins decides which reels and line painter are current, but a change of mode
 * reaches them when selectReels next runs.
 */
#include "slots/ThemedMachine.h"

#include "core/HotSoundUtil.h"
#include "core/Util.h"
#include "slots/Assets.h"
#include "slots/Effects.h"

namespace tollvane::slots {

using namespace engine;

namespace {
/// Long enough for any machine's switch of screens.
constexpr float kSwitchTime = 4;
constexpr float kSummaryStay = 4.5f;
} // namespace

DialogLayout entryDialogOn(const std::string& panel)
{
    return {.panel = panel,
            .captions = {{"freespin_awards.png", midway(174)}, {"click_start_bonus.png", midway(79)}},
            .number = midway(299)};
}

DialogLayout summaryDialogOn(const std::string& panel)
{
    return {.panel = panel, .captions = {{"creditswon.png", midway(317)}}, .number = midway(210), .numberScale = 0.8f};
}

// ---- Building --------------------------------------------------------------------------------------------------

bool ThemedMachine::init()
{
    if (!SlotMachine::init())
        return false;
    selectReels();
    return true;
}

void ThemedMachine::addScreens(const std::string& background, const std::string& freeBackground)
{
    const auto addScreen = [this](const std::string& picture) {
        Node* screen = add(createCentredLayer());
        if (!picture.empty())
            screen->addAt(createBackdrop(picture), screen->middle());
        return screen;
    };
    freeLayer = addScreen(freeBackground);
    mainLayer = addScreen(background);
    // showScreen touches both layers, so it has to wait until both have been added.
    showScreen(false);
}

void ThemedMachine::createReels(Node* frame, const PerReel<float>& xs, float y)
{
    normalReels = addReels(frame, xs, y);
}

void ThemedMachine::createFreeReels(Node* frame, const PerReel<float>& xs, float y)
{
    freeReels = addReels(frame, xs, y);
}

void ThemedMachine::createLines(float freeShift)
{
    // A copy, so that the shift does not reach setup.lineGrid: with a top of 400 and a freeShift
    // of 20, the free painter is given 420 and the setup still says 400.
    LineGeometry grid = setup.lineGrid;
    normalLine = addLinePainter(mainLayer, grid);
    grid.top += freeShift;
    freeLine = addLinePainter(freeLayer, grid);
}

void ThemedMachine::showScreen(bool free)
{
    freeLayer->setVisible(free);
    mainLayer->setVisible(!free);
}

void ThemedMachine::selectReels()
{
    // Each choice falls back by itself: without free reels a series runs on the normal ones, yet
    // it still gets freeLine if createLines has made it.
    currentReels = inFreeSpins && !freeReels.empty() ? freeReels : normalReels;
    currentLine = inFreeSpins && freeLine ? freeLine : normalLine;
}

// ---- The result ------------------------------------------------------------------------------------------------

void ThemedMachine::clearSpinDisplay()
{
    selectReels();
    SlotMachine::clearSpinDisplay();
}

void ThemedMachine::hideLines()
{
    // Either painter is null until createLines has run.
    for (SlotLine* painter : {normalLine, freeLine}) {
        if (painter)
            painter->setShowLineNum(0);
    }
}

void ThemedMachine::onReelsStopped()
{
    PlatformAPI::showAppLovin();
    showResult();
}

void ThemedMachine::showResult()
{
    finishSpin();
    celebrate();
    awardFreeSpins(freeSpinsWon());
    // The factor counts in free spins alone: a drawn win of 50 with a factor of 3 is shown as 150
    // there, and as 50 in the base game. The big-win popup is judged by the multiplied sum.
    const std::int64_t win = inFreeSpins ? drawnWin * freeSpinFactor() : drawnWin;
    showWin(win);
    presentResult(win);
}

void ThemedMachine::celebrate()
{
    // The coins and the silencing of the music belong to the base game, so the free-spin music
    // plays on through its wins.
    if (!inFreeSpins) {
        if (drawnWin > 0)
            animinCoin(true);
        Util::stopBackMusic();
    }
    revealLines();
    if (lastResult.anyMatched())
        HotSoundUtil::winning();
}

void ThemedMachine::presentResult(std::int64_t win)
{
    const bool big = earnsBigWin(win);
    if (big)
        queueBigWin(win);
    if (isSeriesSpent())
        addExecuteFunc(ZLCallFunc::create(ZLCallFunc::kSummary, setup.summaryDelay, this, &ThemedMachine::showFreeWon));
    // This step has no fixed length: unsetEnterFree moves the queue on once the dialog has slid
    // out.
    if (isSeriesDue())
        addExecuteFunc(
            ZLCallFunc::create(ZLCallFunc::kEntry, ZLCallFunc::kUntilContinued, this, &ThemedMachine::showFreeEnter));
    const bool ownSteps = queueOwnSteps();

    if (inFreeSpins && ownSteps)
        queueFreeSpin(0.1f);
    else if (inFreeSpins && !isSeriesSpent())
        delayPreSpin(pauseBeforeFreeSpin() + (big ? setup.bigWinDelay : 0));
    if (big || isSeriesSpent() || isSeriesDue() || ownSteps)
        holdQueue(pauseBeforePopups());
    checkStatus();
}

float ThemedMachine::coverAward(SymbolSet symbols, const std::function<void(const Cell&)>& decorate)
{
    if (freeSpinsWon() == 0)
        return 0;
    clearWins();
    for (const Cell& cell : cellsShowing(symbols)) {
        copySymbol(cell);
        if (decorate)
            decorate(cell);
    }
    return lineStep();
}

float ThemedMachine::pauseBeforePopups() const
{
    // Two winning lines keep the popups back for 1.5 + 2 * 0.2 = 1.9 seconds.
    return 1.5f + 0.2f * winningLineCount();
}

float ThemedMachine::pauseBeforeFreeSpin() const
{
    // Longer than the pause before popups, and steeper: two winning lines give 0.6 + 2 * 2.2 = 5
    // seconds, to which presentResult adds setup.bigWinDelay after a big win.
    return 0.6f + 2.2f * winningLineCount();
}

void ThemedMachine::holdQueue(float seconds)
{
    slotState = SlotState::kQueued;
    addExecuteFunc(ZLCallFunc::create(ZLCallFunc::kPause, seconds, this, &ThemedMachine::nop));
    ifNoAndExecute();
}

// ---- Free spins ------------------------------------------------------------------------------------------------

void ThemedMachine::showFreeEnter()
{
    prepareFreeEnter();
    freeEnterDialog->onNextTap([this] { unsetEnterFree(); });
    freeEnterDialog->slideIn();
    showBlackBack();
}

void ThemedMachine::unsetEnterFree()
{
    // Comes first, as a later call could also stop what the steps below have started.
    stopAllActions();
    clearWins();
    enterFreeSpin();
    queueFreeSpin(0.1f);
    holdQueue(kSwitchTime);
    switchToFreeScreen();
    freeEnterDialog->slideOut([this] {
        if (isInExecuted())
            popAndExecute();
    });
    hideBlackBack();
    checkStatus();
}

void ThemedMachine::onSeriesBegun()
{
    updateWinShow();
    logic->loadSymbolForFree();
    for (ReelView* reel : freeReels)
        reel->setAllItemsVisible(true);
}

void ThemedMachine::switchToFreeScreen()
{
    showScreen(true);
    HotSoundUtil::freeSpinBackMusic();
}

void ThemedMachine::showFreeWon()
{
    prepareFreeWon();
    freeWonDialog->slideIn(kSummaryStay, [this] { unsetFreewon(); });
    showBlackBack();
    settleSeries();
    Util::stopBackMusic();
}

void ThemedMachine::unsetFreewon()
{
    leaveState(SlotState::kFreeSummary);
    // If the series is not left, the steps back to the base game are skipped, but the summary
    // still slides out.
    if (leaveFreeSpin()) {
        playSeriesEndSound();
        updateData(); // also ends the line cycle
        clearWins();
        restoreReels();
        switchToBaseScreen();
        // The return step is already queued by now; the pause goes ahead of it and leaves time for
        // the switch.
        holdQueue(kSwitchTime);
    }
    freeWonDialog->slideOut();
    hideBlackBack();
    checkStatus();
}

void ThemedMachine::playSeriesEndSound()
{
    HotSoundUtil::freeEnd();
}

void ThemedMachine::restoreReels()
{
    uncoverAllReels();
    for (ReelView* reel : currentReels)
        reel->reset2(relandsAfterSeries());
}

void ThemedMachine::uncoverAllReels()
{
    // On a machine without free reels the second set is empty and is passed over.
    for (const ReelSet* set : {&normalReels, &freeReels}) {
        for (ReelView* reel : *set) {
            reel->clearTempItems();
            reel->setAllItemsVisible(true);
        }
    }
}

void ThemedMachine::switchToBaseScreen()
{
    showScreen(false);
    queueReturn();
}

void ThemedMachine::queueReturn()
{
    // An override of switchToBaseScreen has to get here in the end, because this step is what
    // makes the machine idle again.
    addExecuteFunc(ZLCallFunc::create(ZLCallFunc::kNextSpin, 0.01f, this, &ThemedMachine::freeOverReShowcircleWinAnim));
}

void ThemedMachine::freeOverReShowcircleWinAnim()
{
    slotState = SlotState::kIdle;
    // Has to precede the line cycle, which could otherwise still run on the painter of the free
    // screen.
    selectReels();
    circleWinAnim();
    checkStatus();
}

} // namespace tollvane::slots
