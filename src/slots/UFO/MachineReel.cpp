/*
 * Adjusts pictures after the base reel has set its symbols, for free-spin twins and for a tall
 * wild cut by the window's edge.
 */
#include "slots/UFO/MachineReel.h"

#include "slots/UFO/Rules.h"

namespace tollvane::slots::UFO {

namespace {
/// The symbols that look different in free spins.
constexpr SymbolSet kWithTwins{0, 1, 2, 3, kWildBottom};
} // namespace

void MachineReel::fill(bool free)
{
    ReelView::fill();
    for (int index = 0; index < geometry.itemCount; ++index) {
        // Items count from the bottom up, the strip from the top down: with four items and the
        // cursor at 10, item 0 shows entry 14 and item 3 entry 11.
        const int id = strip().at(cursor + geometry.itemCount - index).id;
        if (free && kWithTwins.contains(id))
            showSymbol(*items[index], id + kFreeTwinOffset);
        else if (index == 0 && id == kWildMiddle)
            showCutOffMiddle(free);
    }
}

void MachineReel::layOutResult()
{
    ReelView::layOutResult();
    const std::vector<int> ids = machine.getLastRsult()->window.column(column);
    if (kWildMiddles.contains(ids.back()))
        showCutOffMiddle(ids.back() == kFreeWildMiddle);
    // The last item lies above the top row, outside the result's window.
    if (kWildBottoms.contains(ids.front()))
        showSymbol(*items.back(), ids.front() == kFreeWildBottom ? kFreeWildMiddle : kWildMiddle);
}

void MachineReel::showCutOffMiddle(bool free)
{
    items.front()->setPicture(free ? "ufo_item_10_1_replace_free_spin.png" : "ufo_item_10_1_replace.png");
}

} // namespace tollvane::slots::UFO
