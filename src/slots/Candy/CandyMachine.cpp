/*
 * Runs a spin whose wilds turn over and whose sticky wilds lead to re-spins. drawOutcome has the
 * logic fill lastResult and the held grid, showResult turns the new wilds over, and
 * delayShowResult then settles the result. While lastResult.reSpin is set, circleWinAnim shows the
 * winning lines in quick succession and goes on to preReSpin, which pictures the held wilds and
 * starts the reels, and then to doReSpin, which draws the next result.
 */
#include "slots/Candy/CandyMachine.h"

#include "engine/Actions.h"
#include "engine/Log.h"
#include "slots/Assets.h"
#include "slots/Candy/SlotLogic.h"

#include <utility>

namespace tollvane::slots::Candy {

using namespace engine;

namespace {

constexpr int kGameId = 12;

// Each reel begins 162 to the right of the one before, which is the reel width in candySetup, so
// the reels adjoin without a gap.
constexpr PerReel<float> kReelXs{75, 237, 399, 561, 723};
constexpr float kReelY = 114;
constexpr int kMiddleRow = 1;

constexpr float kFlipTime = 1;
constexpr float kExpandTime = 0.2f;
// Has to outlast the turning and the growing of a wild, which take 1 + 0.2 seconds together.
constexpr float kWildsTime = 2;
constexpr float kQuickLineStep = 0.1f;
constexpr float kRunUpTime = 1;

constexpr SymbolSet kWilds{kExpanding, kSticky, kDouble, kExpandingSticky, kExpandingDouble, kStickyDouble};

struct WildLook {
    const char* picture;
    const char* sound;
    const char* longWild = nullptr; ///< covers the whole reel
};

// clang-format off
/// In the order of their ids.
constexpr WildLook kWildLooks[] = {
    {"candy_item_expanding.png",        "candy/sound/candy_expanding",             "candy_item_long_wild_0.png"},
    {"candy_item_sticky.png",           "candy/sound/candy_sticky"},
    {"candy_item_double.png",           "candy/sound/candy_2x_wild"},
    {"candy_item_expanding_sticky.png", "candy/sound/candy_free_sticky_expanding", "candy_item_long_wild_1.png"},
    {"candy_item_expanding_double.png", "candy/sound/candy_free_2x_expanding",     "candy_item_long_wild_2.png"},
    {"candy_item_double_sticky.png",    "candy/sound/candy_free_sticky_2x"},
};
// clang-format on

const WildLook& lookOf(int wild)
{
    // The table starts at kExpanding, so kDouble (12) reads entry 2. An id outside kExpanding to
    // kStickyDouble would read beyond the table.
    return kWildLooks[wild - kExpanding];
}

std::map<int, std::string> symbolFrames()
{
    // All six wilds land with the same picture, so a wild's kind is first seen when presentWild
    // turns it over.
    auto names = numberedFrames("candy_item_%d.png", 0, 9, {{kScatter, "candy_item_scatter.png"}});
    for (int wild = kExpanding; wild <= kStickyDouble; ++wild)
        names[wild] = "candy_item_wild.png";
    return names;
}

MachineSetup candySetup()
{
    // The sizes depend on each other: three rows of 163 make the reel height of 489, and the top
    // of the line grid is kReelY plus that height, 114 + 489 = 603.
    return {
        .gameId = kGameId,
        .spinEvent = "SLOTS_REDHAT_SPIN",
        .sheets = {"candy/candy"},
        .symbolFrames = symbolFrames(),
        .paytableFolder = "candy",
        .paytablePageCount = 6,
        .reel = {.size = {162, 489}, .step = 163, .clipFactor = 1.6f},
        .lineGrid = {.left = 75, .top = 603, .cell = {162, 163}},
        .highlight = "candy_item_select.png",
        .trace = {.particles = "candy/scatter_particle.plist", .color = {205, 128, 128}, .width = 162},
        .entryDialog = {.panel = "candy/pop_dlg.png",
                        .captions = {{"candy_free_spins_awards.png", midway(160)},
                                     {"candy_click_here_to_bonus.png", midway(100)}},
                        .number = midway(280)},
        .summaryDialog = {.panel = "candy/pop_dlg.png",
                          .captions = {{"candy_credit_won.png", midway(317)}},
                          .number = midway(210),
                          .numberScale = 0.8f},
    };
}

} // namespace

void ChangeImageSprite::changeImage(const std::string& frame)
{
    // The picture is swapped at the moment when the sprite has no width, so the change is not
    // seen. The closure holds its own copy of the name, because it runs after the caller's string
    // may have gone.
    run(sequence(scaleTo(kFlipTime / 2, 0, 1), call([this, frame] { setPicture(frame); }),
                 scaleTo(kFlipTime / 2, 1, 1)));
}

CandyLoading::CandyLoading() : LoadingOf(kGameId, {"candy/bg.png", "candy/bg_free_spin.png", "candy/candy.png"}) {}

CandyMachine::CandyMachine() : MachineOf(candySetup(), SlotLogic::create(storedStrips())) {}

void CandyMachine::buildScene()
{
    // The backgrounds hold the reel frame, so they are not stretched.
    addScreens();
    mainLayer->addAt(createPicture("candy/bg.png"), mainLayer->middle());
    freeLayer->addAt(createPicture("candy/bg_free_spin.png"), freeLayer->middle());
    createReels(mainLayer, kReelXs, kReelY);
    createFreeReels(freeLayer, kReelXs, kReelY);
    createLines();
    addOverlays();
}

// ---- A spin ----------------------------------------------------------------------------------------------------

void CandyMachine::startReels()
{
    // The pictures of the previous spin's wilds stay up until here. They must go before the reels
    // turn, or they would cover the new symbols.
    held().layer->removeAllChildren();
    MachineOf::startReels();
}

void CandyMachine::drawOutcome()
{
    logicAs<SlotLogic>().spin(getBet(), lastResult, held().grid);
    // The bound on re-spins holds for one run, so the count starts afresh with each spin.
    reSpinsInRun_ = 0;
}

StopDelays CandyMachine::freeStopDelays() const
{
    return delaysAwaiting({kScatter});
}

void CandyMachine::onReelLanded(ReelView& reel)
{
    greetSpecialSymbols(reel, {kScatter});
}

// ---- The result ------------------------------------------------------------------------------------------------

void CandyMachine::showResult()
{
    // While a re-spin is still to come, the next free spin must not be started.
    if (inFreeSpins)
        setFreeSpinEnable(!lastResult.reSpin);
    if (presentWilds())
        after(kWildsTime, &CandyMachine::delayShowResult);
    else
        delayShowResult();
}

bool CandyMachine::presentWilds()
{
    bool any = false;
    for (int column = 0; column < kReelCount; ++column) {
        for (int row = 0; row < kRules.rowCount; ++row) {
            const Cell cell = cellAt(column, row);
            // A held wild already has its picture from preReSpin, and is not turned over a second
            // time.
            if (!kWilds.contains(cell.id) || heldPicture(cell))
                continue;
            presentWild(cell);
            any = true;
            // The tall picture will cover the rest of the reel, so wilds further down are not
            // presented.
            if (kExpandingWilds.contains(cell.id))
                break;
        }
    }
    return any;
}

void CandyMachine::presentWild(const Cell& cell)
{
    const WildLook& look = lookOf(cell.id);
    cell.reel->hideItem(cell.row);
    held().layer->addAt(ChangeImageSprite::create(symbolFrame(cell.id)), cell.position)->changeImage(look.picture);
    playSound(look.sound);
    if (!look.longWild)
        return;

    // The tall picture starts flat on the wild's own cell and waits for the turn to end. It then
    // grows while it moves to the middle row, so it covers the reel from whichever row the wild
    // landed in.
    Sprite* longWild = held().layer->addAt(Sprite::create(look.longWild), cell.position, 1);
    longWild->setScaleY(0);
    longWild->run(sequence(
        delay(kFlipTime), spawn(scaleTo(kExpandTime, 1), moveTo(kExpandTime, cell.reel->getItemPosition(kMiddleRow)))));
}

void CandyMachine::delayShowResult()
{
    celebrate();

    // In the base game the free spins are saved up over the run: 10 from the spin and 20 from a
    // re-spin are granted as 30 at its end. In free spins they are granted at once. The exchange
    // empties the store, so nothing is granted twice.
    pendingFreeSpins_ += freeSpinsWon();
    if (inFreeSpins || !lastResult.reSpin)
        awardFreeSpins(std::exchange(pendingFreeSpins_, 0));

    // inReSpinSeries_ still tells here whether the present result came from a re-spin, so this
    // must be read before it is updated below. In the base game a spin that wins 200 and a re-spin
    // that wins 50 show 200, then 250.
    const bool addsUp = inReSpinSeries_ && !inFreeSpins;
    showWin(addsUp ? getWon() + drawnWin : drawnWin);

    inReSpinSeries_ = lastResult.reSpin;
    if (!inReSpinSeries_) {
        finishSpin();
        presentResult(drawnWin);
    }
}

// ---- Re-spins --------------------------------------------------------------------------------------------------

void CandyMachine::preReSpin()
{
    clearSpinDisplay();
    beginSpin();

    // All wild pictures go, and only the held cells get theirs back. Wilds that do not stick thus
    // vanish before the re-spin.
    held().layer->removeAllChildren();
    for (const Cell& cell : heldCells()) {
        const WildLook& look = lookOf(holdOf(cell));
        Sprite* overlay = addHeldPicture(cell, look.longWild ? look.longWild : look.picture);
        if (look.longWild)
            overlay->setPosition(cell.reel->getItemPosition(kMiddleRow));
    }

    // The reels turn for kRunUpTime before the result is drawn. Until then the held grid still
    // describes the wilds pictured above.
    for (ReelView* reel : currentReels)
        reel->start();
    after(kRunUpTime, &CandyMachine::doReSpin);
    checkStatus();
}

void CandyMachine::doReSpin()
{
    slotState = SlotState::kSpinning;
    // The evaluation that called for this re-spin counts here; the run's last one counts once the spin is finished.
    if (inFreeSpins)
        countTowardsSeries(lastResult);
    // Overwrites lastResult and the held grid, so the series has to be counted before this call.
    logicAs<SlotLogic>().reCaculate(spinBet, lastResult, held().grid);
    ++reSpinsInRun_;
    // The grid may still hold new stickies at this point. Clearing the flag is enough to end the
    // run, because the later stages look at the flag and not at the grid.
    if (lastResult.reSpin && !kRules.chains.reSpins.allowsAfter(reSpinsInRun_)) {
        logLine("game %d: the run of re-spins has met its bound of %d re-spins, and ends", kGameId,
                kRules.chains.reSpins.most);
        lastResult.reSpin = false;
    }
    if (!seriesHasRoom())
        lastResult.reSpin = false;
    playOutcome(0);
}

// ---- Lines -----------------------------------------------------------------------------------------------------

void CandyMachine::circleWinAnim()
{
    if (!lastResult.reSpin) {
        MachineOf::circleWinAnim();
        return;
    }

    // The first step waits out the award, if there is one. With no award, five winning lines are
    // all up after 0.1 + 5 * 0.1 = 0.6 seconds.
    ActionList steps{delay(showAward() + kQuickLineStep)};
    for (const Outcome& outcome : lastResult.outcomes) {
        if (outcome.matched)
            steps.push_back(sequence(call(this, &CandyMachine::animAllLine, outcome), delay(kQuickLineStep)));
    }
    // The re-spin hangs on the end of this sequence, and follows even if no line has won.
    run(sequence(sequence(steps), delay(lineStep()), call(this, &CandyMachine::preReSpin)));
}

float CandyMachine::showAward()
{
    // Answers the time that the award needs, so that the caller can hold the lines back for as
    // long.
    if (freeSpinsWon() == 0)
        return 0;
    clearWins();
    return lineStep();
}

void CandyMachine::animLine(const Outcome& outcome)
{
    const int line = logic->getLineId(outcome);
    // Lines take turns here, so the previous one is cleared first. animAllLine leaves it standing.
    clearWins();
    showLine(line);
    markCells(outcome, lineColors[line]);
    // Only a wild that has really doubled the line gets the marker, which one on an expanded reel has not.
    for (const Cell& cell : cellsOf(outcome)) {
        if (kDoublingWilds.contains(outcome.symbols[cell.column].id))
            winLayer->addAt(Sprite::create("candy_x2.png"), cell.position);
    }
}

void CandyMachine::animAllLine(const Outcome& outcome)
{
    currentLine->addShowLine(logic->getLineId(outcome));
    markCells(outcome, colors::kWhite);
}

/// Wilds need no copy, because their pictures stand on the layer of held wilds.
void CandyMachine::markCells(const Outcome& outcome, Color frameColor)
{
    // presentWild hides just the wilds that it turns over. Those that it passed by, such as one
    // below an expanding wild, are hidden here.
    for (const Cell& cell : cellsShowing(kWilds))
        cell.reel->hideItem(cell.row);
    for (const Cell& cell : cellsOf(outcome)) {
        // The outcome holds the symbols as the lines read them, so each cell of an expanded reel
        // counts as wild. It gets a frame, but no copy of the symbol beneath the tall picture.
        if (!outcome.symbols[cell.column].isWild())
            copySymbol(cell);
        frameCell(cell, frameColor);
    }
}

} // namespace tollvane::slots::Candy
