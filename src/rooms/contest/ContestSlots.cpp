/*
 * Spins five reels together and shows the winning lines of the result they land on. `build` comes
 * first, as it creates the reels and the layer for the ornaments. `stop` keeps the result and
 * lands the reels in order, and the last one reports the spin as over. `circleWinAnim` plays the
 * kept combinations as one sequence of actions; a line is drawn on its own layer, so wiping it
 * leaves the symbols' pictures alone.
 */
#include "rooms/contest/ContestSlots.h"

#include "core/Random.h"
#include "engine/Actions.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "rooms/contest/Stagecraft.h"

using namespace engine;
using namespace contest;

namespace {
constexpr float kStopInterval = 0.2f;
constexpr float kLineTime = 2.1f;
constexpr int kDimmerOpacity = 180;
constexpr int kOrnamentsZ = 2;
constexpr int kHighlightZ = 100;
} // namespace

void ContestSlots::build(const Build& plan)
{
    randomness::seedCosmetic();
    folder_ = plan.folder;
    for (int i = 0; i < ContestSpin::kReels; ++i) {
        ContestReel* reel = reels[i] = addAt(ContestReel::create(i + 1, this), {plan.reelX[i], plan.bottom});
        reel->setReelResFile(plan.symbols, plan.lastSymbolRollsBy);
        reel->setReelItemSize(plan.cell.width, plan.cell.height);
        reel->setReelSize(plan.cell.width * ContestSpin::kReels, plan.cell.height * ContestSpin::kRows);
        reel->setReelBottomSize(plan.bottom);
        reel->fill();
    }
    lineOrnaments = add(Node::create(size()), kOrnamentsZ);
}

void ContestSlots::drawTree(Renderer& renderer, const Transform& world)
{
    // Each reel's box runs at the same height from the reel to the right, and no symbol is wider than its reel, so one
    // clip round all of them shows what each would show alone, in one pass instead of five.
    const Rect first = world.apply(reels.front()->bounds());
    const Rect last = world.apply(reels.back()->bounds());
    const Rect window{first.x, first.y, last.right() - first.x, first.height};
    bool reelsDrawn = false;
    // The other children keep their place in the drawing order; all the reels are drawn where the
    // first of them comes up, and passed over after that.
    for (Node* child : children()) {
        if (std::ranges::find(reels, child) == reels.end()) {
            child->visit(renderer, world);
        } else if (!std::exchange(reelsDrawn, true)) {
            renderer.drawClipped(window, [&] {
                for (ContestReel* reel : reels)
                    reel->visit(renderer, world);
            });
        }
    }
}

void ContestSlots::start()
{
    clearLine();
    for (ContestReel* reel : reels)
        reel->start(0);
}

void ContestSlots::stop(ContestSpin spin, float delay)
{
    closeWinAnim(); // the lines of an earlier result mean nothing on this one
    result_ = std::move(spin);
    // With a delay of 0 the five reels land at 0, 0.2, 0.4, 0.6 and 0.8 seconds.
    for (int i = 0; i < ContestSpin::kReels; ++i)
        reels[i]->stop(delay + kStopInterval * static_cast<float>(i), result_.matrix[i]);
}

void ContestSlots::onReelStop(int reelIndex)
{
    // Reels count from 1 here, so this is the last one, which also has the longest wait.
    if (reelIndex == ContestSpin::kReels && observer_)
        observer_->onSpinOver();
}

Vec2 ContestSlots::cellCentre(int reel, int row) const
{
    return reels[reel]->getItemPosition(ContestReel::indexOfRow(row));
}

// ---- Winning lines -------------------------------------------------------------------------------------------------

void ContestSlots::circleWinAnim()
{
    ActionList steps;
    for (int index = 0; index < std::ssize(result_.combinations); ++index) {
        const combination& line = result_.combinations[index];
        if (!result_.canShow(line))
            continue;
        steps.push_back(call(this, &ContestSlots::showLine, index));
        // A line that wins nothing gets no time of its own, so the next step replaces it at once.
        if (line.win != 0)
            steps.push_back(delay(kLineTime));
    }
    // Also keeps the sequence from being empty when there is no line to show.
    steps.push_back(call(this, &ContestSlots::clearLine));
    run(sequence(steps));
}

void ContestSlots::closeWinAnim()
{
    // The sequence must end before the wiping, or its next step would draw another line.
    stopAllActions();
    clearLine();
}

void ContestSlots::showLine(int index)
{
    clearLine();
    const combination& line = result_.combinations[index];
    const Color tint = lineTint();
    for (int reel = 0; reel < ContestSpin::kReels; ++reel) {
        for (int row = 0; row < ContestSpin::kRows; ++row) {
            if (row != line.winLine[reel]) {
                // Only combination 0 fades its dimmers in; later ones start fully dimmed, so the
                // cells do not brighten between lines.
                dim(cellCentre(reel, row), index == 0);
            } else if (entryAt(line.lineChoose, reel) == 1) {
                highlight(cellCentre(reel, row), tint);
                onWinningCell(reel, row);
            }
        }
    }
}

void ContestSlots::highlight(Vec2 cell, Color tint)
{
    // The high z keeps the light above the dimmers, whatever order the cells are visited in.
    lineOrnaments->addAt(asLight(packSprite(folder_ + "select_effect.png"), tint), cell, kHighlightZ)->run(glimmer(20));
}

void ContestSlots::dim(Vec2 cell, bool gently)
{
    Sprite* dimmer = lineOrnaments->addAt(packSprite(folder_ + "select_back.png"), cell);
    dimmer->setOpacity(gently ? 0 : kDimmerOpacity);
    if (gently)
        dimmer->run(fadeTo(0.3f, kDimmerOpacity));
}

void ContestSlots::clearLine()
{
    lineOrnaments->removeAllChildren();
    // Brings back symbols that were hidden with `hideItem` while a line was showing.
    for (ContestReel* reel : reels) {
        for (int row = 0; row < ContestSpin::kRows; ++row)
            reel->showItem(ContestReel::indexOfRow(row));
    }
}
