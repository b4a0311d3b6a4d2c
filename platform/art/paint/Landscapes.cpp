// One landscape for each Place, coloured by a Look.

#include "art/paint/Scenery.h"
#include "art/paint/Shapes.h"

#include <algorithm>

namespace art {
namespace {

/// The full width, from the bottom up to a share of the height.
Art upTo(double height, const Art& art)
{
    // The centre lies at half the height, so the lower edge stays at 0: a height of 0.4 is centred
    // on 0.2.
    return art.part(0.5, height / 2, 1, height);
}

/// Something that keeps its proportions in a picture of any shape. Sizes are shares of the picture's height.
Art standing(const Art& art, double x, double foot, double width, double height)
{
    // Only `x` is a share of the width. In a 400 by 200 picture, x 0.5, foot 0.2 and size 0.4 give
    // an 80 by 80 square centred on (200, 80).
    return sized([=](double w, double h) { return art.at(x * w, (foot + height / 2) * h, width * h, height * h); });
}

bool isNight(const Look& look)
{
    // Judged by the top of the sky alone: 0x12052e adds up to 0.27 and is night, 0x1d3a4a to 0.63
    // and is day.
    return look.zenith.r + look.zenith.g + look.zenith.b < 0.55;
}

/// The colour of land between the haze of the horizon (0) and the dark foreground (1).
Color distance(const Look& look, double nearness)
{
    // The first mix has reached the plain sky colour at nearness 0.5. The second grows with the
    // square, so the dark of the zenith hardly shows far away and takes over close by.
    return look.horizon.mixed(look.sky, std::min(1.0, 0.25 + nearness * 1.5))
        .mixed(look.zenith.darker(0.3), nearness * nearness);
}

/// Land of its own colour, in the look's light.
Color lit(const Look& look, Color color, double nearness)
{
    // By day the land's own colour gains as it comes nearer: the share of the haze falls from 0.45
    // to 0.1. At night it stays at 0.68, and nearness counts only through distance().
    return color.mixed(distance(look, nearness), isNight(look) ? 0.68 : 0.45 - 0.35 * nearness);
}

Art ground(Color color, double height, int seed)
{
    return upTo(height, hills({color.lighter(0.16), color, color.darker(0.3)}, seed));
}

Art mist(const Look& look, double height)
{
    // Goes between a far layer and a nearer one, to veil the foot of what is already painted. The
    // top is the horizon's colour at alpha 0, so only the opacity changes, not the hue.
    return upTo(height, fill({look.horizon.alpha(0), look.horizon.alpha(0.45), look.horizon.alpha(0.6)}));
}

Art heavens(const Look& look)
{
    // Night has stars and a moon and no clouds; the daytime sky has the sun and three clouds, one
    // of them mirrored for variety.
    if (isNight(look))
        return stars().part(0.5, 0.7, 1, 0.6) + standing(moon(), 0.09, 0.74, 0.14, 0.14);
    const Art puff = cloud(kWhite.mixed(look.horizon, 0.4).alpha(0.85));
    return standing(sun(look.horizon), 0.1, 0.68, 0.15, 0.15) + standing(puff, 0.2, 0.66, 0.3, 0.11) +
           standing(puff, 0.55, 0.82, 0.24, 0.08) + standing(puff.flipped(), 0.92, 0.74, 0.38, 0.14);
}

Art sands(const Look& look)
{
    constexpr Color kSand = 0xe9a650;
    return ground(lit(look, kSand, 0.45), 0.26, 4) + ground(lit(look, kSand.darker(0.15), 0.7), 0.16, 9);
}

Art palaceAmongDunes(const Look& look)
{
    // Layers are added from back to front here and in the other landscapes. The far palace is
    // smaller and hazier (0.3) than the near one (0.62), and the sands come last to cover their
    // feet.
    return heavens(look) + ground(distance(look, 0.15), 0.36, 2) +
           standing(palace(distance(look, 0.3)), 0.12, 0.2, 0.42, 0.38) +
           standing(palace(distance(look, 0.62)), 0.86, 0.15, 0.66, 0.6) + sands(look);
}

Art pyramids(const Look& look)
{
    const Art stone = pyramid(lit(look, 0xf0b050, 0.5));
    // The same stone in three sizes makes the depth. The largest may run past the right edge,
    // which landscape() cuts off.
    return heavens(look) + ground(distance(look, 0.05), 0.32, 2) + standing(stone, 0.66, 0.2, 0.42, 0.26) +
           standing(stone, 0.13, 0.17, 0.6, 0.38) + standing(stone, 0.88, 0.14, 0.8, 0.5) + sands(look);
}

Art canyon(const Look& look)
{
    const Color far = lit(look, 0xd9683a, 0.1), near = lit(look, 0xa33d1c, 0.6);
    // The mist has to come between the two rows of mesas: it fades the far ones and leaves the
    // near ones strong.
    return heavens(look) + upTo(0.56, mesas({far, far.lighter(0.3)}, 3)) + mist(look, 0.4) +
           upTo(0.42, mesas({near.lighter(0.1), near.darker(0.4)}, 8)) + sands(look);
}

Art castleOnHill(const Look& look)
{
    return heavens(look) + upTo(0.62, mountains(distance(look, 0.25), look.horizon.lighter(0.5), 5)) +
           mist(look, 0.45) + standing(castle(lit(look, 0x8d93ad, 0.65)), 0.87, 0.22, 0.56, 0.56) +
           ground(lit(look, 0x4f9a38, 0.6), 0.36, 6) + upTo(0.34, pines(lit(look, 0x17502a, 0.95), 2));
}

Art cave(const Look& look)
{
    Art rock = halo(look.horizon.alpha(0.8)).part(0.5, 0.4, 1.1, 1.1);
    // Each pass is nearer, darker and shorter: nearness 0.41, 0.67, 0.93 and heights 0.41, 0.30,
    // 0.19, so the earlier spikes still show above the later ones. The same shape turned over
    // hangs from the roof, mirrored so that it does not repeat the floor.
    for (int i = 1; i <= 3; ++i) {
        const Color color = distance(look, 0.15 + 0.26 * i);
        const Art spikes = upTo(0.52 - 0.11 * i, mountains(color, color.lighter(0.06), i));
        rock += spikes + spikes.upsideDown().flipped();
    }
    return rock + strewn(sparkle(look.trim), 40, 24, 3) + bokeh(look.horizon, 12);
}

Art arctic(const Look& look)
{
    return heavens(look) + aurora(0x5cffc0).part(0.5, 0.72, 1, 0.56) +
           upTo(0.62, mountains(look.sky.mixed(look.horizon, 0.5), kWhite, 4)) + mist(look, 0.4) +
           upTo(0.28, water(look.horizon.mixed(look.sky, 0.4), look.sky)) + ground(look.horizon.lighter(0.7), 0.17, 5) +
           strewn(halo(), 90, 9, 7);
}

Art forest(const Look& look)
{
    // The two far rows of trees stretch over the whole width, while the nearest keeps its
    // proportions and starts just below the lower edge.
    return heavens(look) + upTo(0.62, pines(lit(look, 0x5fb070, 0.1), 1)) + mist(look, 0.5) +
           upTo(0.72, pines(lit(look, 0x25804a, 0.55), 2)) + mist(look, 0.25) +
           standing(pines(lit(look, 0x0f4a2c, 0.95), 3), 0.5, -0.02, 2, 0.5) +
           ground(lit(look, 0x3c9130, 0.8), 0.13, 3) + strewn(halo(look.horizon.lighter(0.4)), 45, 13, 4);
}

Art sea(const Look& look)
{
    // The mountains span 0.36 to 0.58 of the height and the water rises to 0.37, so the slight
    // overlap hides their base.
    return heavens(look) + mountains(distance(look, 0.55), look.horizon.lighter(0.6), 7).part(0.5, 0.47, 1, 0.22) +
           upTo(0.37, water(look.horizon.mixed(look.sky, 0.75), look.zenith.mixed(0x0a5fa0, 0.6)));
}

Art space(const Look& look)
{
    const Art planet = circle().fill({look.horizon.lighter(0.5), look.horizon, look.sky, look.zenith});
    return halo(kPink.alpha(0.45)).part(0.15, 0.7, 0.7, 0.9) + halo(kBlue.alpha(0.55)).part(0.85, 0.6, 0.8, 1) +
           stars(260) + standing(emoji("🪐"), 0.91, 0.7, 0.22, 0.22) + standing(planet, 0.08, 0.68, 0.16, 0.16) +
           upTo(0.34, mesas(distance(look, 0.45), 5)) + ground(distance(look, 0.75), 0.17, 2);
}

Art graveyard(const Look& look)
{
    const Color dark = distance(look, 0.9);
    const Art cross = fill(dark).part(0.5, 0.5, 0.24, 1) + fill(dark).part(0.5, 0.7, 1, 0.16);
    Art graves;
    // Lean and height follow from the index, so the row looks irregular yet is the same on every
    // painting. Leans run from -10 to 9, heights from 0.15 to 0.19, and odd places get a cross.
    for (int i = 0; i < 9; ++i)
        graves += standing((i % 2 ? cross : rounded(kPill).fill(dark)).turned(i * 7 % 20 - 10), 0.04 + i * 0.115, 0.1,
                           0.08, 0.15 + i % 3 * 0.02);
    const Art bat = emoji("🦇").tinted(dark, 0.85);
    // The dark ground follows the graves because it rises to 0.19 and they start at 0.1: it buries
    // their feet.
    return heavens(look) + standing(bat, 0.15, 0.72, 0.08, 0.08) + standing(bat, 0.9, 0.82, 0.06, 0.06) +
           standing(castle(distance(look, 0.75)), 0.88, 0.26, 0.44, 0.5) + ground(distance(look, 0.6), 0.42, 6) +
           mist(look, 0.36) + graves + ground(dark, 0.19, 4);
}

Art sweets(const Look& look)
{
    Art rainbow;
    // Grows by the stroke's width with each ring, so the bands touch without a gap, pink
    // outermost.
    double margin = 0;
    for (Color color : {kPink, kOrange, kYellow, kGreen, kCyan, kPurple})
        rainbow += circle().stroke(color.alpha(0.35), 14).inset(margin += 14);
    // The rainbow is painted before the sky's contents, so that clouds pass in front of it. Its
    // foot at -0.4 leaves only the arch in view.
    return standing(rainbow, 0.72, -0.4, 1.35, 1.35) + heavens(look) +
           upTo(0.56, mountains(lit(look, 0xc58af0, 0.4), kWhite, 2)) + ground(lit(look, 0x86ecc8, 0.7), 0.34, 3) +
           ground(lit(look, 0xff7fbf, 0.8), 0.22, 8) + upTo(0.14, strewn(circle().fill(kCream), 60, 8));
}

Art volcano(const Look& look)
{
    const Color rock = distance(look, 0.7);
    const Paint lava{kYellow, kOrange, kRed, kRed.alpha(0)};
    // Centres at or above 1 are meant: the glow sits on the crater and the smoke rises out of the
    // cone's box. The lava's gradient ends in clear red, so the streams fade out downhill.
    const Art cone = halo(kOrange).part(0.5, 1, 0.7, 0.9) + cloud(rock.alpha(0.7)).part(0.55, 1.25, 0.5, 0.3) +
                     polygon({{0, 0}, {0.28, 0.5}, {0.42, 1}, {0.5, 0.96}, {0.58, 1}, {0.72, 0.5}, {1, 0}})
                         .fill(across({rock.lighter(0.2), rock.darker(0.4)})) +
                     (polyline({{0.46, 0.97}, {0.44, 0.8}, {0.46, 0.68}, {0.4, 0.5}, {0.41, 0.36}}).stroke(lava, 6) +
                      polyline({{0.53, 0.97}, {0.54, 0.84}, {0.52, 0.7}, {0.58, 0.52}, {0.57, 0.28}}).stroke(lava, 9) +
                      ellipse().fill(kYellow).part(0.5, 0.98, 0.16, 0.06))
                         .glow(kRed, 10);
    const Art palm = emoji("🌴").tinted(distance(look, 0.95), 0.85);
    return heavens(look) + upTo(0.55, mountains(distance(look, 0.25), distance(look, 0.15), 9)) + mist(look, 0.42) +
           standing(cone, 0.88, 0.15, 0.85, 0.52) + ground(lit(look, 0x2f7a2a, 0.7), 0.28, 5) +
           standing(palm, 0.22, 0.1, 0.26, 0.26) + standing(palm.flipped(), 0.72, 0.08, 0.22, 0.22) +
           ground(lit(look, 0x17481c, 0.95), 0.16, 7) + strewn(halo(kOrange), 30, 9, 5);
}

Art stage(const Look& look)
{
    const Art swag = ellipse().fill({look.main.darker(0.6), look.main.darker(0.4), look.main}) +
                     ellipse().stroke(metal(look.trim), 4);
    const Art drape = curtain(look.main, 4).part(0.06, 0.5, 0.12, 1);
    // The lights, hung from above, come first and the curtains last. The drape fills the left 12%
    // and its mirror image the right. The swags are centred on the upper edge, so just their lower
    // halves hang down, and each is widened to overlap its neighbours.
    return searchlights(kCream, 5).upsideDown() + bokeh(look.horizon, 20) +
           (ellipse().fill(radial({0xffe0a0, 0xc9782e})) + ellipse().stroke(candy(look.main), 14))
               .part(0.5, 0.02, 1.1, 0.42) +
           (drape + drape.flipped()).shadow(14) + row(std::vector(7, swag.inset(-8, 0))).part(0.5, 1, 1, 0.2).shadow(8);
}

Art meadow(const Look& look)
{
    // Trees take up much more of the distance colour at night, where a bright emoji would stand
    // out from the dark land.
    const Art tree = emoji("🌳").tinted(distance(look, 0.4), isNight(look) ? 0.6 : 0.2);
    return heavens(look) + upTo(0.56, mountains(distance(look, 0.3), kWhite, 3)) + mist(look, 0.45) +
           ground(lit(look, 0x8fd44a, 0.4), 0.38, 2) + standing(tree, 0.2, 0.22, 0.15, 0.15) +
           standing(tree, 0.8, 0.2, 0.18, 0.18) + ground(lit(look, 0x5cbb2e, 0.7), 0.28, 7) +
           ground(lit(look, 0x359a22, 0.9), 0.16, 4) + upTo(0.1, strewn(star(6, 0.6).fill(kCream), 40, 9));
}

/// A row of high-rises with lit windows.
Art skyline(Color color, Color windows, int seed)
{
    std::vector<Art> buildings;
    for (int i = 0; i < 22; ++i) {
        // A fixed formula in place of chance, giving 0.35 to 0.95: for seed 3 and i = 2, 37 % 13 =
        // 11 makes 0.9.
        const double height = 0.35 + (i * i * 7 + seed * i + seed) % 13 * 0.05;
        // The walls are widened by half a unit on each side, so that no sky shows between
        // neighbours.
        buildings.push_back(upTo(height, fill({color.lighter(0.08), color}).inset(-0.5, 0) +
                                             strewn(fill(windows), 12, 4, seed + i).inset(5)));
    }
    return row(buildings);
}

Art casino(const Look& look)
{
    // Stars are painted here whatever isNight() says. The mist parts a pale, higher skyline from
    // the dark, lower one with golden windows.
    return stars().part(0.5, 0.7, 1, 0.6) + searchlights(look.horizon.lighter(0.6)) +
           standing(skyline(distance(look, 0.3), kWhite.alpha(0.35), 3), 0.5, 0, 2.05, 0.46) + mist(look, 0.35) +
           standing(skyline(distance(look, 0.85), kGold.alpha(0.8), 8), 0.5, 0, 2.3, 0.32) +
           bokeh(look.horizon.lighter(0.3), 22) + bokeh(kGold, 10, 5);
}

} // namespace

Art landscape(const Look& look)
{
    // In the order of Place.
    static constexpr Art (*kPlaces[])(const Look&) = {palaceAmongDunes, canyon, castleOnHill, cave,      arctic,
                                                      forest,           sea,    space,        graveyard, sweets,
                                                      volcano,          stage,  meadow,       pyramids,  casino};
    // The value of `look.place` is the index into the table, so a new Place needs its painter at
    // the same position.
    const Paint sky(Paint::Flow::Down, {{0, look.zenith}, {0.42, look.sky}, {0.78, look.horizon}});
    // The shade over the lower half goes on last, above the landscape. Clipping to the full box
    // then removes whatever was placed beyond the edges.
    return (fill(sky) + kPlaces[static_cast<int>(look.place)](look) +
            upTo(0.5, fill({kClear, kClear, kBlack.alpha(0.25)})))
        .clippedTo(fill(kWhite));
}

Art backdrop(const Look& look)
{
    const auto prop = [&](const char* character, double x) {
        // The tint towards the sky's colour sets the figure into the scene, more strongly at
        // night. Its foot at 0.14 falls near the middle of the shadow, which spans 0.11 to 0.18.
        const Art figure = emoji(character).tinted(look.sky, isNight(look) ? 0.22 : 0.06);
        return standing(halo(kBlack.alpha(0.55)), x, 0.11, 0.28, 0.07) + standing(figure, x, 0.14, 0.2, 0.2);
    };
    return landscape(look) + prop(look.left, 0.065) + prop(look.right, 0.935);
}

// Works on a copy, so the shared constants in `looks` stay as they are. The new zenith adds up to
// only 0.19, which makes isNight() true for every result.
Look atNight(Look look, Color glow)
{
    look.zenith = 0x070524;
    look.sky = look.sky.mixed(glow, 0.35).darker(0.55).mixed(0x1c1470, 0.4);
    look.horizon = glow;
    return look;
}

} // namespace art
