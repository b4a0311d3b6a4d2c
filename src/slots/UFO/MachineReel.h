#pragma once

#include "slots/MachineReel.h"

namespace tollvane::slots::UFO {

/// A reel that knows the tall wild: a middle part on the bottom row gets a picture that can be read without the part
/// below it, and a bottom part on the top row has its middle part above it for the bounce.
class MachineReel : public slots::MachineReel {
public:
    using slots::MachineReel::MachineReel;

    void fill() override { fill(false); }
    /// A `free` reel is first filled from the base strip, but shows the free-spin twins of its symbols.
    void fill(bool free);

private:
    void layOutResult() override;
    void showCutOffMiddle(bool free);
};

} // namespace tollvane::slots::UFO
