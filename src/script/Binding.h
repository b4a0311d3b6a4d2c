#pragma once

struct lua_State;

// The native modules that are opened before the first script runs. Each leaves its names among the globals.

/// The game's classes, and as much of the engine as the scripts use; generated from binding/tollvane_luabinding.pkg.
int luaopen_tollvane_luabinding(lua_State* state);

/// The table `PointArray`: new, set, get, size and free.
int luaopen_pointarray(lua_State* state);

/// The table `json`, whose `decode` gives the Lua value of a JSON text, or nil for any other text.
int luaopen_json(lua_State* state);
