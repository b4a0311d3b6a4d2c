#pragma once

#include "slotsim/Machines.h"

#include <string>

namespace slotsim {

/// Plays a machine on a reel configuration, as the server answers it. The same number of spins always comes to the
/// same.
Tally playStrips(const Machine& machine, const Json::Value& configuration, std::int64_t paidSpins);
/// The same on the local server's strips.
Tally playServerStrips(const Machine& machine, std::int64_t paidSpins);

/// Plays as above and prints the figures. With a file name, also writes there the paid spin that began the series of
/// most links, as the draws that let the game play it again:
///   {"game":10,"draws":[...],"paidSpins":P,"freeSpins":F,"links":L,"win":W,"bonuses":B,"paidWin":V}
/// with P the paid spins that the draws play, from a new game, the last of which began the series, W what the series
/// won at a bet of 1 a line, B the pick bonuses that the last paid spin and its series started, and V what the P paid
/// spins won themselves at a bet of 1 a line. With a file of strips, plays those in place of the server's.
void printReturnToPlayer(const Machine& machine, std::int64_t paidSpins, const std::string& longestSeriesFile = {},
                         const std::string& stripsFile = {});

} // namespace slotsim
