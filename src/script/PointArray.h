#pragma once

#include "engine/Geometry.h"

#include <span>
#include <vector>

struct lua_State;

/// A script's fixed-size array of references to points, numbered from 1 and all empty at first. It is a Lua userdata,
/// with the slots right behind this header; Lua owns it, and it keeps the points that it refers to from being
/// collected.
class alignas(engine::Vec2*) PointArray {
public:
    /// Pushes a new array.
    static void push(lua_State* state, int size);
    /// The array at a position of the stack; null for any other value.
    static PointArray* at(lua_State* state, int index);

    std::span<engine::Vec2*> slots() { return {reinterpret_cast<engine::Vec2**>(this + 1), size_}; }
    /// Copies of the points before the first empty slot.
    std::vector<engine::Vec2> leadingPoints();

private:
    explicit PointArray(int size);

    std::size_t size_;
};
