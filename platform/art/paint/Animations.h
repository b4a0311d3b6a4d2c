#pragma once

#include "art/paint/Art.h"

namespace art {

/// Gives the picture for a moment from 0 up to, but not including, 1. All but the bursts loop.
using Animation = std::function<Art(double time)>;

/// Swells and glows, with sparkles: what a winning symbol does.
Animation pulsing(const Art& art, Color glow = kGold);
/// A streak of light crosses it.
Animation glinting(const Art& art);
Animation rocking(const Art& art, double degrees = 10);
Animation hopping(const Art& art);
Animation spinning(const Art& art);
/// Turns about its upright axis, like a coin.
Animation flipping(const Art& art);
/// Lights that run round the edge of the box.
Animation chasingLights(Color color = kGold);
Animation flames(Color color = kOrange);
/// Smoke that billows up and clears.
Animation smokeBurst(Color color = kWhite);
/// A flash that throws sparks outwards and fades.
Animation starBurst(Color color = kGold);

} // namespace art
