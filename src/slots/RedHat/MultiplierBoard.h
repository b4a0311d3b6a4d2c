#pragma once

#include "engine/Sprite.h"

namespace tollvane::slots::RedHat {

/// The sign that hangs from the top of the screen and marks the multiplier of the current cascade step. The machine has
/// one for paid spins and one for free spins, and lowers the one that applies.
class MultiplierBoard : public engine::Sprite {
public:
    static MultiplierBoard* create(bool forFreeSpins) { return engine::make<MultiplierBoard>(forFreeSpins); }

    using Sprite::init;
    /// The board for free spins starts out of sight.
    bool init(bool forFreeSpins);

    void showStep(int step);
    void blinkMark();
    /// Lowers it if it applies to this mode, and draws it up otherwise.
    void slideFor(bool inFreeSpins, float seconds);

private:
    std::string name() const { return forFreeSpins_ ? "mutil_free_spin" : "mutil_normal"; }
    engine::Vec2 placeFor(bool inFreeSpins) const { return {800, inFreeSpins == forFreeSpins_ ? 640 : 740}; }

    bool forFreeSpins_ = false;
    engine::Sprite* mark_ = nullptr;
};

} // namespace tollvane::slots::RedHat
