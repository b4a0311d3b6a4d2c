/*
 * Rolls four sprites downwards and lands them on a given result. The sprites are kept in order
 * from the bottom, and the one that leaves below comes back on top with a random frame, so four
 * serve as an endless strip. Frames and sizes must be set before `fill`, which uses both.
 */
#include "rooms/contest/ContestReel.h"

#include "core/HotSoundUtil.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "rooms/contest/ContestState.h"
#include "rooms/contest/Stagecraft.h"

using namespace engine;

namespace {
constexpr float kPointsPerFrame = 40;
constexpr float kWrapBelow = -50;
constexpr float kBounceDepth = 150;
} // namespace

void ContestReel::setReelResFile(std::vector<std::string> frames, bool lastRollsBy)
{
    frames_ = std::move(frames);
    lastRollsBy_ = lastRollsBy;
}

void ContestReel::fill()
{
    removeAllChildren();
    items_.clear();
    for (int slot = 0; slot < kItemCount; ++slot)
        items_.push_back(addAt(Sprite::fromFrame(randomFrame(false)), restingPlace(slot)));
}

void ContestReel::start(float delayMs)
{
    after(delayMs / 1000, &ContestReel::roll);
}

void ContestReel::roll()
{
    stopAllActions();
    startUpdates();
    for (Sprite* item : items_) {
        item->setVisible(true);
        item->removeAllChildren();
    }
}

void ContestReel::update(float)
{
    for (Sprite* item : items_)
        item->setY(item->y() - kPointsPerFrame);

    // One step of 40 is less than a symbol's height, so checking the lowest alone is enough. The
    // rotation keeps `items_` ordered from the bottom.
    if (Sprite* lowest = items_.front(); lowest->y() < kWrapBelow) {
        lowest->setY(lowest->y() + getAllItemTotalHeight());
        lowest->setPicture(randomFrame(lastRollsBy_));
        std::ranges::rotate(items_, items_.begin() + 1);
    }
}

void ContestReel::stop(float wait, std::vector<int> result)
{
    stopAllActions();
    // The 0.3 seconds cover the bounce of 0.1 down and 0.2 up, so the observer hears of a reel at
    // rest.
    run(sequence(delay(wait), call(this, &ContestReel::land, std::move(result)), delay(0.3f),
                 call(observer_, &ContestReelObserver::onReelStop, index_), call(HotSoundUtil::reelStop)));
}

void ContestReel::land(const std::vector<int>& result)
{
    stopUpdates();
    setY(bottom_);
    for (int slot = 0; slot < kItemCount; ++slot) {
        Sprite* item = items_[slot];
        // Slots count from the bottom, rows from the top: with three rows, slot 0 takes row 2.
        // Slot 3 asks for row -1 and keeps its picture.
        const std::string frame = entryAt(frames_, entryAt(result, ContestSpin::kRows - 1 - slot, -1));
        if (!frame.empty())
            item->setPicture(frame);
        item->stopAllActions();
        item->setPosition(restingPlace(slot));
        item->run(sequence(moveBy(0.1f, {0, -kBounceDepth}), moveBy(0.2f, {0, kBounceDepth})));
    }
}

Vec2 ContestReel::getItemPosition(int index) const
{
    // Row 0 has index 2, hence slot 4 - 2 = 2, the top of the window.
    return position() + restingPlace(kItemCount - index);
}

void ContestReel::hideItem(int index)
{
    getItem(index)->setVisible(false);
}

void ContestReel::showItem(int index)
{
    getItem(index)->setVisible(true);
}

Vec2 ContestReel::restingPlace(int slot) const
{
    return itemSize_.center() + Vec2(0, itemSize_.height * static_cast<float>(slot));
}

const std::string& ContestReel::randomFrame(bool mayBeLast) const
{
    return frames_[contest::randomBelow(static_cast<int>(frames_.size()) - (mayBeLast ? 0 : 1))];
}
