/*
 * Moves the symbols of a three-cell reel for a spin and for a cascade step. A spin goes through
 * `test`, which lets the old symbols fall and a second later has `fillin` lay out the result and
 * hand it to the subclass's `dropIn`. In a cascade, `fz` sends off what was removed, then `dx`
 * lays out the new window, lifts whatever has moved and leaves the fall to `fallBack`. Both read
 * the machine's `removedCells`, so those marks must still stand when `dx` runs.
 */
#include "slots/DroppingReel.h"

#include "engine/Actions.h"
#include "slots/CascadeMachine.h"

namespace tollvane::slots {

using namespace engine;

namespace {
constexpr float kEmptyingTime = 1;
constexpr Vec2 kOutOfSight{0, -640};
} // namespace

DroppingReel::DroppingReel(CascadeMachine& machine, int column, const ReelGeometry& geometry)
    : ReelView(machine, column, geometry), cascade_(machine)
{}

void DroppingReel::test(float wait)
{
    stopAllActions();
    kickout(wait);
    after(wait + kEmptyingTime, &DroppingReel::fillin);
}

void DroppingReel::kickout(float wait)
{
    // The last symbol starts 0.15 s after `wait` and takes 0.5 s, so the reel is empty well before
    // `kEmptyingTime` is over.
    for (int index = 0; index < kRows; ++index)
        items[index]->run(sequence(delay(wait + 0.05f * (index + 1)), easeIn(moveBy(0.5f, kOutOfSight), 2.5f)));
}

void DroppingReel::fillin()
{
    layOutResult();
    for (int index = 0; index < kRows; ++index) {
        items[index]->stopAllActions();
        dropIn(*items[index], restingPlace(index), index);
    }
}

DroppingReel::PerRow<bool> DroppingReel::removedRows() const
{
    PerRow<bool> removed{};
    for (int row = 0; row < kRows; ++row)
        removed[row] = cascade_.removedCells().at(row, column) != 0;
    return removed;
}

void DroppingReel::fz()
{
    const PerRow<bool> removed = removedRows();
    for (int row = kRows - 1; row >= 0; --row) {
        // The marks refer to the window before the step, hence the previous result.
        if (removed[row])
            cascade_.flyItemToStar(getItemPosition(row), cascade_.previousResult().window.at(row, column));
    }
}

// Works upwards from the bottom row. Removing the middle row gives {1, 1, 0}; removing the lower
// two gives {4, 4, 2}.
DroppingReel::PerRow<int> DroppingReel::fallsAfter(const PerRow<bool>& removed)
{
    const auto gapFrom = [&](int row) {
        int length = 0;
        while (row - length >= 0 && removed[row - length])
            ++length;
        return length;
    };

    PerRow<int> falls{};
    int longestGap = 0;
    int fall = 0;
    for (int row = kRows - 1; row >= 0; --row) {
        if (removed[row]) {
            longestGap = std::max(longestGap, gapFrom(row));
            fall += longestGap;
        } else if (longestGap > 0) {
            fall += gapFrom(row - 1);
        }
        falls[row] = fall;
    }
    return falls;
}

void DroppingReel::dx(float wait)
{
    layOutResult();
    setAllItemsVisible(true);

    const PerRow<int> falls = fallsAfter(removedRows());
    for (int row = kRows - 1, order = 0; row >= 0; --row) {
        ReelItem& item = *getItem(row);
        item.stopAllActions();
        if (falls[row] > 0) {
            const Vec2 rest = item.position();
            // The item already stands in its final place, so it is lifted by its fall first.
            item.setY(rest.y + falls[row] * geometry.step);
            fallBack(item, rest, wait, order++);
        }
    }
}

} // namespace tollvane::slots
