/*
 * Scrolls a few symbol items endlessly by moving the lowest back to the top with the next symbol
 * of the strip. `start` turns on the updates that scroll; `test` schedules the stop, the laying
 * out of the result, the bounce and the report to the machine.
 */
#include "slots/MachineReel.h"

#include "core/HotSoundUtil.h"
#include "engine/Actions.h"

#include <algorithm>

namespace tollvane::slots {

using namespace engine;

namespace {
constexpr float kDipTime = 0.1f;
constexpr float kReboundTime = 0.2f;
} // namespace

void MachineReel::start()
{
    ReelView::start();
    spinning_ = true;
    startUpdates();
}

void MachineReel::stop()
{
    spinning_ = false;
    stopUpdates();
}

void MachineReel::moveTo(float distance)
{
    for (ReelItem* item : items)
        item->setY(item->y() - distance);

    // `items` runs from the lowest upwards. With a step of 100 and 4 items, a front item at -51
    // goes to 349. The loop covers a distance longer than one step.
    while (items.front()->y() + geometry.step / 2 < 0) {
        ReelItem* item = items.front();
        std::ranges::rotate(items, items.begin() + 1);
        // The strip may have been swapped for a shorter one since the cursor was set.
        cursor = strip().wrap(cursor - 1);
        showSymbol(*item, strip().at(cursor).id);
        item->setY(item->y() + geometry.itemCount * geometry.step);
    }
}

void MachineReel::test(float wait, std::function<void()> done)
{
    // Drops the sequence of an earlier call, along with its `done`.
    stopAllActions();
    // The updates stop before `reset`, or they would scroll the result away. `onStop` waits 0.1 +
    // 0.2 seconds for the bounce to end, and `done` comes last.
    run(sequence(delay(wait), call(this, &MachineReel::stop), call(this, &MachineReel::reset),
                 call(this, &MachineReel::itemsPlayStop), delay(kDipTime + kReboundTime),
                 call(this, &MachineReel::onStop), call(HotSoundUtil::reelStop),
                 done ? call(std::move(done)) : nullptr));
}

void MachineReel::itemsPlayStop()
{
    for (ReelItem* item : items) {
        // Read after `reset`, so this is the final place to which the item returns.
        const Vec2 rest = item->position();
        item->run(
            sequence(engine::moveTo(kDipTime, rest - Vec2(0, geometry.bounce)), engine::moveTo(kReboundTime, rest)));
    }
}

void MachineReel::onStop()
{
    removeChildByTag(kWhileSpinningTag);
    machine.onReelRested(*this);
}

} // namespace tollvane::slots
