#pragma once

#include "slots/math/MachineLogic.h"

#include <optional>

namespace tollvane::slots {

/// Looks at a machine's strips, before anyone plays them, for a chain that could never stop once a spin started it,
/// where saying so is certain and quick: strips on which every line wins, whatever cells it crosses, so that every
/// cascade step wins again or every free spin wins more free spins on its lines. The loading scene refuses them like
/// strips with an empty column. Every other chain, however long, is ended by its bound where it runs.
///
/// Both sets of strips must hold five columns with at least one name each.
///
/// Answers what goes on for ever, for the log, or nothing.
std::optional<std::string> endlessChain(const Rules& rules, const Columns& normal, const Columns& free);

} // namespace tollvane::slots
