/*
 * Plays a game of two pages that lie side by side, one for paid spins and one for free spins, each
 * with its own background, reels and multiplier sign. drawOutcome computes the spin at step 0;
 * playCascadeStep then raises step_ and evaluates the result again, and concludeChain puts step_
 * back and hands over the free spins that showSpinResult noted on the way. A tap on the entry
 * dialog begins the series, and turnPage, which reads inFreeSpins, slides the pages and swaps
 * currentReels.
 */
#include "slots/RedHat/RedHatMachine.h"

#include "engine/Actions.h"
#include "slots/Assets.h"
#include "slots/Effects.h"
#include "slots/RedHat/Blow3D.h"
#include "slots/RedHat/HotSlotReel.h"
#include "slots/RedHat/MultiplierBoard.h"
#include "slots/RedHat/SlotLogic.h"

#include <utility>

namespace tollvane::slots::RedHat {

using namespace engine;

namespace {

constexpr int kGameId = 11;
constexpr float kDropTime = 3;
constexpr float kSlidingTime = 1;
constexpr int kCurlCells = 10;
constexpr const char* kRewardFont = "ui/font/reward_font.fnt";

// The pay line grid and the reels of addLayout must agree: the grid's top, 572, is the reels' foot
// at 140 plus three cells of 144.
MachineSetup redHatSetup()
{
    return {
        .gameId = kGameId,
        .spinEvent = "SLOTS_REDHAT_SPIN",
        .sheets = {"red_hat/red_hat", "ui/images/glow"},
        .symbolFrames = numberedFrames("red_hat_item_%d.png", 0, 8,
                                       {{kWild, "red_hat_item_wild.png"}, {kScatter, "red_hat_item_scatter.png"}}),
        .paytableFolder = "red_hat",
        .paytablePageCount = 4,
        .reel = {.size = {146, 432}, .step = 144, .itemCount = 3, .clipFactor = 1.7f},
        .lineGrid = {.left = 110, .top = 572, .cell = {146, 144}},
        .entryDialog = {.panel = "free_spin_dialog.png",
                        .captions = {{"free_spin_awards.png", aboveCentre(50)},
                                     {"click_here_to_start_bonus.png", midway(100)}},
                        .number = aboveCentre(-50),
                        .font = kRewardFont},
        .summaryDialog = {.panel = "free_spin_dialog.png",
                          .captions = {{"credit_won.png", aboveCentre(50)}},
                          .number = aboveCentre(-50),
                          .numberScale = 0.5f,
                          .font = kRewardFont},
        .bigWinDelay = 5.2f,
        .summaryDelay = 5.5f,
    };
}

} // namespace

RedHatLoading::RedHatLoading()
    : LoadingOf(kGameId, {"red_hat/wind.png", "red_hat/red_hat.png", "red_hat/bg.png", "red_hat/bg_dark.png",
                          "red_hat/reel_bg.png", "red_hat/free_spin_front.png"})
{}

RedHatMachine::RedHatMachine() : MachineOf(redHatSetup(), SlotLogic::create(storedStrips()), kDropTime) {}

void RedHatMachine::buildScene()
{
    normal_.background = add(createBackdrop("red_hat/bg.png"));
    free_.background = add(createBackdrop("red_hat/bg_dark.png"));
    free_.background->setX(windowCenter().x + windowSize().width);
    addLayout(normal_, "red_hat/reel_bg.png");
    addLayout(free_, "red_hat/free_spin_front.png");

    Node* boards = add(createCentredLayer());
    normal_.board = boards->add(MultiplierBoard::create(false));
    free_.board = boards->add(MultiplierBoard::create(true));

    createControlPane();
    currentLine = addLinePainter(add(createCentredLayer()), setup.lineGrid);
    winLayer = add(Node::create());
    currentReels = normal_.reels;
}

void RedHatMachine::addLayout(Page& page, const std::string& frame)
{
    // The layout takes the background's place, so buildScene must set that first.
    page.layout = addAt(Node::create(kDesignSize), page.background->position());
    page.layout->setAnchor(anchors::kCenter);
    page.reels = addReels(page.layout, {115, 261, 407, 553, 699}, 140);
    page.layout->addAt(createPicture(frame), page.layout->middle());
}

ReelView* RedHatMachine::createReel(int column, const ReelGeometry& geometry)
{
    return make<HotSlotReel>(*this, column, geometry);
}

// ---- A chain ---------------------------------------------------------------------------------------------------

void RedHatMachine::drawOutcome()
{
    logicAs<SlotLogic>().spin(getBet(), lastResult, inFreeSpins);
}

void RedHatMachine::showSpinResult()
{
    // A result without an award leaves an earlier one standing, and a new award replaces it: 10,
    // then 0, then 20 grants 20, not 30.
    if (lastResult.freeSpins > 0)
        freeSpinsPending_ = lastResult.freeSpins;
    CascadeMachine::showSpinResult();
}

void RedHatMachine::animateWinner(Sprite& copy, const Cell& cell)
{
    if (cell.id != kWild)
        copy.run(turnOver());
}

void RedHatMachine::playCascadeStep(PayLine& removed)
{
    // Steps run 0, 1, 2, 3, 0, so the factors of successive cascades are 2, 3, 5 and then 1 again,
    // three times that in free spins.
    step_ = (step_ + 1) % std::ssize(kStepFactors);
    logicAs<SlotLogic>().reCaculate(getBet(), lastResult, removed, step_, inFreeSpins);
    normal_.board->blinkMark();
    free_.board->blinkMark();
    // The result is already worked out; this only times the show. The wind sounds after 2.5
    // seconds and the symbols go at 3, or at 1.5 and 1.8 when hurried.
    run(sequence(delay(isHurried() ? 1.5f : 2.5f), call(this, &RedHatMachine::blowWind),
                 delay(isHurried() ? 0.3f : 0.5f), call([this] { eliminate(); })));
}

void RedHatMachine::blowWind()
{
    playSound("red_hat/sound/big_wind");
}

void RedHatMachine::flyItemToStar(Vec2 position, int id)
{
    const float time = isHurried() ? 0.5f : 1;
    winLayer->addAt(Sprite::create(symbolFrame(id)), position)
        ->run(spawn(scaleTo(time, -1, 0), Blow3D::create(time, kCurlCells, kCurlCells)));
}

void RedHatMachine::dx()
{
    // playCascadeStep raised step_ but left the marks where they were, so they move here.
    showStep();
    CascadeMachine::dx();
}

int RedHatMachine::concludeChain()
{
    step_ = 0;
    showStep();
    // Zeroing the award as it is returned keeps the next chain from granting it again.
    return std::exchange(freeSpinsPending_, 0);
}

void RedHatMachine::showStep()
{
    // Both signs follow the step, so whichever one is lowered shows the right mark.
    normal_.board->showStep(step_);
    free_.board->showStep(step_);
}

// ---- Free spins ------------------------------------------------------------------------------------------------

void RedHatMachine::showFreeEnter()
{
    prepareFreeEnter();
    freeEnterDialog->onNextTap([this] { unsetEnterFree(); });
    freeEnterDialog->popUp();
    showHideBlackBack(4);
}

void RedHatMachine::unsetEnterFree()
{
    leaveState(SlotState::kFreeEntry);
    freeEnterDialog->dismiss();
    enterFreeSpin();
    // The pages slide for one second, so the first free spin waits until they are in place.
    after(2, &RedHatMachine::freePreSpin);
}

void RedHatMachine::onSeriesBegun()
{
    updateWinShow();
    turnPage();
    // fill() reads the strip at once, so the free strips must be loaded before it runs.
    logic->loadSymbolForFree();
    for (ReelView* reel : free_.reels)
        reel->fill();
}

void RedHatMachine::freePreSpin()
{
    queueFreeSpin(0.1f);
    ifNoAndExecute();
    checkStatus();
}

/// Slides in the page of the mode that is being played. The backgrounds are stretched to the window, so pages that lie
/// one window apart meet edge to edge.
void RedHatMachine::turnPage()
{
    const auto slide = [this](const Page& page, int pagesToTheRight) {
        const Vec2 place = windowCenter() + Vec2(pagesToTheRight * windowSize().width, 0);
        page.background->run(moveTo(kSlidingTime, place));
        page.layout->run(moveTo(kSlidingTime, place));
        page.board->slideFor(inFreeSpins, kSlidingTime);
    };
    // For free spins the base page goes one window to the left; otherwise the free page waits one
    // window to the right.
    slide(normal_, inFreeSpins ? -1 : 0);
    slide(free_, inFreeSpins ? 0 : 1);
    currentReels = (inFreeSpins ? free_ : normal_).reels;
}

} // namespace tollvane::slots::RedHat
