// How the circus machine presents a result: the target, a level-up, awards, a big win, and the lines.

#include "circus/CircusSlotsScene.h"

#include "circus/BigWinLayer.h"
#include "circus/CircusBoard.h"
#include "circus/CircusTarget.h"
#include "core/DataCenter.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/MenuItem.h"
#include "slots/Assets.h"
#include "slots/Effects.h"

using namespace circus;
using namespace engine;
using namespace tollvane::slots;

namespace {

constexpr int kNextLineTag = 39392;
constexpr float kLineTime = 1;
constexpr float kAwardDelay = 2;
constexpr float kTimePerTier = 3;

constexpr float kTargetAnnouncement = 5;
constexpr float kTargetTurning = 3;
constexpr float kTargetTransformation = 4;

/// The symbols that perform when they win.
struct Performance {
    int symbol;
    const char* frames;
    int lastFrame;
};

// Frame names count the ordinary symbols from 0, as in frameOf(), so symbol 9 performs with the
// frames of item 8.
constexpr Performance kPerformances[] = {{9, "circus_item_8_anim_%d.png", 17}, {10, "circus_item_9_anim_%d.png", 14}};

/// How far a lifted cell leans aside, by its reel or row: away from the third.
float swayAt(int index)
{
    // Index 0 gives 10, 2 gives 0 and 4 gives -10. liftCell() negates the value, so the first reel
    // leans left and the last one right.
    return 10.0f - 5.0f * index;
}

// Moves out and back by the same vector within a second and ends at scale 1, so the endless
// repetition does not drift.
Action* bob(Vec2 way, float scaleX, float scaleY)
{
    return forever(
        sequence(spawn(moveBy(0.5f, way), scaleTo(0.5f, scaleX, scaleY)), spawn(moveBy(0.5f, -way), scaleTo(0.5f, 1))));
}

} // namespace

// Two results mean that the target came out: its steps play first and reach judgeLevelUp() through
// targetAnimating(). A single result goes there directly.
void CircusSlotsScene::showResult()
{
    effectsNode->removeAllChildren();
    if (results.size() == 2)
        announceTarget();
    else
        judgeLevelUp();
}

// ---- The target ------------------------------------------------------------------------------------------------

void CircusSlotsScene::announceTarget()
{
    playSound("circus/sound/win_special");
    for (int row = 0; row < kRows; ++row) {
        if (results.front().wildMatrix[kMiddleReel][row] != 1)
            continue;
        const auto addWild = [&] {
            return effectsNode->addAt(Sprite::fromFrame(frameOf(kWild)), cellPosition(kMiddleReel, row));
        };
        addWild()->run(forever(sequence(scaleTo(1, 1.5f), scaleTo(1, 1))));
        // A second copy lies exactly over the first and is blended additively, fading in as both
        // swell and out as they shrink.
        Sprite* glow = addWild();
        glow->setBlend(Blend::Additive);
        glow->run(forever(sequence(spawn(fadeIn(1), scaleTo(1, 1.5f)), spawn(fadeOut(1), scaleTo(1, 1)))));
    }
    after(kTargetAnnouncement, &CircusSlotsScene::respin);
}

// Counts from the top, like the server's matrices, and falls back to the top row when the middle
// reel has no wild.
int CircusSlotsScene::targetRow() const
{
    const auto& wilds = results.front().wildMatrix[kMiddleReel];
    const auto first = std::ranges::find(wilds, 1);
    return first == wilds.end() ? 0 : static_cast<int>(first - wilds.begin());
}

// The wheels' own symbols are hidden while the target picks up copies from the same cells. The
// wild's cell is left out, since the target itself comes out of it.
void CircusSlotsScene::respin()
{
    targetEffect = Util::playEffect(assetPath("circus/sound/target_rotate"), true);
    effectsNode->removeAllChildren();
    target = effectsNode->addAt(CircusTarget::create(30), cellPosition(kMiddleReel, targetRow()));
    target->setScale(0.5f);
    target->run(spawn(scaleTo(1, 1.6f), moveTo(1, windowCenter())));

    forEachCell([this](int reel, int row) {
        wheels[reel]->hideItem(row);
        if (reel != kMiddleReel || row != targetRow())
            target->gather(reel, row, results.front().matrix[reel][row], cellPosition(reel, row));
    });
    after(kTargetTurning, &CircusSlotsScene::targetRotateStoped);
}

void CircusSlotsScene::targetRotateStoped()
{
    Util::stopEffect(targetEffect);
    playSound("circus/sound/shoot_target");
    target->stopEverything();
    forEachCell([this](int reel, int row) {
        if (results.front().special[reel][row] == 1)
            target->turnWild(reel, row, kTargetTransformation);
    });
    after(kTargetTransformation, &CircusSlotsScene::targetAnimating);
}

// Puts the final board's symbols in place of the gathered ones, each starting where the target
// holds its counterpart, and flies them home within a second. A cell without a gathered symbol,
// such as the target's own, stays invisible until the others have landed.
void CircusSlotsScene::targetAnimating()
{
    forEachCell([this](int reel, int row) {
        const Vec2 cell = cellPosition(reel, row);
        Sprite* symbol = effectsNode->addAt(Sprite::fromFrame(frameOf(results.back().matrix[reel][row])), cell);
        if (const Sprite* gathered = target->symbolOf(reel, row)) {
            symbol->setPosition(gathered->worldPosition());
            // The gathered symbol is scaled along with the target, so its size on screen is the
            // product: 1 inside a target at 1.6 starts at 1.6.
            symbol->setScale(gathered->scale() * target->scale());
            symbol->run(spawn(scaleTo(1, 1), moveTo(1, cell)));
        } else {
            symbol->setOpacity(0);
            symbol->run(sequence(delay(1), fadeIn(0.1f)));
        }
    });
    // The new symbols have taken over, so the target sheds its own before flying back. It removes
    // itself after that second, which is why the pointer is dropped now.
    target->removeAllChildren();
    target->run(sequence(spawn(moveTo(1, cellPosition(kMiddleReel, targetRow())), scaleTo(1, 0.4f)), removeSelf()));
    target = nullptr;
    after(1, &CircusSlotsScene::judgeLevelUp);
}

// ---- Level-up, awards and big win ------------------------------------------------------------------------------

void CircusSlotsScene::judgeLevelUp()
{
    PlatformAPI::showAppLovin();
    // A level-up ends an automatic run and holds back the awards until unsetLevelup() goes on with
    // judgeFreeSpin(). During a free-spin series it is not shown here.
    if (mode != Mode::FreeSpins && dataCenter().level_up) {
        mode = Mode::Normal;
        showLevelUp();
        animinCoin(false);
    } else {
        judgeFreeSpin();
    }
    updateExpProgress();
}

void CircusSlotsScene::unsetLevelup()
{
    ZLSlotGame::unsetLevelup();
    judgeFreeSpin();
}

// Picks one way on: an award of free spins comes before a big win, and a big win before the plain
// lines.
void CircusSlotsScene::judgeFreeSpin()
{
    const SlotsResult& result = results.back();
    if (winFree || winMoreFree) {
        forEachCell([&](int reel, int row) {
            if (result.scatterChoose[reel][row] == 1)
                liftCell(reel, row, swayAt(row))->add(createLoop("circus_item_scatter_anim_%d.png", 0, 10, 0.2f));
        });
        // Changed only after the cells are lifted: liftCell() chooses the cell picture by the
        // mode, and the board still shows its normal side.
        if (winFree)
            mode = Mode::FreeSpins;
        Util::playEffect("sound/congratulation");
        after(kAwardDelay, winFree ? &CircusSlotsScene::showWinFreeSpin : &CircusSlotsScene::showWinMoreFreeSpin);
    } else if (winType.empty()) {
        // A win equal to the total bet still gets the short sound, and no win is silent.
        if (result.win > 0)
            Util::playEffect(result.win > getTotalBet() ? "sound/win_long" : "sound/win_short");
        startAnimLine();
    } else {
        celebrateBigWin();
    }
}

void CircusSlotsScene::celebrateBigWin()
{
    // Two tiers take 6 seconds, and only then do the lines start.
    const float seconds = kTimePerTier * winType.size();
    showBoard(results.back().matrix);
    BigWinLayer::create()->showBigWin(winType, seconds);
    after(seconds, &CircusSlotsScene::startAnimLine);
}

// ---- The lines -------------------------------------------------------------------------------------------------

void CircusSlotsScene::startAnimLine()
{
    // From here a new spin may begin even while the lines are showing; spin() cancels the rest of
    // them.
    busy_ = false;
    updateExpProgress();
    animinCoin(true);
    enableBtns();
    autoSpinButton->setEnabled(true);
    spinButton->setEnabled(mode == Mode::Normal);
    setWon(mode == Mode::FreeSpins ? results.back().totalWin : results.back().win);
    updateWinShow();
    animLine();
}

void CircusSlotsScene::animLine()
{
    if (results.back().combinations.empty())
        showLineOver();
    else
        animLineWithIndex(0);
}

// Shows one line for a second and then moves on. With three lines, index 2 wraps to 0:
// showLineOver() is then due, and in Normal mode the cycle also starts again, until a spin stops
// it. The other modes go through the lines once.
void CircusSlotsScene::animLineWithIndex(int index)
{
    const SlotsResult& result = results.back();
    const Combination& line = result.combinations[index];
    // Clears away the cells that were lifted for the line before.
    showBoard(result.matrix);
    for (int reel = 0; reel < std::ssize(line.lineChoose); ++reel) {
        if (line.lineChoose[reel] != 1)
            continue;
        const int row = line.winLine[reel];
        Node* lifted = liftCell(reel, row, swayAt(reel));
        for (const Performance& act : kPerformances)
            if (act.symbol == result.matrix[reel][row])
                lifted->add(createLoop(act.frames, 0, act.lastFrame));
    }

    const int next = (index + 1) % std::ssize(result.combinations);
    if (next == 0)
        after(kLineTime, &CircusSlotsScene::showLineOver);
    if (next != 0 || mode == Mode::Normal) {
        stopAnimLine();
        after(kLineTime, [this, next] { animLineWithIndex(next); })->setTag(kNextLineTag);
    }
}

void CircusSlotsScene::stopAnimLine()
{
    stopActionByTag(kNextLineTag);
}

// Decides what follows the lines, and runs at once when there are none. In Normal mode it comes
// round again after each cycle, so that branch must bear being repeated.
void CircusSlotsScene::showLineOver()
{
    switch (mode) {
    case Mode::AutoSpin:
        stopAnimLine();
        reduceAutoSpin();
        after(1, &CircusSlotsScene::spin);
        break;
    case Mode::FreeSpins:
        stopAnimLine();
        if (results.back().freeCount < 1)
            return endSeries();
        setFreeSpinNumber(results.front().freeCount - 1);
        after(1, &CircusSlotsScene::spin);
        break;
    case Mode::Normal:
        showBoard(results.back().matrix);
        enableBtns();
        spinButton->setEnabled(true);
        break;
    }
}

/// The cell seems to rise out of the board, over the hole it leaves and its own shadow. Answers what rises.
Node* CircusSlotsScene::liftCell(int reel, int row, float sway)
{
    const Vec2 position = cellPosition(reel, row);
    const char* background = cellPictureOf(mode == Mode::FreeSpins ? Side::Free : Side::Normal);
    const auto addDarkCell = [&] {
        Sprite* cell = effectsNode->addAt(createPicture(background), position, 2);
        cell->setColor(colors::kBlack);
        return cell;
    };

    // The first dark cell stays still as the hole. The second, half transparent, is the shadow,
    // which sinks while the holder rises. Both lie at depth 2, below the holders at 3, so a
    // neighbour's hole does not cover a lifted cell.
    addDarkCell();
    Sprite* shadow = addDarkCell();
    shadow->setOpacity(127);
    shadow->run(bob({-sway, -20}, 1.1f, 1));

    Node* holder = effectsNode->addAt(Node::create(), position, 3);
    holder->add(createPicture(background));
    holder->add(Sprite::fromFrame(frameOf(results.back().matrix[reel][row])));
    holder->run(bob({-sway, 20}, 1.05f, 1.05f));
    // Without this the symbol would also be seen in its old place, beneath the one that rises.
    wheels[reel]->hideItem(row);
    return holder;
}
