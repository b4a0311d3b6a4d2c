#pragma once

#include "slots/DroppingReel.h"

namespace tollvane::slots::RedHat {

/// RedHat's reel, whose symbols are crates that bounce, crash and raise dust.
class HotSlotReel : public DroppingReel {
public:
    using DroppingReel::DroppingReel;

private:
    void dropIn(ReelItem& item, engine::Vec2 rest, int order) override;
    void fallBack(ReelItem& item, engine::Vec2 rest, float delay, int order) override;
    void raiseDust(engine::Vec2 rest, float delay);
};

} // namespace tollvane::slots::RedHat
