#pragma once

#include "slotsim/Machines.h"

namespace slotsim {

/// Prints the games, by number and name, and says which of them slotsim plays.
void printMachineList();

/// Prints a machine's lines, its stake and its symbols, by the names that `eval` takes, with what each pays.
void printSymbols(const Machine& machine);

} // namespace slotsim
