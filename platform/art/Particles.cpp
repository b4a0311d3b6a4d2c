/*
 * Fills in ready-made particle settings, which a caller may still change before handing them to a
 * folder. A field that is not named keeps its default from `Particles`, such as an angle of 90
 * with a spread of 180, which is every direction, or an end colour that is fully clear.
 */
#include "art/Particles.h"

namespace art {

Particles sparkTrail(Color color)
{
    return {.maxParticles = 110,
            .life = {0.5, 0.15},
            .xSpread = 4,
            .ySpread = 4,
            .speed = {30, 25},
            .startSize = {40, 14},
            .endSize = {8},
            .endSpin = {0, 120},
            .startColor = color.lighter(0.4),
            .endColor = color.alpha(0)};
}

Particles fireball(Color color)
{
    return {.maxParticles = 120,
            .life = {0.4, 0.12},
            .xSpread = 6,
            .ySpread = 6,
            .speed = {45, 25},
            .startSize = {72, 16},
            .endSize = {16},
            .startSpin = {0, 180},
            .endSpin = {0, 180},
            .startColor = color,
            .endColor = color.darker(0.3).alpha(0)};
}

Particles explosion(Color color)
{
    // The short duration makes this a single burst; the other effects keep the default of -1.
    return {.maxParticles = 400,
            .duration = 0.2,
            .life = {1, 0.3},
            .speed = {260, 160},
            .gravityY = -160,
            .startSize = {42, 16},
            .endSize = {12},
            .endSpin = {0, 240},
            .startColor = color.lighter(0.4),
            .endColor = color.alpha(0),
            .colorSpread = 0.12};
}

Particles fireflies(Color color)
{
    // A spread of 570 to either side covers the 1140 of `kScreen`.
    return {.maxParticles = 40,
            .life = {5, 2},
            .xSpread = 570,
            .ySpread = 50,
            .angle = {90, 35},
            .speed = {50, 28},
            .startSize = {8, 4},
            .endSize = {30, 12},
            .endSpin = {0, 120},
            .startColor = color,
            .endColor = color.alpha(0)};
}

// Thrown straight up at 560, a coin turns after 560 / 850 = 0.66 s and is level with the emitter
// again after 1.32 s, so a life of 2.2 lets it fall on below. The opaque end colour and `additive
// = false` keep it solid; the default would fade it out.
Particles fountain()
{
    return {.maxParticles = 60,
            .life = {2.2, 0.2},
            .xSpread = 30,
            .angle = {90, 38},
            .speed = {560, 140},
            .gravityY = -850,
            .startSize = {34, 8},
            .endSize = {58, 12},
            .startSpin = {0, 180},
            .endSpin = {0, 540},
            .endColor = kWhite,
            .additive = false};
}

// In 3 s a particle falls about 150 * 3 + 130 * 9 / 2 = 1035, well past the height of a screen of
// 640.
Particles shower()
{
    return {.maxParticles = 90,
            .life = {3, 0.2},
            .xSpread = 570,
            .angle = {270, 15},
            .speed = {150, 70},
            .gravityY = -130,
            .startSize = {36, 12},
            .endSize = {36, 12},
            .startSpin = {0, 180},
            .endSpin = {0, 540},
            .endColor = kWhite,
            .additive = false};
}

} // namespace art
