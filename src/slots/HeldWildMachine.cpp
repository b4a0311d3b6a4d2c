/*
 * Adds held cells, suspense and fogged screen changes to a themed machine. `held()` picks the grid
 * and layer of the current mode, and the cell helpers go through it, so they follow `inFreeSpins`.
 * As a reel lands, `greetSpecialSymbols` counts the special symbols so far, bursts those that can
 * still win and passes the suspense on. The screen switches hand their work to the fog's cues.
 */
#include "slots/HeldWildMachine.h"

#include "core/HotSoundUtil.h"
#include "slots/Effects.h"

namespace tollvane::slots {

using namespace engine;

namespace {

/// So many special symbols win their feature.
constexpr int kNeeded = 3;
constexpr int kLastSuspenseColumn = 2;
constexpr int kSpecialSymbolZ = 2;

int heldTag(const Cell& cell)
{
    // Row 1 of column 3 gets tag 31. Tags stay distinct because a row is below 10.
    return 10 * cell.column + cell.row;
}

} // namespace

// Must run before any switch of screens or use of held pictures, as the layers and `fog` are null
// until then.
void HeldWildMachine::addOverlays(const std::string& fogPicture)
{
    freeHeld.layer = add(Node::create());
    baseHeld.layer = add(Node::create());
    winLayer = add(Node::create());
    fog = add(Fog::create(fogPicture));
    createControlPane();
}

// ---- Held wilds ------------------------------------------------------------------------------------------------

std::vector<Cell> HeldWildMachine::heldCells()
{
    std::vector<Cell> cells;
    for (int column = 0; column < kReelCount; ++column) {
        for (int row = 0; row < logic->rules.rowCount; ++row) {
            if (const Cell cell = cellAt(column, row); holdOf(cell) > 0)
                cells.push_back(cell);
        }
    }
    return cells;
}

Node* HeldWildMachine::heldPicture(const Cell& cell)
{
    return held().layer->childByTag(heldTag(cell));
}

Sprite* HeldWildMachine::addHeldPicture(const Cell& cell, const std::string& frame)
{
    return held().layer->addAt(Sprite::create(frame), cell.position, 0, heldTag(cell));
}

// ---- Suspense --------------------------------------------------------------------------------------------------

StopDelays HeldWildMachine::delaysAwaiting(std::initializer_list<int> symbols) const
{
    // `kReelCount` stands for no column. The smallest result wins, so the symbol that first
    // reaches two decides.
    int column = kReelCount;
    for (const int symbol : symbols)
        column = std::min(column, columnReaching(kNeeded - 1, symbol));

    // The qualified call passes over overrides, so an override of `freeStopDelays` can use this
    // method without calling itself.
    const StopDelays usual = ThemedMachine::freeStopDelays();
    return column <= kLastSuspenseColumn ? holdBackAfter(column, usual) : usual;
}

void HeldWildMachine::greetSpecialSymbols(ReelView& reel, std::initializer_list<int> symbols)
{
    bool suspense = false;
    for (const int symbol : symbols) {
        const int seen = countUpTo(reel.column, symbol);
        // One symbol with two seen is enough, even if this reel shows none of it.
        suspense |= seen >= kNeeded - 1;
        for (const Cell& cell : cellsShowing(symbol)) {
            if (cell.reel != &reel)
                continue;
            reel.getItem(cell.row)->setZOrder(kSpecialSymbolZ);
            // Each reel still to come is counted as one more symbol. With 1 seen, `kReelCount -
            // reelNo` must be at least 2 for a burst.
            if (seen + kReelCount - reel.reelNo >= kNeeded)
                burst(cell);
        }
    }
    passSuspenseOn(reel, suspense);
}

void HeldWildMachine::burst(const Cell& cell)
{
    winLayer->addAt(createBurst(symbolFrame(cell.id)), cell.position);
    HotSoundUtil::reelSpecialStop1();
}

// ---- Screens ---------------------------------------------------------------------------------------------------

void HeldWildMachine::showMode(bool free)
{
    // Both layers change together with the screen, so held wilds of one mode never stand over the
    // reels of the other.
    showScreen(free);
    freeHeld.layer->setVisible(free);
    baseHeld.layer->setVisible(!free);
}

void HeldWildMachine::switchToFreeScreen()
{
    // The screens change at `fogWhite`, when the window is fully white; the music waits until the
    // white has cleared.
    fog->roll(
        {.sound = fogSound(), .fogWhite = [this] { showMode(true); }, .fogDown = HotSoundUtil::freeSpinBackMusic});
}

void HeldWildMachine::switchToBaseScreen()
{
    // Grid and pictures are cleared together, since a picture left behind would have no entry in
    // the grid. `baseHeld` keeps its contents and simply shows again.
    const auto forgetSeries = [this] {
        showMode(false);
        freeHeld.grid = {};
        freeHeld.layer->removeAllChildren();
    };
    fog->roll({.sound = fogSound(), .fogWhite = forgetSeries, .fogGone = [this] { freeOverReShowcircleWinAnim(); }});
}

} // namespace tollvane::slots
