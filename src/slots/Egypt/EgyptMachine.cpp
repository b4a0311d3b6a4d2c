/*
 * Runs a machine whose result window is shown as two groups of reels, rows 0 to 3 in large columns
 * on the left and the rows from 4 on in smaller ones on the right. `buildScene` makes both groups
 * for the normal and the free screen, and later methods find a view by its place in that set.
 * After a spin, `showResult` first plays the wild transfers, if there are any, and then passes to
 * the inherited display, with `animLine` and `showLine` choosing the window by row or line number.
 * Pictures of wins go into `winLayer`.
 */
#include "slots/Egypt/EgyptMachine.h"

#include "core/DataCenter.h"
#include "engine/Actions.h"
#include "engine/ClippingNode.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "slots/Assets.h"
#include "slots/Effects.h"
#include "slots/Egypt/SlotLogic.h"
#include "slots/MachineReel.h"
#include "ui/ZLWaitingDialog.h"

namespace tollvane::slots::Egypt {

using namespace engine;

namespace {

constexpr int kGameId = 16;

/// One of the two windows.
struct Window {
    Vec2 corner; ///< in the frame
    ReelGeometry column;
    // Slightly more than the column's height, 331 against 324 on the left and 471 against 467 on
    // the right, so a figure may reach a little past the column.
    float figureClipHeight;
};

// clang-format off
constexpr Window kLeft{{12, 92},
    {.size = {110, 324}, .step = 82, .rowCount = kLeftRows, .itemCount = 5, .clipFactor = 1.2f, .bounce = 82},
    331};
// `firstRow` makes this window's top row number 4 of the machine, so cells on both sides can share
// one numbering.
constexpr Window kRight{{580, 36},
    {.size = {75, 467}, .step = 52, .rowCount = kRightRows, .itemCount = 10, .clipFactor = 1.2f, .bounce = 52,
     .itemScale = 0.64f, .firstRow = kLeftRows},
    471};
// clang-format on

constexpr Vec2 kFrameLift{0, 20};
constexpr LineGeometry kLeftGrid{.left = 0, .top = 498, .cell = {110, 82}};
/// Its top is where row 0 would be; the right window begins with row 4.
constexpr LineGeometry kRightGrid{.left = 580, .top = 581 + kLeftRows * 52, .cell = {75, 52}};

/// A picture that is four cells tall, and its animation.
struct Figure {
    // The id of the uppermost part; the parts below it have the ids that follow.
    int topId;
    const char* frames;
    int lastFrame;
    Vec2 offset;
};

constexpr Figure kFirstFigure{kFigureA, "classic_egypt_item_9_anim_%d.png", 22, {1, -4.5}};
constexpr Figure kSecondFigure{kFigureB, "classic_egypt_item_10_anim_%d.png", 27, {-1, -8}};

constexpr Vec2 kLightOffset{-10, -5};
constexpr int kLightTag = 9027; ///< plus the reel's number, as `reelStoplight` expects
constexpr Vec2 kScatterAnimOffset{2.5, -49};
constexpr Vec2 kWildAnimOffset{3.5, -3.5};

/// For each row of the right window, the left row that its wild comes from.
constexpr int kWildSources[kRightRows] = {0, 0, 1, 1, 2, 2, 3, 3, 3};
constexpr float kTakeOffTime = 0.5f;
constexpr float kFlightTime = 0.5f;
// Has to be longer than take-off and flight, 1 second together, so that the right columns are
// filled before the result shows.
constexpr float kTransferTime = 2;

/// A column that can also be covered with one symbol.
class Column : public MachineReel {
public:
    using MachineReel::MachineReel;

    void fillWith(int id)
    {
        for (ReelItem* item : items)
            showSymbol(*item, id);
    }
};

bool isOnTheLeft(const Cell& cell)
{
    return cell.row < kLeftRows;
}

std::map<int, std::string> symbolFrames()
{
    auto names = numberedFrames("classic_egypt_item_%d.png", 1, 8,
                                {{kScatterTop, "classic_egypt_item_scatter_0.png"},
                                 {kScatterBottom, "classic_egypt_item_scatter_1.png"},
                                 {kWild, "classic_egypt_item_wild.png"}});
    // The parts of the first figure take up the ids right up to `kFigureB`, so the difference is
    // the number of parts in either figure.
    for (int part = 0; part < kFigureB - kFigureA; ++part) {
        names[kFigureA + part] = format("classic_egypt_item_9_%d.png", part);
        names[kFigureB + part] = format("classic_egypt_item_10_%d.png", part);
    }
    return names;
}

MachineSetup egyptSetup()
{
    return {
        .gameId = kGameId,
        .spinEvent = "SLOTS_SPRITE_SPIN",
        .autoSpinEvent = "SLOTS_ARTHUR_SPIN",
        .sheets = {"ui/images/glow", "egypt/classic_egypt", "egypt/classic_egypt_wild_anim",
                   "egypt/classic_egypt_item_9_anim", "egypt/classic_egypt_item_10_anim",
                   "egypt/classic_egypt_sacatter_anim"},
        .packSheetEnding = ".pvr",
        .symbolFrames = symbolFrames(),
        .paytableFolder = "egypt",
        .paytablePageCount = 5,
        .entryDialog = {.panel = "egypt/classic_egypt_dlg.png",
                        .captions = {{"classic_egypt_free_won.png", midway(160)}},
                        .number = midway(255)},
        .summaryDialog = {.panel = "egypt/classic_egypt_dlg.png",
                          .captions = {{"classic_egypt_creadits_won.png", midway(245)}},
                          .number = midway(150),
                          .numberScale = 0.8f},
    };
}

} // namespace

// ---- Loading ---------------------------------------------------------------------------------------------------

EgyptLoading::EgyptLoading()
    : LoadingOf(kGameId,
                {"egypt/classic_egypt_bg.jpg", "egypt/classic_egypt_frame.png", "egypt/classic_egypt_free_bg.jpg",
                 "egypt/classic_egypt_free_frame.png", "egypt/classic_egypt_dlg.png"})
{}

void EgyptLoading::onGetSlotsConfigure(const HttpResponse& response)
{
    if (!readColumns(response))
        return;
    // Checked here, before `finishSoon`, since the right window needs strips of its own. With too
    // few, loading stops at the error message.
    if (dataCenter().normal_columns.size() < SlotLogic::kNormalColumnCount)
        ZLWaitingDialog::showNetErrorOn(this);
    else
        finishSoon();
}

// ---- Building --------------------------------------------------------------------------------------------------

EgyptMachine::EgyptMachine() : MachineOf(egyptSetup(), SlotLogic::create(storedStrips())) {}

void EgyptMachine::buildScene()
{
    addScreens("egypt/classic_egypt_bg.jpg", "egypt/classic_egypt_free_bg.jpg");
    normalReels = buildScreen(*mainLayer, "egypt/classic_egypt");
    freeReels = buildScreen(*freeLayer, "egypt/classic_egypt_free");
    // The inherited painters serve the left window, so `currentLine` is a left one too; `showLine`
    // picks the matching right one.
    normalLine = addLinePainter(mainLayer, kLeftGrid);
    freeLine = addLinePainter(freeLayer, kLeftGrid);
    normalRightLine_ = addLinePainter(mainLayer, kRightGrid);
    freeRightLine_ = addLinePainter(freeLayer, kRightGrid);
    winLayer = add(Node::create());
    createControlPane();
}

ReelSet EgyptMachine::buildScreen(Node& screen, const std::string& name)
{
    screen.addAt(createCyanFireflies(), {windowCenter().x, 100});
    Sprite* frame = screen.addAt(createPicture(name + "_frame.png"), screen.middle() + kFrameLift);

    ReelSet reels;
    // The order matters: reel `column` is view `column` on the left and `kReelCount + column` on
    // the right. `freeStopDelays` and `setLeftColumnToWild` count on it.
    for (const Window& window : {kLeft, kRight}) {
        for (int column = 0; column < kReelCount; ++column) {
            // The columns stand side by side without a gap; column 2 on the right begins at 580 +
            // 2 * 75 = 730.
            const Vec2 corner = window.corner + Vec2(column * window.column.size.width, 0);
            reels.push_back(frame->addAt(make<Column>(*this, column, window.column), corner));
        }
    }
    frame->addAt(createPicture(name + "_frame_above.png"), frame->middle());
    return reels;
}

// ---- Scatters --------------------------------------------------------------------------------------------------

std::vector<Cell> EgyptMachine::scatters() const
{
    const PayLine& window = lastResult.window;
    std::vector<Cell> tops;
    for (int column = 0; column < kReelCount; ++column) {
        for (int row = 0; row + 1 < window.rowCount; ++row) {
            // Half a scatter at the edge of the window doesn't count; the bottom must lie directly
            // below the top.
            if (window.at(row, column) == kScatterTop && window.at(row + 1, column) == kScatterBottom)
                tops.push_back(cellAt(column, row));
        }
    }
    return tops;
}

StopDelays EgyptMachine::freeStopDelays() const
{
    StopDelays delays = MachineOf::freeStopDelays();
    if (const std::vector<Cell> tops = scatters(); !tops.empty()) {
        // The first scatter in reel order sets the pause. On the left in column 1 it is view 1,
        // and views 2 to 9 stop a second later; on the right it is view 6, and just 7 to 9 wait.
        const int view = tops.front().column + (isOnTheLeft(tops.front()) ? 0 : kReelCount);
        for (float& later : std::span(delays).subspan(view + 1))
            later += 1;
    }
    return delays;
}

void EgyptMachine::onReelLanded(ReelView& reel)
{
    const std::vector<Cell> tops = scatters();
    const auto landed =
        std::ranges::find_if(tops, [&](const Cell& top) { return top.reel == &reel && top.row + 1 < kLeftRows; });
    if (landed != tops.end())
        popScatter(*landed);
    // Called with or without a scatter, so that the suspense goes on from reel to reel.
    passSuspenseOn(reel, landed != tops.end());
}

void EgyptMachine::popScatter(const Cell& top)
{
    playSpecialStop(top.reel->reelNo);

    Node* frame = top.reel->parent();
    // Half a step, 41, below the centre of the top half is where the two halves meet, the middle
    // of the whole picture.
    const Vec2 join = top.position - Vec2(0, kLeft.column.step / 2);
    Sprite* scatter = frame->addAt(Sprite::create("classic_egypt_item_scatter.png"), frame->toLocal(join));
    scatter->setVisible(false);
    // Gone after a second: 0.3 s of waiting and 0.7 s of `pulse`.
    scatter->run(sequence(delay(0.3f), showSelf(), pulse(), removeSelf()));
}

void EgyptMachine::reelStarlight(int reelNo)
{
    reelStoplight(reelNo);
    Sprite* light = createLoop("short_column_light_anim_%d.png", 0, 6);
    light->setAnchor(anchors::kBottomLeft);
    // `reelNo` counts from 1, so reel 1 is lit at view 0, in the left window, and its light gets
    // tag 9028.
    addAt(light, currentReels[reelNo - 1]->worldPosition() + kLightOffset, 0, kLightTag + reelNo);
}

// ---- The result ------------------------------------------------------------------------------------------------

void EgyptMachine::showResult()
{
    // With no wild reel there is nothing to wait for.
    if (lastResult.wildReels == PerReel<bool>{}) {
        _showResult();
        return;
    }
    for (int column = 0; column < kReelCount; ++column) {
        if (lastResult.wildReels[column])
            showWildsTranferAnim(column);
    }
    // All columns fly at the same time, so one wait serves however many there are.
    after(kTransferTime, &EgyptMachine::_showResult);
}

void EgyptMachine::showWildsTranferAnim(int column)
{
    reelStarlight(column + 1);
    for (int row = 0; row < kRightRows; ++row) {
        // Nine wilds leave from four cells: two from each of the upper three and three from the
        // lowest.
        Sprite* wild = winLayer->addAt(Sprite::create(symbolFrame(kWild)), cellAt(column, kWildSources[row]).position);
        // The wild shrinks to the right window's 0.64 on its way, to match the symbols there.
        wild->run(sequence(delay(kTakeOffTime),
                           spawn(moveTo(kFlightTime, cellAt(column, kLeftRows + row).position),
                                 scaleTo(kFlightTime, kRight.column.itemScale)),
                           removeSelf()));
    }
    // Falls due as the flying wilds remove themselves, so the filled column takes their place.
    after(kTakeOffTime + kFlightTime, [this, column] { setLeftColumnToWild(column); });
}

void EgyptMachine::setLeftColumnToWild(int column)
{
    // The cast holds because `buildScreen` makes every view a `Column`. Column 2 is view 7.
    static_cast<Column*>(currentReels[kReelCount + column])->fillWith(kWild);
}

void EgyptMachine::_showResult()
{
    logLine("WIN coins -> %lld free- > %d", static_cast<long long>(lastResult.totalWin), lastResult.freeSpins);
    MachineOf::showResult();
}

// ---- Lines -----------------------------------------------------------------------------------------------------

float EgyptMachine::showAward()
{
    // Without free spins the wins on show are left alone and no time is asked for.
    if (freeSpinsWon() == 0)
        return 0;
    clearWins();
    for (const Cell& top : scatters()) {
        if (isOnTheLeft(top))
            winLayer->addAt(createLoop("classic_egypt_item_scatter_anim_%d.png", 0, 26),
                            top.position + kScatterAnimOffset);
    }
    return lineStep();
}

void EgyptMachine::animLine(const Outcome& outcome)
{
    clearWins();
    showLine(logic->getLineId(outcome));
    for (Cell cell : cellsOf(outcome)) {
        cell.id = outcome.symbols[cell.column].id; // the window knows nothing of transferred wilds
        // The symbol on the reel gives way to the copy or figure that `coverCell` puts over it.
        cell.reel->hideItem(cell.row);
        coverCell(cell);
        frameCell(cell, colors::kWhite);
    }
}

void EgyptMachine::coverCell(const Cell& cell)
{
    if (kSetA.contains(cell.id) || kSetB.contains(cell.id)) {
        coverWithFigure(cell);
        return;
    }
    Sprite* copy = copySymbol(cell);
    if (cell.id == kWild) {
        // The offset is meant for full size and shrinks with the copy: at 0.64 it is (2.24,
        // -2.24).
        copy->setPosition(cell.position + kWildAnimOffset * copy->scale());
        copy->run(forever(animate(frames("classic_egypt_item_wild_anim_%d.png", 0, 18), 0.1f)));
    }
}

/// Plays the whole figure with the cell's part on the cell, cut off where it leaves the column.
void EgyptMachine::coverWithFigure(const Cell& cell)
{
    // Of four parts, numbered 0 to 3 from the top, the centre lies between 1 and 2.
    constexpr float kPartsAboveCentre = 1.5f;
    const Figure& figure = kSetA.contains(cell.id) ? kFirstFigure : kSecondFigure;
    const Window& window = isOnTheLeft(cell) ? kLeft : kRight;
    // From the cell up or down to the figure's centre. On the left, the top part gives -1.5 * 82 =
    // -123, so the centre is below it; the bottom part gives 123 upwards.
    const Vec2 toCentre{0, (cell.id - figure.topId - kPartsAboveCentre) * window.column.step};

    // Parts of the figure that the column doesn't show would otherwise be drawn outside it.
    const Rect area{cell.reel->worldPosition(), Size(window.column.size.width, window.figureClipHeight)};
    Node* clip = winLayer->add(ClippingNode::create(area));
    clip->addAt(createLoop(figure.frames, 0, figure.lastFrame), cell.position + toCentre + figure.offset)
        ->setScale(window.column.itemScale);
}

void EgyptMachine::frameCell(const Cell& cell, Color)
{
    // The colour has no effect here; the frame brings its own pictures and takes on the size of
    // the view's symbols.
    winLayer->addAt(createLoop("choose_anim_%d.png", 0, 4), cell.position)->setScale(cell.reel->geometry.itemScale);
}

void EgyptMachine::showLine(int line)
{
    // Lines are numbered across both windows, the left ones first, and the number is passed on
    // unchanged to either painter.
    SlotLine* rightLine = currentLine == freeLine ? freeRightLine_ : normalRightLine_;
    (line < kLeftLines ? currentLine : rightLine)->setLine(line);
}

void EgyptMachine::hideLines()
{
    MachineOf::hideLines();
    // Both screens' right painters are cleared, so it doesn't matter which screen is showing.
    normalRightLine_->setShowLineNum(0);
    freeRightLine_->setShowLineNum(0);
}

} // namespace tollvane::slots::Egypt
