/*
 * Builds animations as functions from a moment to a finished `Art`. Each function keeps its own
 * copy of the art and colours and composes the frame anew from `time` alone, so frames can be
 * asked for in any order. Looping motions use whole periods of sine, cosine or `wrapped`, which
 * makes the end meet the beginning. Where chance is needed, the dice are made afresh with a fixed
 * seed in each frame, so that particles keep their character while time moves them.
 */
#include "art/paint/Animations.h"

#include "art/Dice.h"
#include "art/paint/Canvas.h"
#include "art/paint/Widgets.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

/// From 0 up to 1 and back.
double swelling(double time)
{
    // Gives 0 at time 0, 0.5 at 0.25 and 1 at 0.5. The period is 1, so callers may add a phase
    // without wrapping it.
    return 0.5 - 0.5 * std::cos(time * kTurn);
}

double wrapped(double time)
{
    return time - std::floor(time);
}

/// A point on the edge of the box, a share of the way round it.
Point onEdge(double share)
{
    // The way starts at the upper left and runs clockwise, with y upwards. A share of 0.375 gives
    // side 1.5, halfway down the right edge: {1, 0.5}.
    const double side = wrapped(share) * 4, along = wrapped(side);
    const Point sides[] = {{along, 1}, {1, 1 - along}, {1 - along, 0}, {0, along}};
    return sides[static_cast<int>(side)];
}

} // namespace

Animation pulsing(const Art& art, Color glow)
{
    return [=](double time) {
        const double beat = swelling(time);
        Art frame = art.scaled(0.92 + 0.08 * beat).tinted(kWhite, 0.14 * beat).glow(glow.alpha(0.3 + 0.7 * beat), 6);
        Dice dice(5);
        for (int i = 0; i < 5; ++i) {
            const double x = dice.between(0.15, 0.85), y = dice.between(0.15, 0.85);
            // The sparkles swell a fifth of a period apart. One at size 0 has an empty box, which
            // `Art::paint` skips.
            frame += sparkle(glow).part(x, y, 0.3 * swelling(time + i / 5.0));
        }
        return frame;
    };
}

Animation glinting(const Art& art)
{
    return [=](double time) {
        // The streak's centre travels from -0.3 to 1.3 of the width, so it starts and ends outside
        // the box. Only the streak is clipped, not the art beneath.
        const Art streak = fill(across({kWhite.alpha(0), kWhite.alpha(0.75), kWhite.alpha(0)})).turned(20);
        return art + streak.part(1.6 * time - 0.3, 0.5, 0.4, 1.6).clippedTo(art);
    };
}

Animation rocking(const Art& art, double degrees)
{
    return [=](double time) { return art.scaled(0.92).turned(degrees * std::sin(time * kTurn)); };
}

Animation hopping(const Art& art)
{
    return [=](double time) {
        // On the ground the art is 0.94 wide and 0.84 high; at the top of the hop, 0.88 and 0.9.
        const double height = std::sin(time * kTurn / 2), squash = 0.06 * (1 - height);
        return art.scaled(0.88 + squash, 0.9 - squash).part(0.5, 0.45 + 0.1 * height, 1);
    };
}

Animation spinning(const Art& art)
{
    return [=](double time) { return art.turned(360 * time); };
}

Animation flipping(const Art& art)
{
    // The lower limit leaves a sliver when the art is edge-on; without it the art would vanish for
    // a moment.
    return [=](double time) { return art.scaled(std::max(std::abs(std::cos(time * kTurn / 2)), 0.08), 1); };
}

Animation chasingLights(Color color)
{
    return [=](double time) {
        return neon(color) + sized([=](double width, double height) {
                   Art lights;
                   for (int i = 0; i < 8; ++i) {
                       // In one period each light moves an eighth of the way, to where the next
                       // one began, so the loop has no jump.
                       const Point place = onEdge((i + time) / 8);
                       lights += sparkle(color).at(8 + place.x * (width - 16), 8 + place.y * (height - 16), 26);
                   }
                   return lights;
               });
    };
}

Animation flames(Color color)
{
    return [=](double time) {
        Dice dice(3);
        Art fire;
        for (int i = 0; i < 60; ++i) {
            const double age = wrapped(time + dice.between(0, 1)), spread = dice.between(-0.26, 0.26);
            const double size = 0.44 * (1 - 0.7 * age),
                         x = 0.5 + spread * (1 - 0.6 * age) + 0.04 * std::sin(9 * age + i);
            // The opacity is 0 at both ends of a particle's life, which hides its leap from the
            // top back to the bottom. At age 0.5 it is 0.5.
            const Color heat =
                color.lighter(0.25).mixed(color.darker(0.15), age).alpha(std::min(1.0, 6 * age) * (1 - age));
            fire += halo(heat).part(x, 0.24 + 0.66 * age, size, size * 1.1).additive();
        }
        // The group made by `opacity` confines the additive light to the flames themselves; what
        // lies below is covered normally.
        return fire.opacity(1);
    };
}

Animation smokeBurst(Color color)
{
    return [=](double time) {
        return sized([=](double width, double height) {
            Dice dice(7);
            Art smoke;
            const double side = std::min(width, height), spread = 0.35 + 0.65 * std::sqrt(time);
            // A square box gets 22 puffs, one of 200 by 100 gets 44, so that long boxes are filled
            // as densely.
            for (int i = 0; i < 22 * std::max(width, height) / side; ++i) {
                // The margin of 0.55 sides matches the largest puff, which at full spread just
                // touches the edge of the box.
                const double x = dice.between(-0.5, 0.5) * (width - side * 0.55) * spread;
                const double y = dice.between(-0.5, 0.5) * (height - side * 0.55) * spread;
                const Color shade = color.lighter(dice.between(0, 0.7));
                smoke += fill(radial({shade, shade.alpha(0.8), shade.alpha(0)}))
                             .at(width / 2 + x, height / 2 + y, side * dice.between(0.35, 0.55) * spread);
            }
            return (smoke + strewn(sparkle(color), 8, side / 5, static_cast<int>(time * 50)))
                .opacity(std::min({1.0, 0.4 + 4 * time, 2 * (1 - time)}));
        });
    };
}

Animation starBurst(Color color)
{
    return [=](double time) {
        // The square root makes the burst fast at first: a quarter of the way through, the reach
        // is already 0.65.
        const double reach = 0.3 + 0.7 * std::sqrt(time);
        const Art sparks = sized(
            [=](double width, double height) { return around(sparkle(color), 10, std::min(width, height) * 0.22); });
        return (rays(color) + halo(color.lighter(0.6)).scaled(1 - time) + sparks)
            .scaled(reach)
            .opacity(std::min(1.0, 2 * (1 - time)));
    };
}

} // namespace art
