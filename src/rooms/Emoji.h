#pragma once

#include <string>

namespace engine {
class Sprite;
}

/// The eight animated faces that the players of a room send each other.
namespace emoji {

inline constexpr int kCount = 8;

/// The frame that stands for an emoji on its button.
std::string previewOf(int id);

/// A sprite that plays the emoji twice, fades and removes itself. Null for an unknown id and for missing pictures.
engine::Sprite* play(int id);

/// The seconds until such a sprite has gone.
float durationOf(int id);

} // namespace emoji
