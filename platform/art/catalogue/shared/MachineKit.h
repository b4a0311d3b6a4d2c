#pragma once

#include "art/Theme.h"

// What nearly every slot machine's theme needs, so that its own file holds only its symbols and what is special.

namespace art {

/// A page of the pay table: the popup's panel above its buttons.
inline constexpr Size kPayPage{847, 418};

/// The panel of a dialog that slides in. It is tall enough to be out of sight when it has moved up by its own height.
inline constexpr Size kSlidingPanel{720, 550};

/// Its body reaches from 30 to 420, with the game's name on the upper edge and its props at the sides.
Art slidingPanel(const Look& look);

/// "pt_01.png" to the `pageCount`th: the pays first, then the features, and the lines last. Pages beyond three split
/// the features, then the lines, then the pays, while there are enough of them.
void addPayTable(const Folder& folder, const Look& look, const tollvane::slots::Rules& rules,
                 const std::vector<ReelSymbol>& symbols, const std::vector<Feature>& features, int pageCount);

/// The words on the free-spin dialogs, for a machine whose frames have other names or sizes than the usual ones.
Art freeSpinsAwarded(const Look& look, bool twoLines = false);
Art creditsWon(const Look& look);
Art tapToStart();

/// "freespin_awards.png", "click_start_bonus.png" and "creditswon.png", to fit the sliding panel.
void addDialogCaptions(const Sheet& sheet, const Look& look);

/// The frame round a winning cell, which the game tints.
void addHighlight(const Sheet& sheet, Size cell, const std::string& name = "item_hl.png");

/// A reel frame through whose strips the landscape shows, with whatever moves in it.
Art glassFrame(const Look& look, ReelWindow window, double opacity);

/// A ribbon that covers the word on a `labelled` symbol, for when that symbol wins.
Art winningLabel(const std::string& word, Color color = kRed);

/// "bg.png", "bg_free_spin.png" and "pop_dlg.png".
void addThemedScreens(const Folder& pack, const Look& look);

/// The usual files of a later machine: those three and "scatter_particle.plist" in its pack, and the dialogs' captions
/// in its sheet.
void addThemedBasics(const Folder& pack, const Sheet& sheet, const Look& look);

} // namespace art
