#pragma once

#include "journeys/Journey.h"

#include <string>
#include <vector>

/// The totals that the bars show beside the player record: in the lobby its coins, gems and tickets labels, in a slot
/// room the chips of the panel; each as "what: shown x, recorded y" where it differs, and empty elsewhere. The books
/// compare the record with the server's, and this the screen with the record, so that a label left behind by an
/// answer shows though the record is right.
std::vector<std::string> shownTotalsDifferences(Journey& journey);
