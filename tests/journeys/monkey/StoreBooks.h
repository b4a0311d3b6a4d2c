#pragma once

#include "journeys/Tour.h"

#include <string>
#include <vector>

/// The books of bingo's power-up store: once it has counted them, it shows how many of each kind the player owns, as
/// the server keeps them.
void compareStoreCounters(Tour& tour, const server::Player& player, std::vector<std::string>& differences);
