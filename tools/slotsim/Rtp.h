#pragma once

#include "slotsim/Machines.h"

namespace slotsim {

/// Plays a machine on the local server's strips. The same number of spins always comes to the same.
Tally playServerStrips(const Machine& machine, std::int64_t paidSpins);

/// Plays as above and prints the figures.
void printReturnToPlayer(const Machine& machine, std::int64_t paidSpins);

} // namespace slotsim
