#pragma once

#include "art/paint/Look.h"
#include "art/paint/Shapes.h"

namespace art {

// Surfaces. Each keeps its rim and shadow inside its box.
/// A bevelled metal rim round a transparent window.
Art rim(Color trim = kGold, double width = 6, double radius = 16);
/// The body of a dialog: deep colour inside a metal rim.
Art panel(Color color = looks::kHouse.main, Color trim = kGold, double radius = 22);
Art panel(const Look& look);
/// A panel with light bulbs round its edge and rays behind its content, for celebrations.
Art marquee(const Look& look, int phase = 0);
/// A dark recess for a number or a list.
Art well(double radius = kPill, Color trim = kGold);
/// A bar across the top or bottom of the screen, with metal edges.
Art strip(Color color = looks::kHouse.main, Color trim = kGold);
/// Aged paper, for dark text.
Art parchment(double radius = 14);
/// The face of a button.
Art glossy(Color color, double radius = kPill, Color trim = kGold);
/// A glowing line round the box. White, so that the game can tint it, unless a colour is given.
Art neon(Color color = kWhite, double radius = 14);
/// Light bulbs along the edge of the box; every other one is lit, and `phase` swaps them.
Art bulbs(int phase = 0, double size = 12);

// Controls. Their other forms are `.pressed()` and `.disabled()`.
Art button(std::string words, Color color = kGreen, double radius = kPill);
Art button(const Art& icon, Color color = kBlue, double radius = kPill);
Art closeButton();
/// Points to the right.
Art arrow(Color color = kGold);
Art checkBox(bool checked);
/// The filling of a progress bar; its track is a `well`.
Art bar(Color color = kGreen);

// White signs with a dark edge, for buttons.
Art plusSign();
Art minusSign();
Art crossSign();
Art tickSign();
Art playSign();

// Ornaments
/// The game's name in its own letters; `oneLine` joins a name of two lines.
Art logo(const Look& look, bool oneLine = false);
Art ribbon(std::string words, Color color = kRed);
/// A starburst seal.
Art badge(std::string words, Color color = kRed);
Art goldStar(Color color = kGold);
Art coin();
/// Stacks of coins; `stacks` from 1 to 9.
Art coinPile(int stacks = 5);
Art gem(Color color = kCyan);
/// A shiny sphere; with words, a lottery ball.
Art ball(Color color, std::string words = "");
/// A wheel of fortune. Segment 0 is centred on the top, the rest follow clockwise; colours repeat, labels are optional.
Art wheel(int segments, std::vector<Color> colors, std::vector<Art> labels = {});
/// A game's poster: its mascot and name over its landscape, in a rim.
Art poster(const Look& look);

} // namespace art
