#pragma once

#include "art/paint/Look.h"

namespace art {

/// A game's landscape, opaque, with its two props in the lower corners.
Art backdrop(const Look& look);
/// The same without the props.
Art landscape(const Look& look);
/// The same place under an enchanted night sky, as for free spins: `backdrop(atNight(look))`.
Look atNight(Look look, Color glow = kPink);

// What landscapes are made of. Each fills its box, so place it with `part`.
Art stars(int count = 120, int seed = 1);
Art sun(Color color = kCream);
Art moon();
Art cloud(Color color = kWhite);
Art aurora(Color color, int seed = 1);
/// Discs of light, out of focus.
Art bokeh(Color color, int count = 30, int seed = 1);
/// Beams that fan out from below.
Art searchlights(Color color, int count = 7);
/// Darkens the edges.
Art vignette(double strength = 0.5);
Art hills(const Paint& paint, int seed = 1);
Art mountains(Color rock, Color peak, int seed = 1);
Art mesas(const Paint& paint, int seed = 1);
Art pines(Color color, int seed = 1);
Art water(Color far, Color near);
Art palace(Color color);
Art castle(Color color);
Art pyramid(Color color);
Art curtain(Color color, int folds = 6);

} // namespace art
