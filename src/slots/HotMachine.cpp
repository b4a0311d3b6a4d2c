/*
 * Takes a machine through its free spins: a queued entry dialog, the series on changed strips, and
 * a queued summary. Each dialog's closing callback moves the machine on, through `unsetEnterFree`
 * or `unsetFreewon`. `addBackgrounds` must have run before a series begins, because both
 * background changes use `background_` unchecked.
 */
#include "slots/HotMachine.h"

#include "slots/FadingBackground.h"

namespace tollvane::slots {

namespace {
constexpr float kEntryDelay = 6.5f;
constexpr float kEntryStay = 5;
constexpr float kSummaryStay = 4;
constexpr float kFadeTime = 1;
} // namespace

void HotMachine::addBackgrounds(const std::string& normal, const std::string& free)
{
    background_ = add(FadingBackground::create(normal, free));
}

void HotMachine::queueFreeEnter()
{
    addExecuteFunc(ZLCallFunc::create(ZLCallFunc::kEntry, kEntryDelay, this, &HotMachine::showFreeEnter));
}

void HotMachine::queueFreeWon()
{
    addExecuteFunc(ZLCallFunc::create(ZLCallFunc::kSummary, setup.summaryDelay, this, &HotMachine::showFreeWon));
}

void HotMachine::showFreeEnter()
{
    prepareFreeEnter();
    // The dialog takes 0.3 + 1 + 5 + 0.2 = 6.5 seconds, the same as `kEntryDelay`. Change
    // `kEntryStay` and `kEntryDelay` together.
    freeEnterDialog->popUp(kEntryStay, [this] { unsetEnterFree(); });
    showHideBlackBack(kEntryStay - 1);
}

void HotMachine::unsetEnterFree()
{
    leaveState(SlotState::kFreeEntry);
    enterFreeSpin();
    queueFreeSpin(0.1f);
    ifNoAndExecute();
    checkStatus();
}

void HotMachine::onSeriesBegun()
{
    background_->showFree();
    // The strips must be loaded before the reels are filled, or they would show symbols of the
    // normal ones.
    logic->loadSymbolForFree();
    for (ReelView* reel : currentReels)
        reel->fill();
}

void HotMachine::showFreeWon()
{
    prepareFreeWon();
    freeWonDialog->popUp(kSummaryStay, [this] { unsetFreewon(); });
    showHideBlackBack(kSummaryStay - 1);
    // Runs while the summary is still up, without waiting for it to close.
    settleSeries();
}

void HotMachine::unsetFreewon()
{
    leaveState(SlotState::kFreeSummary);
    // The normal screen returns only if `leaveFreeSpin` reports true; `checkStatus` runs either
    // way.
    if (leaveFreeSpin()) {
        lastResult.freeSpins = 0;
        onSeriesEnded();
    }
    checkStatus();
}

void HotMachine::onSeriesEnded()
{
    background_->showNormal(kFadeTime);
    clearWins();
    for (ReelView* reel : currentReels)
        reel->reset2(false);
}

} // namespace tollvane::slots
