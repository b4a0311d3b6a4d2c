#pragma once

#include "art/Theme.h"

// What the pictures of the battle room and the horse room have in common.

namespace art {

/// A background that covers the widest window, and what lies at the room's coordinates on one.
inline constexpr Size kWidestScreen{1422, 640};
Art onWidestScreen(const Art& inRoom);

/// Art whose parts are placed as in the room, for a picture that the game centres on (x, y).
Art cutOut(const Art& inRoom, double x, double y);

/// Numbers the pictures from 0.
std::vector<ReelSymbol> numbered(const std::vector<Art>& pictures, const std::function<std::string(int id)>& frameOf);

/// The light on a winning cell of the reels, and the shade on the others.
void addLineMarks(const Folder& pack, Size cell);
/// A button of a round: `name` + ".png" and its "_dark.png".
void addRoundButton(const Sheet& sheet, const std::string& name, Size size, const Art& art);
/// A figure's place with its name at the left.
Art figureWell(const std::string& name, double nameWidth);
/// The box for the jackpot, whose figure the game centres on (x, y).
Art jackpotBox(const Look& look, double x, double y);

// The pay table
void addPayPages(const Folder& pack, const std::vector<Art>& pages);
/// The wild, and the scatter that opens a `round` such as "battle".
Art specialSymbolsPage(const Look& look, const std::vector<ReelSymbol>& symbols, const std::string& round);
/// What two and three of a round's items pay.
Art itemsPage(const Look& look, const std::vector<Art>& items, const std::string& footnote);
/// The nine lines of a round's wheels.
Art itemLinesPage(const Look& look);
std::string percentText(int percent);

} // namespace art
