#pragma once

#include "slots/MachineReel.h"

namespace tollvane::slots {

/// aladdin's reel, which sparkles during a hot re-spin and can cut off the re-spin's sound as it stops.
class HotSlotReel : public MachineReel {
public:
    using MachineReel::MachineReel;

    using MachineReel::start;
    void start(bool starlight);

    /// Has the next stop silence every sound effect.
    void stopEffectsWhenRested() { stopEffects_ = true; }

private:
    void onStop() override;

    bool stopEffects_ = false;
};

} // namespace tollvane::slots
