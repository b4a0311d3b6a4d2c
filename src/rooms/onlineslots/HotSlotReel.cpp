/*
 * Scrolls five items past a fixed window and stops them on one column of the machine's result.
 * start turns on the frame updates, which send the lowest item back to the top with the next
 * symbol of the strip; test waits, ends the updates, lays the items out on the result and dips the
 * reel. items_ stays ordered from the lowest item to the highest, which both update and reset rely
 * on.
 */
#include "rooms/onlineslots/HotSlotReel.h"

#include "core/Random.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/Renderer.h"
#include "resources/ResManager.h"
#include "rooms/onlineslots/HotSlotMachine.h"

namespace tollvane::onlineslots {

using namespace engine;

namespace {
constexpr Size kReelSize{150, 338};
constexpr int kCell = 110;
constexpr int kItemCount = 5;
constexpr float kSpeed = 40; ///< points a frame
constexpr float kSpinningPitch = 100;
constexpr float kDippedY = -10;
} // namespace

HotSlotReel::HotSlotReel(HotSlotMachine& machine, int column)
    : machine_(machine), column_(column), strip_(SlotLogic::kStrips[column])
{
    setSize(kReelSize);
}

void HotSlotReel::fill()
{
    stripPosition_ = static_cast<int>(randomness::cosmetic() % strip_.size());
    removeAllChildren();
    items_.clear();
    for (int index = 0; index < kItemCount; ++index) {
        auto* item = add(HotItem::create(machine_.frameOf(static_cast<int>(randomness::cosmetic() % kWheelSymbol))));
        item->setPosition(kCell / 2.0f, static_cast<float>(kCell * index) + item->height() / 2);
        items_.push_back(item);
    }
}

void HotSlotReel::start()
{
    stopAllActions();
    showAllItems();
    startUpdates();
}

void HotSlotReel::showAllItems()
{
    for (HotItem* item : items_)
        item->setVisible(true);
}

void HotSlotReel::update(float)
{
    for (HotItem* item : items_)
        item->setY(item->y() - kSpeed);

    while (items_.front()->y() + kSpinningPitch / 2 < 0) {
        HotItem* item = items_.front();
        // The strip is read backwards, and adding its size first keeps position 0 from going
        // negative: with 30 symbols it becomes 29.
        stripPosition_ = (stripPosition_ + strip_.size() - 1) % strip_.size();
        item->setPicture(machine_.frameOf(strip_.symbolAt(stripPosition_)));
        // An item that has sunk to -65 comes back at 435, which is 5 times 100 higher.
        item->setY(item->y() + kItemCount * kSpinningPitch);
        std::ranges::rotate(items_, items_.begin() + 1);
    }
}

void HotSlotReel::test(float delay)
{
    // The updates stop before reset, or they would go on moving the items it has placed. The
    // engine:: is needed because the parameter hides the function.
    run(sequence(engine::delay(delay), call(this, &HotSlotReel::stop), call(this, &HotSlotReel::reset),
                 moveTo(0.1f, {x(), kDippedY}), moveTo(0.2f, {x(), kRestingY})));
}

void HotSlotReel::stop()
{
    stopUpdates();
    Util::playEffect(ResManager::getResPath("wheel/sound/reel_stop"));
}

void HotSlotReel::reset()
{
    for (int index = 0; index < kItemCount; ++index)
        items_[index]->setY(static_cast<float>(kCell * index) + kCell / 2.0f);
    for (int row = 0; row < kRowCount; ++row)
        getItem(row)->setPicture(machine_.frameOf(machine_.symbolAt(column_, row)));
    setY(kRestingY);
}

// The clip is in the reel's own coordinates: its lower edge is -1 at rest and 9 when the reel is
// 10 points lower.
void HotSlotReel::drawTree(Renderer& renderer, const Transform& world)
{
    // The window stays where it is while the reel dips behind it.
    setClip({-20, kRestingY - 1 - y(), 1.7f * width(), kRowCount * kCell});
    ClippingNode::drawTree(renderer, world);
}

} // namespace tollvane::onlineslots
