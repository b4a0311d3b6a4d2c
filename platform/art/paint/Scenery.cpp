/*
 * Builds the pieces of a landscape, from sky and lights to land, water, buildings and a curtain,
 * as art that is drawn when it is painted into a box. Simple pieces are sums of filled shapes,
 * where what is added later lies on top. Wavy land joins a seeded curve to an outline that turns
 * heights into a path. Whatever depends on chance draws it from its seed, so the same seed and box
 * give the same picture at every painting.
 */
#include "art/paint/Scenery.h"

#include "art/Dice.h"
#include "art/paint/Canvas.h"
#include "art/paint/Shapes.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr Color kLampLight = 0xffd873;

/// A smooth random curve between -1 and 1, with a wave or two for each unit of x.
auto swell(int seed)
{
    // The phases are held by value, so the curve outlives this call. The weights 0.55, 0.32 and
    // 0.13 add up to 1, which keeps the result between -1 and 1; the landscapes below count on
    // that to stay inside their boxes.
    Dice dice(seed);
    const double a = dice.between(0, kTurn), b = dice.between(0, kTurn), c = dice.between(0, kTurn);
    return [=](double x) {
        return 0.55 * std::sin(5 * x + a) + 0.32 * std::sin(9.3 * x + b) + 0.13 * std::sin(17 * x + c);
    };
}

/// Land under a skyline, which gives a height from 0 to 1 for a distance in thousands of pixels.
Shape land(std::function<double(double)> skyline)
{
    return Shape([=](cairo_t* cr, const Box& box) {
        cairo_move_to(cr, box.x, box.bottom());
        // The loop runs a step past the width and clamps x, so that the last point falls on the
        // right edge: a width of 100 ends with 99 and then 100. Distance counts in pixels, so a
        // wider box shows more land instead of stretching it.
        for (double x = 0; x < box.width + 3; x += 3)
            cairo_line_to(cr, box.x + std::min(x, box.width), box.bottom() - skyline(x / 1000) * box.height);
        cairo_line_to(cr, box.x + box.width, box.bottom());
    });
}

Shape onionDome()
{
    return Shape([](cairo_t* cr, const Box& box) {
        // Fractions of the box with y downwards, unlike the points of `polygon`. The control
        // points at -0.32 and 1.32 lie outside the box, but the curves they pull stay just within
        // its sides.
        const auto curve = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
            cairo_curve_to(cr, box.x + x1 * box.width, box.y + y1 * box.height, box.x + x2 * box.width,
                           box.y + y2 * box.height, box.x + x3 * box.width, box.y + y3 * box.height);
        };
        cairo_move_to(cr, box.x + 0.17 * box.width, box.bottom());
        curve(-0.32, 0.5, 0.46, 0.36, 0.5, 0);
        curve(0.54, 0.36, 1.32, 0.5, 0.83, 1);
    });
}

// Fractions of the stronghold's box: `x` is the tower's middle, and `height` runs from the ground
// to the foot of the roof.
struct Tower {
    double x, width, height;
};

/// Towers with lit windows, joined by a wall.
Art stronghold(Color color, const Art& roof, double roofHeight, std::initializer_list<Tower> towers)
{
    const Paint stone = across({color.lighter(0.14), color, color.darker(0.25)});
    const Art window = halo(kLampLight.alpha(0.35)).part(0.5, 0.5, 4, 2.2) + rounded(kPill).fill(kLampLight);
    Art all = fill(color.darker(0.15)).part(0.5, 0.12, 0.86, 0.24);
    // Battlements from 0.1 to 0.9 along the wall. Each spans the heights 0.23 to 0.27, so it sinks
    // a little into the wall, which ends at 0.24.
    for (int i = 0; i < 17; ++i)
        all += fill(color.darker(0.15)).part(0.1 + i * 0.05, 0.25, 0.028, 0.04);
    for (const auto& [x, width, height] : towers) {
        // The roof grows with the tower's width: 0.05 wide with a `roofHeight` of 1.7 gives 0.085.
        // It is set 0.005 into the tower so that no gap shows between them.
        const double top = width * roofHeight;
        all +=
            fill(stone).part(x, height / 2, width, height) + roof.part(x, height + top / 2 - 0.005, width * 1.35, top) +
            fill(color.lighter(0.2)).part(x, height, width * 1.25, 0.016) + window.part(x, height - 0.09, 0.018, 0.055);
    }
    return all + window.part(0.5, 0.1, 0.05, 0.15);
}

} // namespace

Art stars(int count, int seed)
{
    // The default 120 gives 120 faint dots, 40 bright ones and 8 glints, and a count below 14
    // gives no glints. Each layer has its own seed, or their places would follow the same throws.
    return strewn(circle().fill(kWhite.alpha(0.45)), count, 2, seed) +
           strewn(circle().fill(kWhite.alpha(0.9)), count / 3, 3, seed + 1) +
           strewn(sparkle(0xbfd8ff), count / 14, 18, seed + 2);
}

Art sun(Color color)
{
    return (halo(color.alpha(0.7)).part(0.5, 0.5, 4.5) + circle().fill({kWhite, color})).square();
}

Art moon()
{
    const Art crater = circle().fill(Color(0xb9b08f).alpha(0.35));
    return (halo(kCream.alpha(0.4)).part(0.5, 0.5, 3.2) + circle().fill({0xfffdf0, 0xf2e3ae}) +
            crater.part(0.35, 0.62, 0.22) + crater.part(0.64, 0.36, 0.28) + crater.part(0.68, 0.72, 0.12) +
            crater.part(0.3, 0.3, 0.1))
        .square();
}

// The puffs are joined in opaque white and coloured as one afterwards. Were each painted with the
// half-clear colours, their overlaps would show.
Art cloud(Color color)
{
    const Art puff = ellipse().fill();
    const Art puffs = rounded(kPill).fill().part(0.5, 0.2, 1, 0.4) + puff.part(0.27, 0.4, 0.28, 0.62) +
                      puff.part(0.5, 0.54, 0.38, 0.92) + puff.part(0.73, 0.38, 0.26, 0.56);
    return puffs.filled({color, color.alpha(0.85), color.alpha(0.25)});
}

Art aurora(Color color, int seed)
{
    return Art([=](cairo_t* cr, const Box& box) {
        const auto drift = swell(seed), shimmer = swell(seed + 1);
        // Painted in strips two pixels wide, starting on a whole pixel so that the soft edges of
        // neighbouring strips leave no seams.
        for (double x = 0; x < box.width; x += 2) {
            const Color light = color.alpha(0.36 + 0.16 * shimmer(x / 170));
            const Paint veil(Paint::Flow::Down, {{0, light.alpha(0)}, {0.82, light}, {1, light.alpha(0)}});
            // The top of a strip drifts between 0 and 0.4 of the height. With a length of 0.6 the
            // strip therefore ends inside the box at its lowest.
            const double y = box.y + box.height * (0.2 + 0.2 * drift(x / 800));
            fill(veil).paint(cr, {std::floor(box.x) + x, y, 2, box.height * 0.6});
        }
    });
}

Art bokeh(Color color, int count, int seed)
{
    const Art disc =
        circle().fill({Paint::Flow::Outwards, {{0, color.alpha(0.1)}, {0.82, color.alpha(0.2)}, {1, color.alpha(0)}}});
    // Three depths of blur: few large discs, more small ones laid double to be stronger, and tiny
    // glowing points. A count of 30 gives 15, 30 and 30.
    return strewn(disc, count / 2, 90, seed) + strewn(disc + disc, count, 30, seed + 1) +
           strewn(halo(color.lighter(0.6)), count, 11, seed + 2);
}

Art searchlights(Color color, int count)
{
    Art beams;
    for (int i = 0; i < count; ++i) {
        // The feet keep between 0.2 and 0.8 of the width while the heads spread from -0.35 to
        // 1.35, so the outer beams lean out past the sides of the box.
        const double place = (i + 0.5) / count, foot = 0.2 + 0.6 * place, head = -0.35 + 1.7 * place;
        // A narrow beam and a wide one share each foot; where they overlap, the light has a
        // brighter core.
        for (double spread : {0.035, 0.06})
            beams += polygon({{foot, 0}, {head - spread, 1}, {head + spread, 1}})
                         .fill({color.alpha(0), color.alpha(0.07), color.alpha(0.22)});
    }
    return beams;
}

Art vignette(double strength)
{
    // The fill is 1.45 times as large as the box, so the sides lie well short of its dark rim and
    // the corners get the most shade. It paints outside the box too.
    return fill(radial({kClear, kClear, kBlack.alpha(strength * 0.3), kBlack.alpha(strength)})).part(0.5, 0.5, 1.45);
}

Art hills(const Paint& paint, int seed)
{
    // Heights run from 0.44 to 1 of the box.
    return land([curve = swell(seed)](double x) { return 0.72 + 0.28 * curve(x); }).fill(paint);
}

Art mountains(Color rock, Color peak, int seed)
{
    return Art([=](cairo_t* cr, const Box& box) {
        // One mountain, as rock, then its peak, then a shadow over the right flank. It is painted
        // again and again below at different sizes.
        const Art mountain =
            polygon({{0, 0}, {0.22, 0.5}, {0.29, 0.55}, {0.5, 1}, {0.66, 0.68}, {0.73, 0.63}, {1, 0}}).fill(rock) +
            polygon({{0.337, 0.65}, {0.5, 1}, {0.66, 0.68}, {0.58, 0.72}, {0.52, 0.6}, {0.44, 0.73}}).fill(peak) +
            polygon({{0.5, 1}, {0.66, 0.68}, {0.73, 0.63}, {1, 0}, {0.6, 0}, {0.49, 0.4}, {0.55, 0.6}, {0.48, 0.78}})
                .fill(rock.darker(0.6).alpha(0.3));
        Dice dice(seed);
        // The tall row comes first, so that the lower one stands in front of it. A mountain is
        // twice as wide as high, at least 2 * 0.66 * 0.65 = 0.858 of the box's height, and steps
        // are at most 0.85, so feet always meet. The loop goes a box's height past the right edge
        // because a mountain centred there can still reach in.
        for (double tallest : {1.0, 0.66})
            for (double x = dice.between(-0.3, 0.4) * box.height; x < box.width + box.height;
                 x += dice.between(0.45, 0.85) * box.height) {
                const double height = box.height * tallest * dice.between(0.65, 1);
                mountain.paint(cr, {box.x + x - height, box.bottom() - height, 2 * height, height});
            }
    });
}

Art mesas(const Paint& paint, int seed)
{
    const auto skyline = [curve = swell(seed)](double x) {
        const double rise = curve(x * 2.2);
        // Below a rise of 0 this is a gently rolling plain. Between 0 and 1/6 the clamped term
        // climbs steeply by 0.36 and makes the cliff, while the first term stops growing at 0.1,
        // which leaves the top flat at 0.95. The last term roughens it all by up to 0.015.
        return 0.55 + 0.4 * std::min(rise, 0.1) + 0.36 * std::clamp(rise * 6, 0.0, 1.0) + 0.015 * curve(x * 14);
    };
    return land(skyline).fill(paint);
}

Art pines(Color color, int seed)
{
    return Art([=](cairo_t* cr, const Box& box) {
        Art tree = fill(color).part(0.5, 0.1, 0.12, 0.2);
        // Each tier is narrower than the one below and, at 0.32 high with steps of 0.145, covers
        // more than half of it. The fifth ends exactly at the top of the box.
        for (int tier = 0; tier < 5; ++tier)
            tree += polygon({{0, 0}, {0.5, 0.12}, {1, 0}, {0.66, 0.55}, {0.5, 1}, {0.34, 0.55}})
                        .fill(across({color.lighter(0.07), color.darker(0.12)}))
                        .part(0.5, 0.26 + tier * 0.145, 1 - tier * 0.17, 0.32);
        Dice dice(seed);
        for (double x = 0; x < box.width + 20; x += dice.between(0.1, 0.3) * box.height) {
            // 0 in the middle and 1 at the sides. Trees in the middle shrink to 0.55 of their
            // height, which opens a clearing in the view.
            const double towardsEdge = std::abs(2 * x / box.width - 1);
            const double height = box.height * dice.between(0.7, 1) * (0.55 + 0.45 * towardsEdge);
            tree.paint(cr, {box.x + x - height / 4, box.bottom() - height, height / 2, height});
        }
        // Painted last, to bury the feet of the trunks.
        hills(color).part(0.5, 0.08, 1, 0.16).paint(cr, box);
    });
}

Art water(Color far, Color near)
{
    Art sea = fill({far, near});
    // Waves from the horizon to the front, each covering the lower part of those before. Their
    // heights fall from 0.952 to 0.172 in growing steps, and their colour nears `near`, which
    // gives the sea its depth.
    for (int i = 1; i <= 6; ++i) {
        const Color color = far.mixed(near, 0.2 + i * 0.13);
        // Taking away the absolute sine leaves sharp crests with round troughs. Dividing by i + 1
        // makes the front waves longer, and adding i keeps the rows from lining up.
        const auto crests = [=](double x) { return 1 - 0.018 * i * std::abs(std::sin(x * 110 / (i + 1) + i)); };
        const double height = 1 - i * i * 0.018 - i * 0.03;
        sea += land(crests)
                   .fill({color.lighter(0.22), color, color.darker(0.15), color.darker(0.25)})
                   .part(0.5, height / 2, 1, height);
    }
    return sea;
}

Art palace(Color color)
{
    // The towers below go from the outermost to the great middle one, since later towers cover
    // earlier ones.
    const Art dome = onionDome().fill(across({color.mixed(kGold, 0.75), color.mixed(kOrange, 0.4), color}));
    return stronghold(color, dome, 1.7,
                      {{0.08, 0.05, 0.62},
                       {0.92, 0.05, 0.62},
                       {0.33, 0.04, 0.74},
                       {0.67, 0.04, 0.74},
                       {0.22, 0.12, 0.36},
                       {0.78, 0.12, 0.36},
                       {0.5, 0.26, 0.46}});
}

Art castle(Color color)
{
    // The flag hangs from the tip and rises above the roof's own box, to 1.1 of its height. On the
    // tallest tower that is about 0.98 of the castle's box, so there is little room to raise it.
    const Art cone = polygon({{0, 0}, {0.32, 0.45}, {0.5, 1}, {0.68, 0.45}, {1, 0}})
                         .fill(across({color.mixed(kRed, 0.45), color.darker(0.3)})) +
                     polygon({{0, 0}, {1, 0.5}, {0, 1}}).fill(kRed).part(0.66, 1.03, 0.32, 0.14);
    return stronghold(color, cone, 2,
                      {{0.52, 0.11, 0.74},
                       {0.36, 0.08, 0.58},
                       {0.67, 0.09, 0.52},
                       {0.1, 0.11, 0.4},
                       {0.9, 0.11, 0.4},
                       {0.48, 0.17, 0.36}});
}

Art pyramid(Color color)
{
    const Art faces = polygon({{0, 0}, {0.5, 1}, {1, 0}}).fill({color.lighter(0.4), color}) +
                      polygon({{0.66, 0}, {0.5, 1}, {1, 0}}).fill({color.darker(0.3), color.darker(0.45)});
    // Twelve rows, each with a dark joint on its lower edge. The joints span the full width, so
    // they are clipped to the triangle.
    const Art courses = column(std::vector(12, fill(color.darker(0.6).alpha(0.2)).part(0.5, 0, 1, 0.1)));
    return faces + courses.clippedTo(faces);
}

Art curtain(Color color, int folds)
{
    const Art fold =
        fill(across({color.darker(0.6), color, color.lighter(0.15), color.darker(0.25), color.darker(0.6)}));
    // The negative inset makes each fold wider than its share, so that neighbours overlap and no
    // light shows between them.
    return row(std::vector(folds, fold.inset(-0.5, 0))) + fill({kBlack.alpha(0.35), kClear, kClear, kBlack.alpha(0.4)});
}

} // namespace art
