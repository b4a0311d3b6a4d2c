// What a SlotMachine shows on its reels: the winning lines and cells, and the sparks of suspense.

#include "slots/SlotMachine.h"

#include "engine/Actions.h"
#include "engine/ParticleSystem.h"
#include "slots/Assets.h"

#include <algorithm>

namespace tollvane::slots {

using namespace engine;

namespace {

constexpr float kFirstLineDelay = 0.1f;
constexpr int kLineCycleTag = 9100;

/// The tags of the emitters round a reel, less the reel's number.
constexpr int kTraceTags[] = {8927, 9027};
constexpr int kTraceLaps = 8;

int copyTag(const Cell& cell)
{
    return cell.row + 100 * cell.column;
}

Action* lapRound(const Rect& path)
{
    return sequence(moveTo(0.1f, {path.right(), path.y}), moveTo(0.3f, {path.right(), path.top()}),
                    moveTo(0.1f, {path.x, path.top()}), moveTo(0.3f, path.origin()));
}

} // namespace

// ---- Cells -----------------------------------------------------------------------------------------------------

Cell SlotMachine::cellAt(int column, int row) const
{
    Cell cell{column, row, lastResult.window.at(row, column), nullptr, {}};
    for (ReelView* reel : currentReels) {
        if (reel->column == column && reel->showsRow(row)) {
            cell.reel = reel;
            cell.position = reel->getItemPosition(row);
        }
    }
    return cell;
}

std::vector<Cell> SlotMachine::cellsShowing(SymbolSet symbols) const
{
    std::vector<Cell> cells;
    for (int row = 0; row < lastResult.window.rowCount; ++row) {
        for (int column = 0; column < kReelCount; ++column) {
            if (const Cell cell = cellAt(column, row); cell.reel && symbols.contains(cell.id))
                cells.push_back(cell);
        }
    }
    return cells;
}

std::vector<Cell> SlotMachine::cellsOf(const Outcome& outcome) const
{
    std::vector<Cell> cells;
    for (int column = 0; column < kReelCount; ++column) {
        if (outcome.looks[column])
            cells.push_back(cellAt(column, outcome.line.rows[column]));
    }
    return cells;
}

int SlotMachine::countUpTo(int column, SymbolSet symbols) const
{
    int count = 0;
    for (int reel = 0; reel <= column; ++reel)
        count += lastResult.window.countOnReel(symbols, reel);
    return count;
}

int SlotMachine::columnReaching(int count, SymbolSet symbols) const
{
    int column = 0;
    while (column < kReelCount && countUpTo(column, symbols) < count)
        ++column;
    return column;
}

int SlotMachine::winningLineCount() const
{
    return static_cast<int>(std::ranges::count_if(lastResult.outcomes, &Outcome::matched));
}

Sprite* SlotMachine::copySymbol(const Cell& cell)
{
    cell.reel->hideItem(cell.row);
    if (winLayer->childByTag(copyTag(cell)))
        return nullptr;
    Sprite* copy = winLayer->addAt(Sprite::create(symbolFrame(cell.id)), cell.position, 0, copyTag(cell));
    copy->setScale(cell.reel->geometry.itemScale);
    return copy;
}

void SlotMachine::coverCell(const Cell& cell)
{
    copySymbol(cell);
}

void SlotMachine::frameCell(const Cell& cell, Color color)
{
    Sprite* frame = winLayer->addAt(Sprite::create(setup.highlight), cell.position);
    frame->setScale(setup.highlightScale.x, setup.highlightScale.y);
    frame->setColor(color);
}

// ---- Lines -----------------------------------------------------------------------------------------------------

void SlotMachine::circleWinAnim()
{
    ActionList cycle{delay(showAward() + kFirstLineDelay)};
    for (const Outcome& outcome : lastResult.outcomes) {
        if (outcome.matched) {
            cycle.push_back(call([this, outcome] { animLine(outcome); }));
            cycle.push_back(delay(lineStep()));
        }
    }
    cycle.push_back(call(this, &SlotMachine::onLinesShown));

    stopActionByTag(kLineCycleTag);
    run(tagged(kLineCycleTag, sequence(cycle)));
}

float SlotMachine::lineStep() const
{
    const LinePace& pace = setup.linePace;
    return (pace.turboNeedsAutoSpin ? isTurboRun() : turbo) ? pace.turbo : pace.normal;
}

void SlotMachine::animLine(const Outcome& outcome)
{
    const int line = logic->getLineId(outcome);
    winLayer->removeAllChildren();
    showAllItems();
    showLine(line);
    for (const Cell& cell : cellsOf(outcome)) {
        cell.reel->hideItem(cell.row);
        coverCell(cell);
        frameCell(cell, lineColors[line]);
    }
}

void SlotMachine::onLinesShown()
{
    if (autoSpin && !inFreeSpins)
        continueAutoSpin();
    else
        circleWinAnim();
}

void SlotMachine::showLine(int line)
{
    if (currentLine)
        currentLine->setLine(line);
}

void SlotMachine::hideLines()
{
    if (currentLine)
        currentLine->setShowLineNum(0);
}

void SlotMachine::showAllItems()
{
    for (ReelView* reel : currentReels)
        reel->setAllItemsVisible(true);
}

void SlotMachine::clearWins()
{
    winLayer->removeAllChildren();
    hideLines();
    showAllItems();
}

// ---- Suspense --------------------------------------------------------------------------------------------------

void SlotMachine::reelStarlight(int reelNo)
{
    reelStoplight(reelNo);
    const TraceStyle& style = setup.trace;
    const ReelView& reel = *currentReels[reelNo - 1];
    const Rect path{reel.worldPosition(), Size(style.width, reel.height())};
    for (const int tag : std::span(kTraceTags).first(style.emitters)) {
        ParticleSystem* sparks = addAt(createParticles(style.particles), path.origin(), 0, tag + reelNo);
        sparks->setColors(style.color);
        if (style.duration > 0)
            sparks->setDuration(style.duration);
        sparks->run(repeat(lapRound(path), kTraceLaps));
    }
}

void SlotMachine::reelStoplight(int reelNo)
{
    for (const int tag : kTraceTags)
        removeChildByTag(tag + reelNo);
}

void SlotMachine::passSuspenseOn(const ReelView& reel, bool suspense)
{
    for (int reelNo = 1; reelNo <= kReelCount; ++reelNo)
        reelStoplight(reelNo);
    if (suspense && reel.reelNo < kReelCount)
        reelStarlight(reel.reelNo + 1);
}

} // namespace tollvane::slots
