#pragma once

#include "art/paint/Look.h"
#include "slots/math/Rules.h"

namespace art {

// Symbols. Each leaves a margin, so its picture can be as large as the reel's cell.
/// An emoji, or any figure, standing free.
Art symbol(std::string character);
Art symbol(const Art& figure);
/// On a framed tile, for the symbols that pay most.
Art symbol(std::string character, Color tile);
Art symbol(const Art& figure, Color tile);
/// On a tile, with a word such as WILD, SCATTER or BONUS across its foot.
Art labelled(std::string character, std::string word, Color tile);
Art labelled(const Art& figure, std::string word, Color tile);
/// A playing-card rank. "9", "10", "J", "Q", "K" and "A" have colours of their own.
Art letter(std::string rank, const char* face = kSerif);
Art letter(std::string rank, Color color, const char* face = kSerif);

/// Where the reels lie in the picture of their frame: the lower-left corner and size of all of them together.
struct ReelWindow {
    double left, bottom, width, height;
    int reels = 5;
};

/// The frame with its reel strips, to lie behind the symbols. It reaches 18 pixels beyond the window.
Art reelFrame(const Look& look, ReelWindow window);
/// The frame alone, transparent inside, to lie over the symbols.
Art reelBorder(const Look& look, ReelWindow window);
/// One reel's strip.
Art reelStrip(Color color);

/// A row of a machine's table of symbols: its id in the rules, its frame's name and its look.
struct ReelSymbol {
    int id;
    std::string frame;
    Art art;
};

/// The first symbol with that id.
Art symbolWithId(const std::vector<ReelSymbol>& symbols, int id);

/// One symbol on a pay page, with what it pays for ever more of a kind up to five. Zeros are left out.
struct PayCard {
    Art symbol;
    std::vector<int> amounts;
};

/// One feature on a page of features.
struct Feature {
    Art symbol;
    std::string heading, words;
};

// Pages of the pay table. They are transparent behind their content, to lie on a panel.
Art payPage(const Look& look, std::vector<PayCard> pays, std::string footnote = "Wins are multiples of the line bet.");
/// The same from the table that the machine pays by, or from a part of it, with the best symbols first.
Art payPage(const Look& look, std::span<const tollvane::slots::Pays> pays, const std::vector<ReelSymbol>& symbols);
Art featuresPage(const Look& look, std::vector<Feature> features, std::string heading = "FEATURES");
Art linesPage(const Look& look, std::span<const tollvane::slots::LineData> lines, int rows, int firstNumber = 1);

} // namespace art
