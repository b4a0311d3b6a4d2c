#pragma once

#include "journeys/Journey.h"

#include <string>
#include <vector>

/// The lobby's bars show the player record: its coins, gems and tickets labels, each as "what: shown x, recorded y"
/// where it differs; empty away from the lobby. The books compare the record with the server's, and this the screen
/// with the record, so that a label left behind by an answer shows though the record is right.
std::vector<std::string> lobbyLabelDifferences(Journey& journey);
