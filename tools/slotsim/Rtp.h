#pragma once

#include "slotsim/Machines.h"

#include <string>

namespace slotsim {

/// Plays a machine on the local server's strips. The same number of spins always comes to the same.
Tally playServerStrips(const Machine& machine, std::int64_t paidSpins);

/// Plays as above and prints the figures. With a file name, also writes there the paid spin that began the series of
/// most links, as the draws that let the game play it again:
///   {"game":10,"draws":[...],"freeSpins":F,"links":L,"win":W}
/// with W what the series won at a bet of 1 a line.
void printReturnToPlayer(const Machine& machine, std::int64_t paidSpins, const std::string& longestSeriesFile = {});

} // namespace slotsim
