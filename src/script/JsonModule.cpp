/*
 * Gives Lua a json module whose decode function parses a string and hands the tree to pushJson,
 * which recurses until one Lua value is left on the stack.
 */
#include "script/Binding.h"

#include "net/JsonReader.h"

#include <lua.hpp>

namespace {

void pushText(lua_State* state, const std::string& text)
{
    lua_pushlstring(state, text.data(), text.size());
}

void pushJson(lua_State* state, const JsonReader& value)
{
    // A level holds at most its table, a key and the value being stored, and a nested call
    // reserves three slots of its own.
    luaL_checkstack(state, 3, "JSON nested too deeply");
    if (value.isNull()) {
        lua_pushnil(state);
    } else if (value.isBool()) {
        lua_pushboolean(state, value.asBool());
    } else if (value.isNumber()) {
        lua_pushnumber(state, value.asDouble());
    } else if (value.isString()) {
        pushText(state, value);
    } else {
        lua_newtable(state);
        for (int i = 0; i < value.size(); ++i) {
            pushJson(state, value[i]);
            // Lua counts from 1, so element 0 lands at index 1; a JSON null stores nil and leaves
            // a gap.
            lua_rawseti(state, -2, i + 1);
        }
        for (const auto& [key, member] : value.members()) {
            pushText(state, key);
            pushJson(state, member);
            lua_rawset(state, -3);
        }
    }
}

int decode(lua_State* state)
{
    std::size_t length = 0;
    const char* text = luaL_checklstring(state, 1, &length);
    pushJson(state, JsonReader::parse({text, length}));
    return 1;
}

} // namespace

int luaopen_json(lua_State* state)
{
    constexpr luaL_Reg kFunctions[] = {{"decode", decode}, {}};
    luaL_register(state, "json", kFunctions);
    return 1;
}
