#pragma once

#include "engine/Node.h"

/// What flies across the battle's stage from one character to another, with its sound. Each effect removes itself.
namespace spells {

inline constexpr float kFlightTime = 1;

/// `type` is from 1 to 9; for any other there is only the flash at the attacker.
void attack(engine::Node* stage, int type, engine::Vec2 from, engine::Vec2 to);
void heal(engine::Node* stage, engine::Vec2 from, engine::Vec2 to);

} // namespace spells
