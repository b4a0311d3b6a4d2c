#pragma once

#include <string>

namespace slotsim {

/// Answers one JSON line, which names a game, a bet, strips and random draws, with the result of that spin as a JSON
/// line. A line that cannot be played is answered with {"error":"..."}.
std::string evaluate(const std::string& line);

} // namespace slotsim
