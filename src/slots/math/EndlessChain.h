#pragma once

#include "slots/math/MachineLogic.h"

#include <optional>

namespace tollvane::slots {

/// Looks at a machine's base-game strips, before anyone plays them, for a chain that could never stop once a spin
/// started it, where saying so is certain and quick: strips on which every line wins, whatever cells it crosses, so
/// that every cascade step wins again. The loading scene refuses them like strips with an empty column. Every other
/// chain, however long, is ended by its bound where it runs; so are those of the free-spin strips, which only a series
/// reaches, and the base strips may never start one.
///
/// The strips must hold five columns with at least one name each.
///
/// Answers what goes on for ever, for the log, or nothing.
std::optional<std::string> endlessChain(const Rules& rules, const Columns& normal);

} // namespace tollvane::slots
