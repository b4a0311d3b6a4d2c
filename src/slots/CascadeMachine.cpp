/*
 * Plays a drop and the cascades that follow it as one chain. Each pass through showSpinResult
 * books the win and shows the lines; a win that may go on leads through playCascadeStep, eliminate
 * and dx back to showSpinResult, and anything else leads to endChain. lastResult, removedCells_
 * and previousResult_ carry the state from step to step, while chainWin_ and winningSteps_ cover
 * the chain and are reset in doSpin.
 */
#include "slots/CascadeMachine.h"

#include "core/DataCenter.h"
#include "core/HotSoundUtil.h"
#include "core/Util.h"
#include "engine/Log.h"
#include "slots/DroppingReel.h"
#include "slots/Effects.h"

namespace tollvane::slots {

using namespace engine;

namespace {

constexpr float kDropGap = 0.1f;
constexpr float kVanishingTime = 1;
constexpr float kFallingTime = 1;

// The cast is unchecked, so a subclass must build its reels as DroppingReel.
DroppingReel& dropping(ReelView* reel)
{
    return static_cast<DroppingReel&>(*reel);
}

} // namespace

CascadeMachine::CascadeMachine(MachineSetup machineSetup, std::unique_ptr<MachineLogic> machineLogic, float dropTime)
    : HotMachine(std::move(machineSetup), std::move(machineLogic)), dropTime_(dropTime)
{}

// ---- The first drop --------------------------------------------------------------------------------------------

void CascadeMachine::startReels()
{
    HotSoundUtil::spinBackMusic(getGameID());
    for (ReelView* reel : currentReels)
        reel->start();
    doSpin();
}

void CascadeMachine::doSpin()
{
    slotState = SlotState::kSpinning;
    // These belong to a single chain. The amount won is cleared for paid spins alone, so that it
    // adds up over a series of free spins.
    chainWin_ = 0;
    winningSteps_ = 0;
    if (!inFreeSpins)
        setWon(0);
    drawOutcome();
    for (ReelView* reel : currentReels)
        reel->test(reel->reelNo * kDropGap);
    // With five reels this is 0.5 seconds plus dropTime_, counted from the first reel's turn.
    after(kReelCount * kDropGap + dropTime_, &CascadeMachine::onReelsStopped);
}

// ---- One evaluation --------------------------------------------------------------------------------------------

void CascadeMachine::showSpinResult()
{
    PlatformAPI::showAppLovin();
    Util::stopBackMusic();
    bookStep();
    circleWinAnim();
    // mayCascadeAgain counts a step when called, so the test for a win has to stand first.
    if (lastResult.anyMatched() && mayCascadeAgain())
        continueChain();
    else
        endChain();
    checkStatus();
}

bool CascadeMachine::mayCascadeAgain()
{
    if (!seriesHasRoom())
        return false;
    const ChainBound& bound = logic->rules.chains.cascadeSteps;
    // The present step is counted before the question is put, so the first win of a chain asks
    // with 1.
    if (bound.allowsAfter(++winningSteps_))
        return true;
    logLine("game %d: the cascade has met its bound of %d winning steps, and ends", getGameID(), bound.most);
    return false;
}

void CascadeMachine::bookStep()
{
    const std::int64_t win = lastResult.totalWin;
    if (!inFreeSpins && win > 0) {
        dataCenter().addCoin(win);
        animinCoin(true);
    }
    // Kept apart from the amount won, which in free spins also holds earlier chains; the big win
    // is judged by this chain alone.
    chainWin_ += win;
    addWon(win);
    updateWinShow();
    // The chain is reported at its end; until then what it has shown waits on disk.
    if (!inFreeSpins && win > 0)
        keepSpin(getGameID(), getTotalBet(), getWon());
}

void CascadeMachine::circleWinAnim()
{
    hideLines();
    for (const Outcome& outcome : lastResult.outcomes) {
        if (outcome.matched)
            animLine(outcome);
    }
}

void CascadeMachine::animLine(const Outcome& outcome)
{
    for (const Cell& cell : cellsOf(outcome)) {
        // A cell without a copy gets neither movement nor glow.
        if (Sprite* copy = copySymbol(cell)) {
            animateWinner(*copy, cell);
            winLayer->addAt(createGlow(), cell.position);
        }
    }
    currentLine->addShowLine(logic->getLineId(outcome));
}

// ---- A cascade step --------------------------------------------------------------------------------------------

void CascadeMachine::continueChain()
{
    // The step that goes on counts here; the chain's last one counts once the spin is finished.
    if (inFreeSpins)
        countTowardsSeries(lastResult);
    HotSoundUtil::winning();
    slotState = SlotState::kCascading;
    removedCells_ = {};
    // Must be saved before playCascadeStep, which moves lastResult on to the next window.
    previousResult_.copy(lastResult);
    playCascadeStep(removedCells_);
}

void CascadeMachine::eliminate()
{
    // The winners' copies lie over the reels and would hide the symbols' departure.
    winLayer->removeAllChildren();
    hideLines();
    flyallToStar();
    after(kVanishingTime, &CascadeMachine::dx);
}

void CascadeMachine::flyallToStar()
{
    for (ReelView* reel : currentReels)
        dropping(reel).fz();
}

void CascadeMachine::dx()
{
    const float gap = isHurried() ? 0.1f : 0.2f;
    for (ReelView* reel : currentReels)
        dropping(reel).dx(std::max(0.01f, reel->column * gap));
    // Waits for the last reel's turn and its fall: 4 * 0.2 + 1 = 1.8 seconds, or 1.4 when hurried.
    after((kReelCount - 1) * gap + kFallingTime, &CascadeMachine::showSpinResult);
}

// ---- The end of the chain --------------------------------------------------------------------------------------

void CascadeMachine::endChain()
{
    finishSpin();
    awardFreeSpins(concludeChain());
    if (!inFreeSpins) {
        // The amount must be submitted before it is cleared.
        submitSpin(getGameID(), getTotalBet(), getWon());
        setWon(0);
    }

    if (isBigWin(chainWin_))
        queueBigWin(chainWin_);
    // At most one of these joins the queue, behind the big win, and a series that is due goes
    // before one that is spent.
    if (isSeriesDue())
        queueFreeEnter();
    else if (isSeriesSpent())
        queueFreeWon();
    else if (inFreeSpins)
        queueFreeSpin(0.5f);
    ifNoAndExecute();
}

void CascadeMachine::onSpinSubmited()
{
    HotMachine::onSpinSubmited();
    continueAutoSpin();
}

} // namespace tollvane::slots
