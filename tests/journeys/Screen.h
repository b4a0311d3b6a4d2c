#pragma once

#include "engine/Geometry.h"
#include "journeys/Target.h"

#include <optional>
#include <string>
#include <vector>

/// What a player would see of the running scene and of the system's boxes above it.
namespace screen {

struct Sighting {
    engine::Node* node;
    engine::Rect bounds; ///< of the part that is not cut off by the window or a list
};

/// The text of a label of any kind; nothing for other nodes.
std::optional<std::string> textOf(engine::Node& node);

/// The name of the node's picture without its folder; empty for no picture, and for a letter of a label.
std::string pictureOf(const engine::Node& node);

/// Every match that shows, in reading order.
std::vector<Sighting> findAll(const Target& target);

/// The match that the target picks.
std::optional<Sighting> find(const Target& target);

/// The texts and pictures that show, for a failure's message.
std::string describe();

/// Why the target is not found, as far as that can be told.
std::string explainAbsence(const Target& target);

} // namespace screen
