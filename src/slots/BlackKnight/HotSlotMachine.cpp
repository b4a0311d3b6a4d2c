/*
 * Runs the BlackKnight machine, whose free spins let knights hold whole reels. A spin goes from
 * startReels through doSpin, which draws the outcome before any reel is told to stop, to
 * showSpinResult, which shows wins, updates the series and queues dialogs. The array wildReels_
 * ties the spins of a series together: stickNewKnights sets it, startReels, drawOutcome and
 * coverCell read it, and showFreeWon clears it. The matching pictures live in knightLayer_ and go
 * separately, in onSeriesEnded.
 */
#include "slots/BlackKnight/HotSlotMachine.h"

#include "core/HotSoundUtil.h"
#include "engine/Actions.h"
#include "slots/Assets.h"
#include "slots/BlackKnight/SlotLogic.h"
#include "slots/Effects.h"
#include "ui/Layout.h"

namespace tollvane::slots::BlackKnight {

using namespace engine;

namespace {

constexpr int kGameId = 3;
constexpr int kMiddleRow = 1;
/// A line of shields that reaches this column wins free spins.
constexpr int kAwardColumn = 2;

constexpr float kFreeStopGap = 0.3f;
constexpr float kPauseBeforeDialog = 3;

// Some frames are named differently from their symbols, such as hercules.png for kJester, so look
// a picture up in this table and not by its name.
MachineSetup knightSetup()
{
    return {
        .gameId = kGameId,
        .spinEvent = "SLOTS_KNIGHT_SPIN",
        .sheets = {"black_knight/blackknight", "black_knight/bk_wild", "black_knight/knight_wild",
                   "black_knight/shield_ani"},
        .symbolFrames = {{kKing, "king.png"},
                         {kPrincess, "queen.png"},
                         {kJester, "hercules.png"},
                         {kCrown, "crown.png"},
                         {kGlobe, "powder keg.png"},
                         {kMap, "bible.png"},
                         {kRing, "beer.png"},
                         {kScepter, "mangonel.png"},
                         {kBonus, "shield.png"},
                         {kWild, "knight.png"}},
        .paytableFolder = "black_knight",
        .paytablePageCount = 3,
        .reel = {.size = {163, 502}, .step = 168, .itemCount = 4, .clipFactor = 1.7f},
        .lineGrid = {.left = 76, .top = 617, .cell = {163, 168}},
        .highlightScale = {1.05f, 1.2f},
        .linePace = {.normal = 2.1f, .turbo = 0.5f},
        .trace = {.particles = "black_knight/scatter_particle.plist",
                  .color = {222, 157, 179},
                  .width = 163,
                  .emitters = 1},
        .entryDialog = {.panel = "pop_dlg.png",
                        .captions = {{"freespin_awards.png", at(284, 73)}},
                        .number = at(420, 216)},
        .summaryDialog = {.panel = "pop_dlg.png",
                          .captions = {{"creditswon.png", at(300, 216)}},
                          .number = at(412, 162),
                          .numberScale = 0.8f},
        .bigWinDelay = 7.2f,
        .summaryDelay = 5.5f,
    };
}

Sprite* createGleamingShield()
{
    Sprite* shield = Sprite::create("shield_01.png");
    shield->setScale(0.7f);
    // Eighteen frames of 0.1 seconds and a rest of one second make a round of 2.8 seconds.
    shield->run(forever(sequence(animate(frames("shield_%02d.png", 1, 18), 0.1f), delay(1))));
    return shield;
}

} // namespace

BlackKnightLoading::BlackKnightLoading()
    : LoadingOf(kGameId, {"black_knight/blackknight.png", "black_knight/knight_wild.png", "black_knight/bk_wild.png",
                          "black_knight/shield_ani.png", "black_knight/bg.png", "black_knight/bg2.png"})
{}

HotSlotMachine::HotSlotMachine() : MachineOf(knightSetup(), SlotLogic::create(storedStrips())) {}

void HotSlotMachine::buildScene()
{
    addBackgrounds("black_knight/bg.png", "black_knight/bg2.png");
    mainLayer = add(createCentredLayer());
    Sprite* reelFrame = mainLayer->addAt(createPicture("black_knight/reel_bg2.png"), mainLayer->middle());
    currentReels = addReels(reelFrame, {110, 270, 430, 590, 750}, 115);
    // Added to the frame after the reels, unlike reel_bg2.png, which is their parent.
    ui::add(reelFrame, createPicture("black_knight/reel_bg1.png"), ui::corner(0, 0));

    createControlPane();
    currentLine = addLinePainter(mainLayer, setup.lineGrid);
    winLayer = add(Node::create());
    // Comes after winLayer and stays apart from it, so that knights can outlast the win effects of
    // a single spin.
    knightLayer_ = add(Node::create());
}

// ---- A spin ----------------------------------------------------------------------------------------------------

void HotSlotMachine::startReels()
{
    HotSoundUtil::spinBackMusic(kGameId);
    for (ReelView* reel : currentReels) {
        // A reel that a knight holds stays still; starting it would spin the symbols behind the
        // standing knight.
        if (!wildReels_[reel->column])
            reel->start();
    }
    after(1, &HotSlotMachine::doSpin);
}

void HotSlotMachine::doSpin()
{
    slotState = SlotState::kSpinning;
    // The outcome has to be known first: the stops below and onReelLanded depend on the marks and
    // symbols that it sets.
    drawOutcome();
    if (inFreeSpins)
        stopFreeReels();
    else
        playOutcome(getTotalBet());
}

void HotSlotMachine::drawOutcome()
{
    logicAs<SlotLogic>().spin(getBet(), lastResult, bonusMarks_, wildReels_, inFreeSpins);
}

/// The outer reels take their turn even when a knight holds them.
void HotSlotMachine::stopFreeReels()
{
    // Only reels that are stopped here use up a turn, so held inner reels leave no gap. With
    // knights on columns 1 and 2, the reels at columns 0, 3 and 4 stop after 0.3, 0.6 and 0.9
    // seconds.
    int turn = 0;
    for (ReelView* reel : currentReels) {
        if (!wildReels_[reel->column] || reel == currentReels.front() || reel == currentReels.back())
            reel->test(++turn * kFreeStopGap);
    }
    // The wait covers a turn for each reel, however many are held: 5 * 0.3 + 0.3 = 1.8 seconds.
    after(kReelCount * kFreeStopGap + 0.3f, &HotSlotMachine::showSpinResult);
}

void HotSlotMachine::onReelLanded(ReelView& landed)
{
    if (inFreeSpins || !bonusMarks_[landed.column])
        return;
    playSpecialStop(landed.reelNo);
    // Lights the next reel only after reels 2 to 4: one shield is too little for suspense, and the
    // last reel has no successor.
    if (landed.reelNo > 1 && landed.reelNo < kReelCount)
        reelStarlight(landed.reelNo + 1);

    // Knights are searched too, so a marked reel may pulse a knight in place of a shield. Only the
    // first match on this reel moves.
    const std::vector<Cell> cells = cellsShowing({kBonus, kWild});
    if (const auto topmost = std::ranges::find(cells, &landed, &Cell::reel); topmost != cells.end())
        landed.getItem(topmost->row)->run(pulse());
}

// ---- Its result ------------------------------------------------------------------------------------------------

void HotSlotMachine::showSpinResult()
{
    PlatformAPI::showAppLovin();
    finishSpin();
    if (!inFreeSpins && lastResult.totalWin > 0)
        animinCoin(true);
    showWin(lastResult.totalWin);
    circleWinAnim();
    Util::stopBackMusic();
    if (lastResult.anyMatched())
        HotSoundUtil::winning();

    if (inFreeSpins) {
        // Runs after the win is shown, so a knight that has just landed holds his reel from the
        // next spin on.
        stickNewKnights();
        // Leaves time to show the winning lines: three of them give 0.1 + 3 * 2.1 = 6.4 seconds.
        // Once the series is spent, no further spin is scheduled.
        if (!isSeriesSpent())
            delayPreSpin(0.1f + setup.linePace.normal * winningLineCount());
    } else if (bonusMarks_[kAwardColumn]) {
        // Reached in the base game only, so shields add no spins to a running series. It must
        // precede queuePopups, which asks whether a series is due.
        awardFreeSpins(kFreeSpinsAwarded);
    }
    queuePopups();
    checkStatus();
}

void HotSlotMachine::queuePopups()
{
    if (isSeriesDue())
        queueFreeEnter();
    if (isSeriesSpent())
        queueFreeWon();

    // A big win starts the queue at once, even when a series is due too. Without one, a series
    // dialog waits three seconds, with the state set to kQueued meanwhile. If neither applies,
    // nothing is started.
    if (!inFreeSpins && isBigWin(lastResult.totalWin)) {
        queueBigWin(lastResult.totalWin);
        ifNoAndExecute();
    } else if (isSeriesDue() || isSeriesSpent()) {
        slotState = SlotState::kQueued;
        after(kPauseBeforeDialog, [this] { ifNoAndExecute(); });
    }
}

void HotSlotMachine::coverCell(const Cell& cell)
{
    // The standing knight already fills this reel, so no copy of the symbol is made.
    if (wildReels_[cell.column])
        return;
    Sprite* copy = copySymbol(cell);
    switch (cell.id) {
    case kWild: winLayer->addAt(createWildWord(), cell.position); break;
    case kBonus: winLayer->addAt(createGleamingShield(), cell.position - Vec2(0, 40)); break;
    default: copy->run(turnOver());
    }
}

// ---- Free spins ------------------------------------------------------------------------------------------------

void HotSlotMachine::stickNewKnights()
{
    for (const Cell& knight : cellsShowing(kWild)) {
        // The flag is set before the loop goes on, so two knights landing on one reel grow only
        // once, and a reel held since an earlier spin is skipped.
        if (!wildReels_[knight.column]) {
            wildReels_[knight.column] = true;
            expandKnight(knight);
        }
    }
}

void HotSlotMachine::expandKnight(const Cell& landed)
{
    // The column is added to tell the growths apart: the one on column 2 gets tag 302.
    constexpr int kKnightTag = 300;
    constexpr Vec2 kShift{-6, 0};
    const Vec2 middle = landed.reel->getItemPosition(kMiddleRow);

    // The standing knight is created first because the growth, which starts from the cell where he
    // landed, takes him as an argument. His seven frames loop every 1.4 seconds, centred on the
    // middle row whichever row he landed in.
    Sprite* standing = knightLayer_->addAt(createLoop("knight_0%d.png", 1, 7, 0.2f), middle + kShift);
    standing->setScaleY(1.05f);
    knightLayer_->add(createGrowth("knight_01.png", landed.position + kShift, *standing), 0,
                      kKnightTag + landed.column);
    knightLayer_->addAt(Sprite::create("wild_word.png"), middle);
}

void HotSlotMachine::showFreeWon()
{
    // Releases all reels for the next spin, while the knights' pictures stay up until
    // onSeriesEnded.
    wildReels_ = {};
    HotMachine::showFreeWon();
}

void HotSlotMachine::onSeriesEnded()
{
    knightLayer_->removeAllChildren();
    HotMachine::onSeriesEnded();
    // Restarts the win display once the knights are gone; with wildReels_ cleared, coverCell no
    // longer skips the reels they held.
    circleWinAnim();
}

} // namespace tollvane::slots::BlackKnight
