/*
 * Builds two stacked screens, sea and ice, and slides between them when free spins start and end.
 * A result passes from the logic into lastResult, which decides the win, the free spins and
 * whether wilds grow. Grown wilds live on a layer of their own for each screen, and inFreeSpins
 * picks the one in use. That layer has to be emptied between spins, because a wild already
 * standing on a reel stops another from growing there.
 */
#include "slots/Eismeer/EismeerMachine.h"

#include "core/HotSoundUtil.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "slots/Assets.h"
#include "slots/Effects.h"
#include "slots/Eismeer/SlotLogic.h"

namespace tollvane::slots::Eismeer {

using namespace engine;

namespace {

constexpr int kGameId = 5;

/// What each screen is laid out in. Its pictures are centred on it, and may be wider to fill a wide window.
constexpr Size kStageSize{1136, 640};

/// How far the ice lies above the sea.
constexpr float kIceHeight = 499;

constexpr int kMiddleRow = 1;
constexpr int kBottomRow = 2;
// The column is added to this, so reel 0 uses tag 300 and reel 4 uses 304.
constexpr int kGrowingWildTag = 300;
constexpr Vec2 kTallWildOffset{4, -18};
// Repeated numbers hold a pose: the first lasts three frames of the loop and the sixth lasts five.
constexpr int kTallWildPoses[] = {1, 1, 1, 2, 3, 3, 3, 4, 5, 6, 6, 6, 6, 6};

MachineSetup eismeerSetup()
{
    return {
        .gameId = kGameId,
        .spinEvent = "SLOTS_ICEAGE_SPIN",
        .sheets = {"eismeer/eismeer", "eismeer/eismeer_wild"},
        .symbolFrames = {{kWoman, "sea_horse.png"},
                         {kJade, "sea_lion.png"},
                         {kGoldcoins, "lanternfish.png"},
                         {kIngots, "jellyfish.png"},
                         {kCrane, "letter_a.png"},
                         {kRooster, "letter_j.png"},
                         {kMonkey, "letter_k.png"},
                         {kTiger, "letter_q.png"},
                         {kBonus, "shark.png"},
                         {kWild, "polar_bear.png"}},
        .paytableFolder = "eismeer",
        .paytablePageCount = 3,
        .reel = {.size = {162, 430}, .step = 138},
        .lineGrid = {.left = 79, .top = 540, .cell = {166, 138}},
        .entryDialog = entryDialogOn("eismeer/pop_dlg.png"),
        .summaryDialog = summaryDialogOn("eismeer/pop_dlg.png"),
        .bigWinDelay = 7.2f,
        .summaryDelay = 5.5f,
    };
}

Node* addStage(Node* screen, const std::string& background)
{
    // Taking half the stage size from the screen's middle makes the two centres coincide, so
    // everything on the stage can use fixed coordinates whatever the window's width.
    Node* stage = screen->addAt(Node::create(kStageSize), screen->middle() - kStageSize.center());
    stage->addAt(createPicture(background), stage->middle());
    return stage;
}

/// The frame that lies over the reels, with the line numbers on either side.
void addBorder(Node* stage, const std::string& border, float numbersY)
{
    stage->addAt(createPicture(border), stage->middle());
    stage->addAt(Sprite::create("line_number_left.png"), {120, numbersY});
    stage->addAt(Sprite::create("line_number_right.png"), {1010, numbersY});
}

void addSunbeams(Node* stage)
{
    Sprite* beams = stage->add(Sprite::create("sea_shine.png"));
    Util::setPos(beams, 287, 192);
    beams->setScaleX(0.3f);
    // The loop ends at the width set just above, so the beams swell and shrink over sixteen
    // seconds without a jump.
    beams->run(forever(sequence(scaleTo(8, 1, 1), scaleTo(8, 0.3f, 1))));
}

void addFish(Node* stage, const std::string& frame, Vec2 from, float toX, float seconds)
{
    Sprite* fish = stage->addAt(Sprite::create(frame), from);
    fish->setOpacity(180);
    // The fish keeps its height, and place puts it back at the start in one step, so it crosses in
    // one direction only. Start and end should therefore lie where the jump is not noticed.
    fish->run(forever(sequence(moveTo(seconds, {toX, from.y}), place(from))));
}

Action* tallWildPoses()
{
    std::vector<std::string> names;
    for (const int pose : kTallWildPoses)
        names.push_back(format("wild_%02d.png", pose));
    return forever(animate(frames(names), 0.2f));
}

/// Shows a screen at one height and, a second later, moves it to another.
void slide(Node* screen, float fromY, float toY, Action* afterwards = nullptr)
{
    // A slide still under way would go on moving the screen, so it is stopped before the new start
    // height is set.
    screen->stopAllActions();
    screen->setVisible(true);
    screen->setY(fromY);
    screen->run(sequence(delay(1), moveTo(2, {screen->x(), toY}), afterwards));
}

} // namespace

EismeerLoading::EismeerLoading()
    : LoadingOf(kGameId, {"eismeer/bg1.png", "eismeer/bg2.png", "eismeer/eismeer.png", "eismeer/free_bg1.png",
                          "eismeer/free_bg2.png", "eismeer/eismeer_wild.png", "eismeer/pop_dlg.png"})
{}

EismeerMachine::EismeerMachine() : MachineOf(eismeerSetup(), SlotLogic::create(storedStrips())) {}

// ---- Building --------------------------------------------------------------------------------------------------

void EismeerMachine::buildScene()
{
    // The screens come first because the sea and the ice are built on them. The wild layers are
    // added after both stages so that grown wilds lie over the reels and their borders.
    addScreens();
    buildSea();
    buildIce();
    createControlPane();
    createLines(27);
    normalWildLayer = mainLayer->add(Node::create());
    freeWildLayer = freeLayer->add(Node::create());
    winLayer = add(Node::create());
}

void EismeerMachine::buildSea()
{
    const float right = windowSize().width;
    Node* stage = addStage(mainLayer, "eismeer/bg1.png");
    addSunbeams(stage);
    addFish(stage, "fish1.png", {10, 420}, right, 15);
    addFish(stage, "fish2.png", {right, 282}, 0, 20);
    createReels(stage, {150, 320, 486, 652, 814}, 124);
    // The border follows the reels so that it covers their edges.
    addBorder(stage, "eismeer/bg2.png", 338);
}

void EismeerMachine::buildIce()
{
    Node* stage = addStage(freeLayer, "eismeer/free_bg1.png");
    ParticleSystem* snow = stage->add(ParticleSystem::createSnow());
    snow->setX(stage->middle().x);
    snow->setSpeed(20);
    createFreeReels(stage, {156, 320, 488, 649, 812}, 156);
    addBorder(stage, "eismeer/free_bg2.png", 386);
}

// ---- The result ------------------------------------------------------------------------------------------------

void EismeerMachine::clearSpinDisplay()
{
    ThemedMachine::clearSpinDisplay();
    // This also removes the tagged growths, without which showExpandedWild would take the reel as
    // done and grow nothing on the next win.
    wildLayer()->removeAllChildren();
}

std::int64_t EismeerMachine::spinWin() const
{
    // The bonus is in total bets, so a bonus of 10 at a total bet of 300 adds 3000 to the line
    // wins. It is widened before multiplying so that a large bet cannot overflow an int.
    return lastResult.totalWin + std::int64_t{lastResult.bonus} * getTotalBet();
}

int EismeerMachine::freeSpinsWon() const
{
    // The award is the same eight spins for a bonus of 2 as for one of 50.
    return lastResult.bonus > 0 ? kFreeSpinsAwarded : 0;
}

void EismeerMachine::showResult()
{
    // On a losing spin the wilds stay as they were drawn. On a winning one they start to grow
    // before the base class presents the wins.
    if (lastResult.anyMatched())
        showExpandedWild();
    ThemedMachine::showResult();
}

void EismeerMachine::coverCell(const Cell& cell)
{
    // Whatever the window holds on a reel with a wild, the tall wild stands there.
    if (lastResult.window.countOnReel(kWild, cell.column) > 0)
        return;
    // The copy is tested first because copySymbol may give none, and then there is nothing to put
    // the label on.
    if (Sprite* copy = copySymbol(cell); copy && cell.id == kBonus)
        copy->addAt(Sprite::create("letter_scatter.png"), copy->middle())->setScale(0.8f);
}

void EismeerMachine::showExpandedWild()
{
    // A reel can show several wilds. The first one grows and leaves its tag, and the others on
    // that column find it and are skipped.
    for (const Cell& wild : cellsShowing(kWild)) {
        if (!wildLayer()->childByTag(kGrowingWildTag + wild.column))
            growWild(wild);
    }
}

void EismeerMachine::growWild(const Cell& wild)
{
    // Reel positions are converted into the layer's own coordinates, since the wild is not a child
    // of the reel.
    Node* layer = wildLayer();
    const auto placeOf = [&](int row) { return layer->toLocal(wild.reel->getItemPosition(row)); };

    // The tall wild is centred on the middle row whichever row the drawn wild is on, because it
    // has to cover the whole reel.
    Sprite* grown = layer->addAt(Sprite::create("wild_01.png"), placeOf(kMiddleRow) + kTallWildOffset);
    grown->run(tallWildPoses());
    // The growth starts from the drawn wild's own row and is handed the tall sprite it belongs to.
    // It carries the tag that showExpandedWild looks for, not the tall sprite.
    layer->add(createGrowth("wild_01.png", placeOf(wild.row) + kTallWildOffset, *grown), 0,
               kGrowingWildTag + wild.column);
    layer->addAt(Sprite::create("letter_wild.png"), placeOf(kBottomRow));
}

// ---- Free spins ------------------------------------------------------------------------------------------------

void EismeerMachine::onSeriesBegun()
{
    ThemedMachine::onSeriesBegun();
    // Naming the layer, rather than asking wildLayer(), clears it whatever inFreeSpins holds at
    // this point.
    freeWildLayer->removeAllChildren();
}

void EismeerMachine::switchToFreeScreen()
{
    // Both screens travel the same 499 down at the same time, the ice from 499 to 0 and the sea
    // from 0 to -499, so they move as one picture.
    slide(freeLayer, kIceHeight, 0);
    slide(mainLayer, 0, -kIceHeight);
    HotSoundUtil::freeSpinBackMusic();
}

void EismeerMachine::switchToBaseScreen()
{
    // The ice is hidden only after it has risen out of the way. Hiding it earlier would cut the
    // slide short.
    slide(freeLayer, 0, kIceHeight, hideSelf());
    slide(mainLayer, -kIceHeight, 0);
    queueReturn();
}

} // namespace tollvane::slots::Eismeer
