/*
 * Builds the Miner machine's scene and carries a spin from the start of its reels to its result,
 * on one set of views that base and free spins share. Control goes from startReels through
 * preSpinStartReels to doSpin, which draws the outcome before the views are given their stopping
 * times. What a free spin does hangs on kind_, which showResult sets from the base spin that won
 * the series: it decides which views are held, whether a wild land is drawn first and which
 * announcement appears.
 */
#include "slots/Miner/MinerMachine.h"

#include "core/HotSoundUtil.h"
#include "engine/Actions.h"
#include "engine/OrbitCamera.h"
#include "engine/ParticleSystem.h"
#include "slots/Assets.h"
#include "slots/Effects.h"
#include "slots/FadingBackground.h"
#include "slots/Miner/MachineReel.h"

namespace tollvane::slots::Miner {

using namespace engine;

namespace {

constexpr int kGameId = 4;

// One single-cell view on the first two reels. Its corner's y grows upwards, so the top row has
// 377 and the bottom row 237.
struct PanelCell {
    int column;
    int row;
    Vec2 corner;
};

// clang-format off
constexpr PanelCell kPanel[] = {
    {0, kPanelTopRow,    {65, 377}}, {1, kPanelTopRow,    {232, 377}},
    {0, kPanelBottomRow, {65, 237}}, {1, kPanelBottomRow, {232, 237}},
};
// clang-format on
constexpr Vec2 kFullReels[] = {{413, 110}, {578, 110}, {743, 110}};

/// The lines come in four groups, one for each way through the panel.
constexpr Color kGroupColors[] = {{189, 25, 0}, {255, 225, 0}, {0, 249, 0}, {0, 165, 181}};

// Seconds for which the wild land is on show before the other reels start.
constexpr float kWildLandTime = 1.2f;
constexpr float kFreeStopGap = 0.2f;

struct SeriesStyle {
    const char* announcement;
    float firstStop; ///< of the views that are not held
};

// The times count from doSpin, which runs 1 s after the views have started, so on kWildLand the
// first wait ends 2.4 s after preSpinStartReels.
constexpr SeriesStyle styleOf(SeriesKind kind)
{
    switch (kind) {
    case SeriesKind::kBoth: return {"miner/dlg_free1.png", 0.6f};
    case SeriesKind::kWildLand: return {"miner/dlg_free2.png", 1.4f};
    // Leaves the switch for the return below it, which gives the function a value on every path.
    case SeriesKind::kHeldPanel: break;
    }
    return {"miner/dlg_free3.png", 0.2f};
}

MachineSetup minerSetup()
{
    // Go by the ids here, since the enumerators do not describe their pictures: kWoman is drawn
    // with mine.png and kGlass with miner.png. The bigWinDelay equals the time BigWinPopup takes
    // to come and go, 1 + 6 + 0.2 s.
    return {
        .gameId = kGameId,
        .spinEvent = "SLOTS_MINER_SPIN",
        .sheets = {"miner/miner", "ui/images/glow"},
        .symbolFrames = {{kWild, "wild.png"},
                         {kWoman, "mine.png"},
                         {kPearls, "mine_owner.png"},
                         {kGlass, "miner.png"},
                         {kParrot, "female_miner.png"},
                         {kTurtle, "cap_lamp.png"},
                         {kFrog, "figure_in_stone.png"},
                         {kFish, "crystal_ore.png"},
                         {kPinkFlower, "mineral.png"},
                         {kBirdOfParadise, "mine_car.png"},
                         {kPineapple, "miner_hats.png"},
                         {kBananas, "spade.png"},
                         {kGoldShell, "bogie_truck.png"}},
        .paytableFolder = "miner",
        .paytablePageCount = 4,
        .reel = {.size = {160, 527}, .step = 132, .rowCount = 4},
        .lineGrid = {.left = 79, .top = 637, .cell = {166, 132}},
        .highlightScale = {1.05f, 1.05f},
        .linePace = {.normal = 0.5f, .turbo = 0.2f},
        .entryDialog = {.panel = "pop_dlg.png", .font = ""},
        .summaryDialog = {.panel = "pop_dlg.png",
                          .captions = {{"creditswon.png", cornerAt(188, 378)}},
                          .number = midway(273),
                          .numberScale = 0.8f},
        .bigWinDelay = 7.2f,
        .summaryDelay = 5.5f,
    };
}

} // namespace

// The list covers both backgrounds, both reel frames and the three announcements that buildScene
// and styleOf name.
MinerLoading::MinerLoading()
    : LoadingOf(kGameId, {"miner/miner.png", "miner/bg.png", "miner/bg2.png", "miner/reel_bg1.png",
                          "miner/reel_bg2.png", "miner/dlg_free1.png", "miner/dlg_free2.png", "miner/dlg_free3.png"})
{}

MinerMachine::MinerMachine() : MachineOf(minerSetup(), SlotLogic::create(storedStrips())) {}

void MinerMachine::buildScene()
{
    // The order of these steps matters: createReels hangs its views on reelFrame_, so they move
    // with that frame, and overlayFrame_ is added after it to lie over them.
    background_ = add(FadingBackground::create("miner/bg.png", "miner/bg2.png"));
    addAt(createFireflies(), {windowCenter().x, 110});
    mainLayer = add(createCentredLayer());
    reelFrame_ = mainLayer->addAt(createPicture("miner/reel_bg1.png"), mainLayer->middle());
    overlayFrame_ = mainLayer->addAt(createPicture("miner/reel_bg2.png"), mainLayer->middle());

    createReels();
    createControlPane();
    normalLine = addLinePainter(mainLayer, setup.lineGrid);
    winLayer = add(Node::create());
    scatterLayer_ = add(Node::create());
}

void MinerMachine::createReels()
{
    const auto addView = [this](int column, const ReelGeometry& geometry, Vec2 corner) {
        normalReels.push_back(reelFrame_->addAt(make<MachineReel>(*this, column, geometry), corner));
    };
    // The panel's views come first, which makes the columns in normalReels run 0, 1, 0, 1, 2, 3,
    // 4. A column number is therefore not an index into that list.
    for (const PanelCell& cell : kPanel)
        addView(cell.column, MachineReel::singletoned(setup.reel, cell.row), cell.corner);
    for (int column = kPanelReels; column < kReelCount; ++column)
        addView(column, setup.reel, kFullReels[column - kPanelReels]);
}

// Relies on kLines being sorted into four equal groups. With 60 lines, 14 * 4 / 60 gives group 0
// and 15 * 4 / 60 gives group 1; dividing first would give 0 for every line.
Color MinerMachine::chooseLineColor(int line)
{
    return kGroupColors[line * std::size(kGroupColors) / kLines.size()];
}

// Meant for columns right of the panel, which have one view each; for column 0 or 1 it would
// return the panel's top cell. The column must exist, as the search result is dereferenced at
// once, and the cast holds because createReels makes every view a MachineReel.
MachineReel& MinerMachine::fullReel(int column) const
{
    return static_cast<MachineReel&>(**std::ranges::find(normalReels, column, &ReelView::column));
}

// ---- A spin ----------------------------------------------------------------------------------------------------

void MinerMachine::clearSpinDisplay()
{
    // An empty layer is also what lets showAward mark the scatters of the next result.
    scatterLayer_->removeAllChildren();
    ThemedMachine::clearSpinDisplay();
}

void MinerMachine::startReels()
{
    // On wild land the land is drawn and shown first, and the reels wait 1.2 s for it. In the
    // other cases they start at once.
    if (playsWildLand()) {
        showWildLand();
        after(kWildLandTime, &MinerMachine::preSpinStartReels);
    } else {
        preSpinStartReels();
    }
    // Free spins keep the music that switchToFreeScreen started.
    if (!inFreeSpins)
        HotSoundUtil::spinBackMusic(kGameId);
}

// Draws the land before the outcome exists; drawOutcome later hands the same wildLand_ to the
// rules, so the result agrees with what is already on the screen.
void MinerMachine::showWildLand()
{
    wildLand_ = WildLand::draw();
    MachineReel& covered = fullReel(wildLand_.reel);
    covered.stop();
    covered.reset();
    covered.showWildland();
    fullReel(wildLand_.extraReel).setOneWild(wildLand_.extraRow);
}

void MinerMachine::preSpinStartReels()
{
    // Held panel cells and the reel under the wild land stay still, as their symbols are settled.
    for (ReelView* view : currentReels) {
        if (isHeld(*view) || (playsWildLand() && view->column == wildLand_.reel))
            continue;
        // The extra reel spins too, but keeps its temporary items, or the wild that showWildLand
        // has just set on it would be lost.
        if (!playsWildLand() || view->column != wildLand_.extraReel)
            view->clearTempItems();
        view->start();
    }
    after(1, &MinerMachine::doSpin);
}

void MinerMachine::doSpin()
{
    slotState = SlotState::kSpinning;
    drawOutcome();
    if (inFreeSpins) {
        drawnWin = spinWin();
        stopFreeReels();
    } else {
        playOutcome(getTotalBet());
    }
}

// Must be given the previous lastResult untouched, because a held panel is read back from it. The
// cast holds since the constructor creates a SlotLogic.
void MinerMachine::drawOutcome()
{
    SlotLogic& rules = logicAs<SlotLogic>();
    if (playsWildLand())
        rules.spin(getBet(), lastResult, holdsPanel(), wildLand_);
    else
        rules.spin(getBet(), lastResult, holdsPanel());
}

// Starts one gap early, so that the first free view gets exactly firstStop. On kHeldPanel the
// three full reels wait 0.2, 0.4 and 0.6 s and the result follows at 1.1 s. On kWildLand seven
// views wait from 1.4 to 2.6 s and it follows at 3.1 s; the covered reel takes its turn among them
// although it never started.
void MinerMachine::stopFreeReels()
{
    float wait = styleOf(kind_).firstStop - kFreeStopGap;
    for (ReelView* view : currentReels) {
        if (!isHeld(*view)) {
            wait += kFreeStopGap;
            view->test(wait);
        }
    }
    after(wait + 0.5f, &MinerMachine::onReelsStopped);
}

// ---- Its result ------------------------------------------------------------------------------------------------

void MinerMachine::showResult()
{
    // Only a base spin may set the kind. Spins won during a series leave it alone, so the held
    // views and the announcement's style do not change halfway.
    if (!inFreeSpins && lastResult.freeSpins > 0)
        kind_ = lastResult.panel ? SeriesKind::kBoth : SeriesKind::kWildLand;
    else if (!inFreeSpins && lastResult.panel)
        kind_ = SeriesKind::kHeldPanel;
    ThemedMachine::showResult();
}

int MinerMachine::freeSpinsWon() const
{
    // A held panel goes on showing one symbol in every spin of its series, so lastResult.panel
    // must not count here, or the series would renew itself each time. Only scatters add spins,
    // and on wild land not even those.
    if (inFreeSpins)
        return playsWildLand() ? 0 : lastResult.freeSpins;
    if (!lastResult.panel)
        return lastResult.freeSpins;
    return lastResult.freeSpins > 0 ? kPanelAndScatterSpins : kPanelSpins;
}

/// The winning lines pile up in quick succession before they are shown one by one.
void MinerMachine::allWinShow()
{
    // Three winning lines appear at 0.05, 0.13 and 0.21 s, and the round of single lines begins at
    // 0.71 s. Without a winning line only the half second remains before circleWinAnim.
    ActionList steps;
    for (const Outcome& outcome : lastResult.outcomes) {
        if (outcome.matched) {
            steps.push_back(delay(steps.empty() ? 0.05f : 0.08f));
            steps.push_back(call(this, &MinerMachine::animShowLine, logic->getLineId(outcome)));
        }
    }
    steps.push_back(delay(0.5f));
    steps.push_back(call([this] { circleWinAnim(); }));
    run(sequence(steps));
}

float MinerMachine::showAward()
{
    // Marks the scatters once per result: a layer that already has children is left as it is, so a
    // second call does not stack new glows on the old.
    if (lastResult.freeSpins == 0 || scatterLayer_->childCount() > 0)
        return 0;
    for (const Cell& cell : cellsShowing(kGoldShell)) {
        if (cell.column < kPanelReels)
            continue;
        scatterLayer_->addAt(createGlow(), cell.position)->setScale(1.15f, 1.1f);
        scatterLayer_->addAt(Sprite::create("scatter.png"), cell.position)
            ->run(forever(sequence(turnOver(), delay(2))));
    }
    return 0;
}

// ---- Free spins ------------------------------------------------------------------------------------------------

void MinerMachine::showFreeEnter()
{
    ThemedMachine::showFreeEnter();
    freeEnterDialog->panel()->setPicture(assetPath(styleOf(kind_).announcement));
}

void MinerMachine::onSeriesBegun()
{
    scatterLayer_->removeAllChildren();
    updateWinShow();
    background_->showFree();
    // Needs inFreeSpins to be set already, since playsWildLand() is false without it.
    if (!playsWildLand())
        return; // the base strips stay on

    logic->loadSymbolForFree();
    // Runs after the free symbols are loaded, so that the views fill from them. Only on kBoth are
    // there held views to reset as well.
    for (ReelView* view : currentReels) {
        view->fill();
        if (isHeld(*view))
            view->reset();
    }
}

void MinerMachine::switchToFreeScreen()
{
    flipReelPanel();
    HotSoundUtil::freeSpinBackMusic();
}

void MinerMachine::switchToBaseScreen()
{
    scatterLayer_->removeAllChildren();
    background_->showNormal(2);
    flipReelPanel();
    queueReturn();
}

// The frames take 0.5 + 1.4 + 0.5 = 2.4 s. The views are hidden for the first 2 s and return just
// after the turn has ended at 1.9 s, while the frames are still growing back.
void MinerMachine::flipReelPanel()
{
    for (Sprite* frame : {reelFrame_, overlayFrame_})
        frame->run(sequence(scaleTo(0.5f, 0.6f), orbit(1.4f, 0, 360), scaleTo(0.5f, 1)));
    for (ReelView* view : currentReels)
        view->run(sequence(hideSelf(), delay(2), showSelf()));
}

} // namespace tollvane::slots::Miner
