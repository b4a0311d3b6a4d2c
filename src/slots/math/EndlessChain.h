#pragma once

#include "slots/math/MachineLogic.h"

#include <optional>

namespace tollvane::slots {

/// Looks at a machine's strips, before anyone plays them, for a chain that could never stop once a spin started it:
/// a cascade on which every window wins, or a free-spin series whose every spin wins more of them. Such strips lock
/// the player in, and the loading scene refuses them like strips with an empty column. Strips that are merely odd
/// pass, however unlikely their chains are to stop: only a chain that cannot stop is named.
///
/// Both sets of strips must hold five columns with at least one name each. Where a machine's reels have second strips,
/// normal strips without them hold no chain: such a machine cannot play at all.
///
/// Answers what goes on for ever, for the log, or nothing.
std::optional<std::string> endlessChain(const Rules& rules, const Columns& normal, const Columns& free);

/// Whether some reel shows one of these symbols wherever it stops: for a feature of a machine's own that such a reel
/// would set off on every spin.
bool someReelAlwaysShows(const Rules& rules, const Columns& columns, SymbolSet symbols);

} // namespace tollvane::slots
