// aladdin's hot re-spins: three spins without a stake, in which genies and wilds stay where they land. Only the
// merged window of the last one pays and is reported.

#include "slots/aladdin/HotSlotMachine.h"

#include "core/HotSoundUtil.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "slots/aladdin/HotSlotReel.h"
#include "slots/aladdin/SlotLogic.h"

namespace tollvane::slots {

using namespace engine;
using namespace aladdin;

namespace {

constexpr int kReSpins = 3;
constexpr int kRows = kRules.rowCount;
constexpr SymbolSet kSticky{kZeus, kWild};
constexpr float kHotStopGap = 0.5f;
constexpr float kSmokeTime = 0.75f;
constexpr int kOutlineTag = 1;

// Gives each stuck picture its own tag, as long as ids stay below 100 and rows below 10: column 2,
// row 1, id 12 makes 2112. `refreshKK` finds the picture again by the same sum.
int stickyTag(int column, int row, int id)
{
    return 100 * row + 1000 * column + id;
}

} // namespace

// A reel whose rows are all stuck has nothing left to change, so it neither starts nor stops in
// the re-spins.
bool HotSlotMachine::isHeld(int column) const
{
    return hotResult_.window.countOnReel(kSticky, column) == kRows;
}

// Rows outside the window answer false, which lets `refreshKK` ask about the neighbours of the top
// and bottom rows.
bool HotSlotMachine::isStuck(int column, int row) const
{
    return row >= 0 && row < kRows && kSticky.contains(hotResult_.window.at(row, column));
}

void HotSlotMachine::startHotReels()
{
    HotSoundUtil::hotFast();
    for (int column = 0; column < kReelCount; ++column) {
        if (!isHeld(column)) {
            reel(column).start(true);
            reelStarlight(column + 1);
        }
    }
}

/// Answers when the result is due.
float HotSlotMachine::stopHotReels()
{
    float wait = 0;
    HotSlotReel* last = nullptr;
    for (int column = 0; column < kReelCount; ++column) {
        if (!isHeld(column)) {
            // Only turning reels add to the wait, so held ones leave no pause. With two of five
            // held, the others stop at 0.5, 1 and 1.5 seconds, and the result is due at 2.5.
            wait += kHotStopGap;
            last = &reel(column);
            last->test(wait);
        }
    }
    // With every reel held there is no last one, and the result is due after one second.
    if (last)
        last->stopEffectsWhenRested();
    return wait + 1;
}

// The window is emptied, but `lastResult` still has the spin that started the series, so its
// genies and wilds are the first to stick.
void HotSlotMachine::beginHotSpins()
{
    hotResult_.window = {.rowCount = kRows};
    stickyLayer_->removeAllChildren();
    continueHotSpins();
}

// Runs once before each re-spin and once after the last. The count goes from 0 to 3 over the first
// three calls, and the fourth ends the series.
void HotSlotMachine::continueHotSpins()
{
    if (reSpinCount_ == kReSpins) {
        endHotSpins();
        return;
    }
    ++reSpinCount_;

    // Taken before the window is written, since cells that it already holds no longer count as
    // new.
    const std::vector<Cell> landed = newStickyCells();
    for (const Cell& cell : landed) {
        stickyLayer_->addAt(Sprite::create(symbolFrame(cell.id)), cell.position, 0,
                            stickyTag(cell.column, cell.row, cell.id));
        hotResult_.window.at(cell.row, cell.column) = cell.id;
    }
    showHotAnimation(landed);
    // Needs the updated window, because a new cell can change the outline of its neighbours.
    refreshKK();
    delayPreSpin(landed.empty() ? 0 : kSmokeTime);
}

void HotSlotMachine::endHotSpins()
{
    const std::vector<Cell> landed = newStickyCells();
    showHotAnimation(landed);

    // The reels have turned on beneath the stuck pictures, so the stuck symbols are written over
    // what was drawn there. Cells that landed in this last spin are in `lastResult` already. The
    // win is worked out afterwards, from the merged window.
    for (int column = 0; column < kReelCount; ++column) {
        for (int row = 0; row < kRows; ++row) {
            if (isStuck(column, row))
                lastResult.window.at(row, column) = hotResult_.window.at(row, column);
        }
    }
    logicAs<SlotLogic>().reCaculate(getBet(), lastResult);
    for (ReelView* view : currentReels)
        view->reset();
    // These reels will not bounce, which is what ends the sparks that a lamp starts.
    passSuspenseOn(*currentReels.back(), false);
    if (lastResult.totalWin > 0)
        HotSoundUtil::winning();

    if (!inFreeSpins) {
        // Set before the report goes out, so that `onSpinSubmited` knows on its answer that the
        // win is still to be counted up.
        answerOnly_ = true;
        submitSpin(getGameID(), getTotalBet(), lastResult.totalWin);
    }
    reSpinCount_ = 0;
    // The layer also carries the smoke, so it is cleared only when the last puffs have had their
    // time.
    after(landed.empty() ? 0 : kSmokeTime, [this] {
        stickyLayer_->removeAllChildren();
        statusShow();
    });
}

std::vector<Cell> HotSlotMachine::newStickyCells() const
{
    std::vector<Cell> cells = cellsShowing(kSticky);
    std::erase_if(cells, [this](const Cell& cell) { return isStuck(cell.column, cell.row); });
    return cells;
}

/// One puff of smoke for each unbroken run of cells on a reel.
void HotSlotMachine::showHotAnimation(const std::vector<Cell>& cells)
{
    PayLine marks;
    for (const Cell& cell : cells)
        marks.at(cell.row, cell.column) = 1;

    for (const Cell& cell : cells) {
        // Only the top cell of a run goes on: with rows 1 and 2 marked, row 1 makes a puff that
        // reaches to row 2, and row 2 is skipped.
        if (cell.row > 0 && marks.at(cell.row - 1, cell.column))
            continue;
        int lastRow = cell.row;
        while (marks.at(lastRow + 1, cell.column))
            ++lastRow;
        showHotAnimation(cell.column, cell.row, lastRow);
    }
    if (!cells.empty())
        HotSoundUtil::fireup();
}

void HotSlotMachine::showHotAnimation(int column, int firstRow, int lastRow)
{
    // The run's length picks the art, so two rows use "smoke2_%d.png". The 14 frames take 0.7
    // seconds, just within `kSmokeTime`.
    const Frames puffs = frames(format("smoke%d_%%d.png", lastRow - firstRow + 1), 1, 14);
    const Vec2 margin{213, 108 + reel(column).getItem(lastRow)->height() / 2};
    Sprite* smoke = stickyLayer_->addAt(Sprite::create(), reel(column).getItemPosition(lastRow) - margin, 1);
    smoke->setAnchor(anchors::kBottomLeft);
    smoke->run(sequence(animate(puffs, 0.05f), hideSelf()));
}

/// Outlines the sticky cells so that neighbours on a reel read as one block.
void HotSlotMachine::refreshKK()
{
    for (int column = 0; column < kReelCount; ++column) {
        for (int row = 0; row < kRows; ++row) {
            if (!isStuck(column, row))
                continue;
            // Found for every stuck cell, as `continueHotSpins` adds the picture and fills the
            // window in the same step.
            Node* symbol = stickyLayer_->childByTag(stickyTag(column, row, hotResult_.window.at(row, column)));
            const bool above = isStuck(column, row - 1);
            const bool below = isStuck(column, row + 1);
            symbol->removeChildByTag(kOutlineTag);
            // The flags add up as numbers: a lone cell takes picture 1, the end of a block 2, and
            // a cell between two others 3.
            Sprite* outline = symbol->add(Sprite::create(format("hot_hl_%d.png", 1 + above + below)), 0, kOutlineTag);
            outline->setAnchor(anchors::kBottomLeft);
            // One picture serves both ends of a block; it is flipped for the bottom one.
            outline->setFlippedY(above && !below);
        }
    }
}

} // namespace tollvane::slots
