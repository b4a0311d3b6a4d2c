#pragma once

#include <json/forwards.h>

/// The reel strips that the local server hands out. The pays are fixed in the game, so these alone decide what a
/// machine returns: after changing a recipe, measure it with `slotsim rtp`.
namespace strips {

/// A machine's reel configuration as it goes over the wire, or null if no machine with that id plays from strips.
Json::Value configurationOf(int gameId);

} // namespace strips
