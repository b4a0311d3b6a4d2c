#pragma once

#include "engine/Node.h"

/// The height along which the coins of a win hop.
inline constexpr float kCoinFloor = 141;

/// Adds one coin of a shower. After those before it, it makes four ever smaller hops to one side, flies to `target`
/// and goes.
void dropCoin(engine::Node* parent, int z, int index, engine::Vec2 source, engine::Vec2 target);
