/*
 * Brings symbols to rest with an exponential ease-out, either from the entrance or from where they
 * are after a wait.
 */
#include "slots/cowboy/HotSlotReel.h"

#include "engine/Actions.h"

namespace tollvane::slots::cowboy {

using namespace engine;

void HotSlotReel::dropIn(ReelItem& item, Vec2 rest, int order)
{
    constexpr float kEntranceY = 450;
    // Sets only the height, so the item must already stand in its column.
    item.setY(kEntranceY);
    item.run(exponentialOut(moveTo(landingTime(order), rest)));
}

void HotSlotReel::fallBack(ReelItem& item, Vec2 rest, float wait, int order)
{
    item.run(sequence(delay(wait), exponentialOut(moveTo(landingTime(order), rest))));
}

} // namespace tollvane::slots::cowboy
