#pragma once

#include "engine/Geometry.h"

#include <string>

namespace engine {
class Action;
class Node;
class Sprite;
} // namespace engine

/// The small things that the scenes of both contest rooms do all the time. File names are those in the downloaded
/// packs, such as "wow/bg.png".
namespace contest {

engine::Sprite* packSprite(const std::string& file);
void loadPackSheet(const std::string& listFile);
void playSound(const std::string& name);
void loopMusic(const std::string& name);

/// From 0 to `count` - 1.
int randomBelow(int count);
engine::Color randomTint();

/// Makes the sprite a light of that colour, which adds to what lies behind it.
engine::Sprite* asLight(engine::Sprite* sprite, engine::Color tint = engine::colors::kWhite);
/// In and out, once a second.
engine::Action* glimmer(int times);

/// Adds an empty node of the rooms' size to the middle of a parent that is as large as the window.
engine::Node* addCentredArea(engine::Node* parent, int z = 0);
/// The same with a node of one's own, which takes the rooms' size.
engine::Node* addCentredArea(engine::Node* parent, engine::Node* area, int z = 0);

/// "$12.3K"
std::string dollars(std::int64_t chips);

} // namespace contest
