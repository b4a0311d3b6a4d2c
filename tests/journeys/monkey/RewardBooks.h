#pragma once

#include "journeys/Tour.h"

#include <string>
#include <vector>

/// The books of the reward centre's open game: a hat game on show, from its deal until a pair is matched, hides the
/// prizes of the deal that the server holds open, and none other. Its deal may be late, but not at rest.
void compareOpenRewardGame(Tour& tour, const server::Player& player, std::vector<std::string>& differences);
