#pragma once

#include "art/paint/Art.h"

#include <string>

namespace art {

// Typefaces, as Pango describes them.
inline constexpr const char* kHeavy = "Open Sans, Ultra-Bold";
inline constexpr const char* kSlanted = "Open Sans, Ultra-Bold Italic";
inline constexpr const char* kPlain = "Open Sans, Bold";
inline constexpr const char* kBlock = "League Spartan, Heavy";
inline constexpr const char* kTall = "Bebas Neue, Bold";
inline constexpr const char* kSerif = "DejaVu Serif, Bold";
inline constexpr const char* kScript = "Lobster Two, Bold Italic";
inline constexpr const char* kBrush = "Kaushan Script,";
inline constexpr const char* kRound = "Leckerli One,";
inline constexpr const char* kComic = "Comic Neue, Bold";

enum class Align { Left, Centre, Right };

/// How letters look; the default is white with a dark outline. Widths are fractions of the font size.
struct Lettering {
    const char* face = kHeavy;
    Paint fill = kWhite;
    Color outline = kInk;
    double outlineWidth = 0.09;
    /// A second, outer outline.
    Color rim = kClear;
    /// How far the letters stand out from the page; above 0 they are bevelled too.
    double depth = 0;
    /// How far the ends of a line hang below its middle.
    double arch = 0;
    /// In pixels; 0 is as large as fits the box.
    double size = 0;
    Align align = Align::Centre;
};

/// Raised, polished letters for titles and big amounts.
Lettering embossed(Color color = kGold, const char* face = kHeavy);
/// Letters without an outline, as for a font that the game tints.
Lettering flat(Color color = kWhite, const char* face = kHeavy);

/// Lines of text, broken at '\n'. Text that cannot be shown legibly inside its box is an error.
Art text(std::string words, Lettering lettering = {});
Art caption(std::string words, Paint fill = kWhite);
Art title(std::string words, Color color = kGold, const char* face = kHeavy);
/// Running text, wrapped to the box and centred in its height. `size` shrinks a little if it must.
Art paragraph(std::string words, double size = 20, Color color = kWhite, Align align = Align::Centre);
/// One colour emoji, as large as fits.
Art emoji(std::string character);

/// One character for a bitmap font. `art` draws it with the pen at the top-left corner of its box, which is one line
/// high.
struct Glyph {
    Art art;
    double advance;
};
Glyph glyph(const std::string& character, const Lettering& lettering);

} // namespace art
