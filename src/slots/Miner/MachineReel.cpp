/*
 * Lays temporary wilds over a reel's symbols, either by turning one over or by sliding in a full
 * set. Both effects first clear the wilds left by an earlier one.
 */
#include "slots/Miner/MachineReel.h"

#include "engine/Actions.h"
#include "slots/Miner/Rules.h"

namespace tollvane::slots::Miner {

using namespace engine;

ReelGeometry MachineReel::singletoned(ReelGeometry geometry, int row)
{
    geometry.size.height = geometry.step;
    geometry.rowCount = 1;
    // One item for the visible row and one spare.
    geometry.itemCount = 2;
    geometry.firstRow = row;
    return geometry;
}

ReelItem* MachineReel::addWild(Vec2 position)
{
    ReelItem* wild = ReelItem::withFrameName(machine.symbolFrame(kWild));
    wild->setPosition(position);
    addTempItem(wild);
    return wild;
}

void MachineReel::setOneWild(int row)
{
    if (geometry.rowCount == 1)
        return;
    reset();
    clearTempItems();
    // An earlier call may have left a symbol hidden under its wild.
    setAllItemsVisible(true);

    ReelItem* item = getItem(row);
    // The symbol narrows to nothing in half a second while the wild waits, then the wild widens.
    // The hidden symbol gets its full scale back for later use.
    item->run(sequence(scaleTo(0.5f, 0, 1), hideSelf(), scaleTo(0.1f, 1)));

    ReelItem* wild = addWild(item->position());
    wild->setScaleX(0);
    wild->setVisible(false);
    wild->run(sequence(delay(0.5f), showSelf(), scaleTo(0.5f, 1)));
}

void MachineReel::showWildland()
{
    const Vec2 wholeReel{0, geometry.rowCount * geometry.step};
    clearTempItems();
    // The loop moves only the first `rowCount` items, so a spare one beyond them would stand still
    // in the slide.
    items.back()->setVisible(false);
    for (int index = 0; index < geometry.rowCount; ++index) {
        items[index]->setVisible(true);
        items[index]->run(moveBy(1, -wholeReel));
        // With 4 rows and a step of 100, each wild starts 400 above its resting place and follows
        // the symbols down.
        addWild(restingPlace(index) + wholeReel)->run(moveBy(1, -wholeReel));
    }
}

} // namespace tollvane::slots::Miner
