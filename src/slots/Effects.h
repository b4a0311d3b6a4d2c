#pragma once

#include "engine/Geometry.h"

#include <string>

namespace engine {
class Action;
class Node;
class ParticleSystem;
class Sprite;
} // namespace engine

/// The small animations that recur from machine to machine. Each answers a new node or action for the caller to place.
namespace tollvane::slots {

/// The area that every machine is laid out in.
inline constexpr engine::Size kDesignSize{960, 640};

/// An empty node of that size in the middle of the window.
engine::Node* createCentredLayer(engine::Size size = kDesignSize);

/// A sprite that plays the frames `first` to `last` of a printf pattern for ever.
engine::Sprite* createLoop(const std::string& pattern, int first, int last, float secondsPerFrame = 0.1f);

/// The flickering border of a cell. Needs the sheet "ui/images/glow".
engine::Sprite* createGlow(float scale = 1);

/// "wild_word.png", which swells and shrinks three times.
engine::Sprite* createWildWord();

/// A bright copy of a symbol that grows to three times its size as it fades.
engine::Sprite* createBurst(const std::string& frame);

/// Grows a tall figure out of the cell at `from` until it is `standing`, which has its place on a reel of three cells
/// and stays hidden until then. Both belong to the same parent.
engine::Sprite* createGrowth(const std::string& frame, engine::Vec2 from, engine::Sprite& standing);

/// A fountain of coins that removes itself; without a duration it lasts as long as its file says.
engine::ParticleSystem* createCoinBurst(float seconds = 0);

/// Fireflies in their own colour, and the cyan ones of the night scenes.
engine::ParticleSystem* createFireflies();
engine::ParticleSystem* createCyanFireflies();

/// Turns a sprite about its upright axis, once round in two seconds.
engine::Action* turnOver();

/// Swells to one and a half times the size, and back.
engine::Action* pulse();

/// Turns for ever by so many degrees each half second.
engine::Action* keepTurning(float degrees);

/// The sound of a reel that stops on a special symbol; it rises from reel 1 to reel 5.
void playSpecialStop(int reelNo);

} // namespace tollvane::slots
