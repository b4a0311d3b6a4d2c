#pragma once

#include "slots/DroppingReel.h"

namespace tollvane::slots::cowboy {

/// cowboy's reel, whose symbols rush in and glide to a halt.
class HotSlotReel : public DroppingReel {
public:
    using DroppingReel::DroppingReel;

private:
    void dropIn(ReelItem& item, engine::Vec2 rest, int order) override;
    void fallBack(ReelItem& item, engine::Vec2 rest, float delay, int order) override;
};

} // namespace tollvane::slots::cowboy
