#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <string>

/// What a tournament ranks its players by: coins won on a machine, or points in the battle room.
enum class RankedBy { Winnings, Score };

/// How a row shows its prize.
enum class CoinsType { JackpotShare = 0, Chips = 1, SmallChips = 2 };

/// How all tournament views write things.
namespace ranking {

inline constexpr engine::Color kGold{255, 192, 0};
inline constexpr engine::Color kGrey{127, 127, 127};
inline constexpr const char* kNothing = "--";

void loadSheet();

/// "#3", or "--" for a player without a rank.
std::string rankText(int rank);
/// "$12.5K"
std::string chipsText(std::int64_t hundredths);
std::string periodText(const std::string& start, const std::string& end);
std::string achievementText(RankedBy measure, std::int64_t totalWinnings, int score);
std::string prizeText(RankedBy measure, CoinsType kind, float prize);

} // namespace ranking
