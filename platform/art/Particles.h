#pragma once

#include "art/paint/Color.h"

namespace art {

/// A particle effect, as docs/asset-formats.md describes it. Start from one of the functions below, or name the fields.
struct Particles {
    /// A value, and how far each particle may differ from it either way.
    struct Range {
        double value = 0, spread = 0;
    };

    int maxParticles = 60;
    double duration = -1;
    Range life{1};
    double xSpread = 0, ySpread = 0;
    Range angle{90, 180}, speed{};
    double gravityX = 0, gravityY = 0;
    Range startSize{24}, endSize{24}, startSpin{}, endSpin{};
    Color startColor = kWhite, endColor = kWhite.alpha(0);
    double colorSpread = 0;
    bool additive = true;
};

/// Sparks left behind by an emitter that moves.
Particles sparkTrail(Color color = kGold);
/// A dense, glowing ball with a tail.
Particles fireball(Color color = kOrange);
/// Sparks thrown in all directions, once.
Particles explosion(Color color = kGold);
/// Lights that drift upwards across the whole width of the screen.
Particles fireflies(Color color = kGold);
/// Solid things, such as coins, thrown up to fall back.
Particles fountain();
/// Solid things falling across the whole width of the screen from an emitter at its top.
Particles shower();

} // namespace art
