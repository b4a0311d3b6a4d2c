/*
 * Starlight adds a sparkle loop above the reel's middle, and a stop can silence every sound effect
 * on request.
 */
#include "slots/aladdin/HotSlotReel.h"

#include "engine/Audio.h"
#include "slots/Effects.h"

#include <utility>

namespace tollvane::slots {

void HotSlotReel::start(bool starlight)
{
    start();
    if (starlight)
        addAt(createLoop("starlight_%d.png", 1, 5), middle() - engine::Vec2(0, 49), 1, kWhileSpinningTag);
}

void HotSlotReel::onStop()
{
    MachineReel::onStop();
    // Reading the flag clears it, so a request covers one stop.
    if (std::exchange(stopEffects_, false))
        engine::audio::stopAllEffects();
}

} // namespace tollvane::slots
