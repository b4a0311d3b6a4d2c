/*
 * Implements the array and registers it with Lua as a table of functions and a metatable for plain
 * indexing. Both routes run the same functions, which reach a slot through checkArray and
 * checkSlot. An array keeps raw pointers in its slots for C++ and the matching Lua values in its
 * environment table, so the two must change together.
 */
#include "script/PointArray.h"

#include "script/Binding.h"

#include <lua.hpp>
#include <tolua++.h>

#include <memory>

using engine::Vec2;

namespace {

constexpr char kMetatable[] = "tolv.pointarray";
constexpr char kPointType[] = "Vec2";

PointArray& checkArray(lua_State* state)
{
    auto* array = static_cast<PointArray*>(luaL_checkudata(state, 1, kMetatable));
    luaL_argcheck(state, array, 1, "`array' expected");
    return *array;
}

Vec2*& checkSlot(lua_State* state)
{
    const auto slots = checkArray(state).slots();
    const lua_Integer position = luaL_checkinteger(state, 2);
    // With three slots, positions 1 to 3 map to 0 to 2, while 0 or 4 raises a Lua error and never
    // reaches the return.
    luaL_argcheck(state, position >= 1 && position <= std::ssize(slots), 2, "index out of range");
    return slots[position - 1];
}

int newArray(lua_State* state)
{
    const int size = luaL_checkint(state, 1);
    luaL_argcheck(state, size >= 0, 1, "negative size");
    PointArray::push(state, size);
    return 1;
}

int setPoint(lua_State* state)
{
    tolua_Error error;
    luaL_argcheck(state, tolua_isusertype(state, 3, kPointType, 0, &error), 3, "point expected");
    checkSlot(state) = static_cast<Vec2*>(tolua_tousertype(state, 3, nullptr));

    // The collector can't see the raw pointer in the slot. Storing the value under the same index
    // here keeps the point alive and lets go of the one it replaces.
    lua_getfenv(state, 1);
    lua_pushvalue(state, 3);
    lua_rawseti(state, -2, luaL_checkint(state, 2));
    return 0;
}

int getPoint(lua_State* state)
{
    tolua_pushusertype(state, checkSlot(state), kPointType);
    return 1;
}

int arraySize(lua_State* state)
{
    lua_pushinteger(state, std::ssize(checkArray(state).slots()));
    return 1;
}

// The memory is Lua's to free.
int freeArray(lua_State* state)
{
    checkArray(state);
    return 0;
}

} // namespace

PointArray::PointArray(int size) : size_(size)
{
    std::ranges::uninitialized_fill(slots(), nullptr);
}

// The size must not be negative, which newArray checks for scripts, and luaopen_pointarray must
// have filled the metatable before.
void PointArray::push(lua_State* state, int size)
{
    new (lua_newuserdata(state, sizeof(PointArray) + size * sizeof(Vec2*))) PointArray(size);
    luaL_setmetatable(state, kMetatable);
    lua_newtable(state); // holds the points
    // Gives the array a table of its own and pops it, which leaves the array on top.
    lua_setfenv(state, -2);
}

PointArray* PointArray::at(lua_State* state, int index)
{
    return static_cast<PointArray*>(luaL_testudata(state, index, kMetatable));
}

std::vector<Vec2> PointArray::leadingPoints()
{
    std::vector<Vec2> points;
    for (const Vec2* point : slots()) {
        if (!point)
            break;
        points.push_back(*point);
    }
    return points;
}

int luaopen_pointarray(lua_State* state)
{
    // Lua passes array, index and value in the order that the functions expect, so array[2] works
    // like PointArray.get(array, 2).
    constexpr luaL_Reg kIndexing[] = {{"__index", getPoint}, {"__newindex", setPoint}, {}};
    luaL_newmetatable(state, kMetatable);
    luaL_register(state, nullptr, kIndexing);
    lua_pop(state, 1);

    constexpr luaL_Reg kFunctions[] = {{"new", newArray},   {"set", setPoint},   {"get", getPoint},
                                       {"size", arraySize}, {"free", freeArray}, {}};
    luaL_register(state, "PointArray", kFunctions);
    return 1;
}
