/*
 * Draws the multiplier sign, a fixed frame with a mark whose picture and place follow the cascade
 * step.
 */
#include "slots/RedHat/MultiplierBoard.h"

#include "engine/Actions.h"
#include "engine/Log.h"
#include "slots/RedHat/SlotLogic.h"

namespace tollvane::slots::RedHat {

using namespace engine;

bool MultiplierBoard::init(bool forFreeSpins)
{
    // Set first, since name() and placeFor() both read it.
    forFreeSpins_ = forFreeSpins;
    Sprite::init(name() + ".png");
    setAnchor(anchors::kTop);
    setPosition(placeFor(false));

    mark_ = add(Sprite::create());
    addAt(Sprite::create("mutil_frame.png"), {110.5, 27});
    showStep(0);
    return true;
}

void MultiplierBoard::showStep(int step)
{
    mark_->setPicture(name() + format("_x%d.png", SlotLogic::factorOf(step, forFreeSpins_)));
    // The places lie 46 apart: step 0 puts the mark at x 38.5 and step 3 at 176.5.
    mark_->setPosition(38.5f + 46 * step, 28.5f);
}

void MultiplierBoard::blinkMark()
{
    mark_->run(blink(1, 3));
}

void MultiplierBoard::slideFor(bool inFreeSpins, float seconds)
{
    run(moveTo(seconds, placeFor(inFreeSpins)));
}

} // namespace tollvane::slots::RedHat
