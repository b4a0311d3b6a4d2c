/*
 * Runs scripts in one Lua state and passes values and engine objects between them and native code.
 * Each way in, be it a string, a file, a path from the globals or a stored function, leaves a
 * function on top of the stack and ends in callTop, which calls it under a traceback handler.
 * Objects pushed to scripts enter both a watch list and a weak registry table, through which their
 * destruction hook finds the userdata to empty.
 */
#include "engine/Lua.h"

#include "engine/Files.h"
#include "engine/Lifetime.h"
#include "engine/Log.h"
#include "engine/Object.h"

#include <lua.hpp>
#include <tolua++.h>
#include <unzip.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <unordered_map>

namespace engine {
namespace {

/// In the registry: a weak table from the address of each watched object to its userdata.
constexpr const char* kUserdataTable = "engine.userdata";
/// tolua++'s own table of that kind, found in a class's metatable or else in the registry.
constexpr const char* kToluaBoxes = "tolua_ubox";

/// Null already while the state closes, so that the objects which its collector frees leave it alone.
Lua* instance = nullptr;

/// Puts a stack back to the height it had.
class StackGuard {
public:
    explicit StackGuard(lua_State* stack) : stack_(stack), height_(lua_gettop(stack)) { lua_checkstack(stack, kRoom); }
    ~StackGuard() { lua_settop(stack_, height_); }

private:
    static constexpr int kRoom = 16;
    lua_State* stack_;
    int height_;
};

// Answers false so that callers can return it directly. The message stays on the stack for the
// caller's guard to drop.
bool reportErrorOnTop(lua_State* stack)
{
    const char* message = lua_tostring(stack, -1);
    logLine("Lua error: %s", message ? message : "(not a text)");
    return false;
}

// Runs as lua_pcall's handler, before the stack unwinds, so the failing calls are still there to
// list. Level 1 leaves out this function itself.
int addTraceback(lua_State* stack)
{
    luaL_traceback(stack, stack, lua_tostring(stack, 1), 1);
    return 1;
}

int printToLog(lua_State* stack)
{
    const int count = lua_gettop(stack);
    for (int i = 1; i <= count; ++i) {
        // Three slots: the separator, the tostring function and its argument. The call turns the
        // last two into one text.
        luaL_checkstack(stack, 3, "too much to print");
        lua_pushstring(stack, i > 1 ? "\t" : "");
        lua_getglobal(stack, "tostring");
        lua_pushvalue(stack, i);
        lua_call(stack, 1, 1);
    }
    // Each value has left two strings, so print(1, 2) joins "", "1", a tab and "2". Without
    // arguments this pushes an empty string, and a blank line is logged.
    lua_concat(stack, 2 * count);
    logLine("%s", lua_tostring(stack, -1));
    return 0;
}

/// Leaves the chunk's function on the stack, or reports why not.
bool compile(lua_State* stack, const std::string& code, const std::string& chunkName)
{
    return luaL_loadbuffer(stack, code.data(), code.size(), chunkName.c_str()) == 0 || reportErrorOnTop(stack);
}

std::optional<std::string> readCurrentEntry(unzFile zip)
{
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        return std::nullopt;
    std::string content;
    char buffer[8192];
    int count = 0;
    while ((count = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
        content.append(buffer, count);
    // The loop ends with 0 at the end of the entry and with a negative count on an error. A wrong
    // checksum shows only when the entry is closed, so both are tested.
    const bool intact = unzCloseCurrentFile(zip) == UNZ_OK && count == 0;
    return intact ? std::optional(content) : std::nullopt;
}

// Only the last extension is dropped: "a/b.c.lua" becomes "a.b.c".
std::string moduleName(const std::string& entry)
{
    std::string name = std::filesystem::path(entry).replace_extension();
    std::ranges::replace(name, '/', '.');
    return name;
}

} // namespace

// One registry slot, shared by all copies of a LuaFunction and released with the last. The owner
// is weak so that a copy may outlive the state, in which case the slot has gone with it.
struct LuaFunction::Reference {
    Reference(std::weak_ptr<lua_State> owner, int slot) : owner(std::move(owner)), slot(slot) {}
    ~Reference()
    {
        if (const auto state = owner.lock())
            luaL_unref(state.get(), LUA_REGISTRYINDEX, slot);
    }

    std::weak_ptr<lua_State> owner;
    int slot;
};

LuaFunction::LuaFunction(lua_State* state, int index)
{
    if (!lua_isfunction(state, index))
        return;
    // luaL_ref pops what it stores, so it gets a copy and the caller's stack keeps its height.
    lua_pushvalue(state, index);
    // The owner is the engine's main state, since `state` may be a coroutine that is collected
    // earlier. Both share one registry, so the slot is valid in either.
    reference_ = std::make_shared<Reference>(Lua::get().state_, luaL_ref(state, LUA_REGISTRYINDEX));
}

void LuaFunction::operator()(const std::vector<LuaValue>& arguments) const
{
    const auto state = reference_ ? reference_->owner.lock() : nullptr;
    if (!state)
        return;
    const StackGuard guard(state.get());
    // From here the stack holds the function, so a script may replace or drop this handler while
    // it runs.
    lua_rawgeti(state.get(), LUA_REGISTRYINDEX, reference_->slot);
    Lua::get().callTop(arguments);
}

/// The living objects that scripts have seen, each with its handler if it has one.
struct Lua::Watched : std::unordered_map<const Object*, LuaFunction> {};

Lua& Lua::get()
{
    if (!instance) {
        instance = new Lua;
        onShutdown([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

// The libraries are opened first, because they define the `print` and `package` that the next
// steps change.
Lua::Lua() : state_(luaL_newstate(), lua_close), watched_(std::make_unique<Watched>())
{
    lua_State* stack = state();
    luaL_openlibs(stack);
    tolua_open(stack);
    lua_register(stack, "print", printToLog);

    // Modules come only from where the game says, never from the current folder or the environment.
    runString("package.path = ''; package.cpath = ''");

    // Weak values let the collector free a userdata that scripts no longer hold; the table is only
    // for finding it.
    luaL_loadstring(stack, "return setmetatable({}, {__mode = 'v'})");
    lua_call(stack, 0, 1);
    lua_setfield(stack, LUA_REGISTRYINDEX, kUserdataTable);
}

// Members go in reverse order: first the handlers in watched_, which still release their slots in
// the open state, then this class's hold on the state.
Lua::~Lua() = default;

void Lua::addSearchPath(const std::string& folder)
{
    const StackGuard guard(state());
    lua_getglobal(state(), "package");
    lua_getfield(state(), -1, "path");
    // Folders are searched in the order they were added. After "scripts" the path gains
    // "scripts/?.lua;", so `require "ui.menu"` looks for scripts/ui/menu.lua.
    lua_pushfstring(state(), "%s%s/?.lua;", lua_tostring(state(), -1), folder.c_str());
    lua_setfield(state(), -3, "path");
}

// Compiles the entries into package.preload, where `require` looks before it searches any path,
// and runs none of them yet. It stops at the first bad entry; the modules stored before that one
// stay available.
bool Lua::loadPackage(const std::string& zipFile)
{
    const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen(files::fullPath(zipFile).c_str()), unzClose);
    const StackGuard guard(state());
    lua_getglobal(state(), "package");
    lua_getfield(state(), -1, "preload");

    // An archive that did not open is null here and yields an error status, so the loop is skipped
    // and the failure logged below.
    int status = unzGoToFirstFile(zip.get());
    for (; status == UNZ_OK; status = unzGoToNextFile(zip.get())) {
        // Zeroed, with the last byte held back, so that even a name which fills the rest is
        // terminated.
        char entry[512] = {};
        unz_file_info info;
        unzGetCurrentFileInfo(zip.get(), &info, entry, sizeof entry - 1, nullptr, 0, nullptr, 0);
        if (std::string_view(entry).ends_with('/'))
            continue;
        const auto code = readCurrentEntry(zip.get());
        if (!code || !compile(state(), *code, entry))
            break;
        lua_setfield(state(), -2, moduleName(entry).c_str());
    }
    // A break leaves the status at UNZ_OK, so only a walk that reached the end of the list counts
    // as success.
    if (status != UNZ_END_OF_LIST_OF_FILE)
        logLine("Lua error: cannot read the package %s", zipFile.c_str());
    return status == UNZ_END_OF_LIST_OF_FILE;
}

bool Lua::runString(const std::string& statement)
{
    const StackGuard guard(state());
    // The statement doubles as the chunk's name, so an error message quotes the code it came from.
    return compile(state(), statement, statement) && callTop({});
}

bool Lua::runFile(const std::string& file)
{
    const auto code = files::read(file);
    if (!code) {
        logLine("Lua error: cannot read the script %s", file.c_str());
        return false;
    }
    const StackGuard guard(state());
    // The "@" tells Lua that the name is a file's, so messages give the path and line.
    return compile(state(), *code, "@" + file) && callTop({});
}

// Walks the path name by name, each time replacing the table on top with its member. For
// "GameAPI.downloadAvatar" the first value must be a table, as a dot follows it, and the second a
// function.
bool Lua::call(const std::string& path, const std::vector<LuaValue>& arguments)
{
    const StackGuard guard(state());
    lua_pushvalue(state(), LUA_GLOBALSINDEX);
    // The bound is inclusive so that an empty path, or one ending in a dot, still looks up an
    // empty name and fails there instead of handing a table to callTop.
    for (std::size_t from = 0; from <= path.size();) {
        const std::size_t dot = std::min(path.find('.', from), path.size());
        lua_pushlstring(state(), path.data() + from, dot - from);
        // Raw access runs no metamethods, so it cannot raise an error outside a protected call. A
        // member that is only inherited through `__index` is not found.
        lua_rawget(state(), -2);
        lua_remove(state(), -2);
        if (lua_type(state(), -1) != (dot < path.size() ? LUA_TTABLE : LUA_TFUNCTION)) {
            logLine("Lua error: there is no function %s", path.c_str());
            return false;
        }
        from = dot + 1;
    }
    return callTop(arguments);
}

void Lua::setGlobal(const char* name, const LuaValue& value)
{
    push(state(), value);
    lua_setglobal(state(), name);
}

void Lua::push(lua_State* stack, const LuaValue& value)
{
    // Asked for again at each level of a nested table, because the tables around it stay on the
    // stack.
    lua_checkstack(stack, LUA_MINSTACK);
    if (const auto* flag = std::get_if<bool>(&value.value)) {
        lua_pushboolean(stack, *flag);
    } else if (const auto* number = std::get_if<double>(&value.value)) {
        lua_pushnumber(stack, *number);
    } else if (const auto* text = std::get_if<std::string>(&value.value)) {
        lua_pushlstring(stack, text->data(), text->size());
    } else if (const auto* table = std::get_if<LuaTable>(&value.value)) {
        lua_newtable(stack);
        // The last of several equal keys wins, and a null object, being nil, leaves its key
        // absent.
        for (const auto& [key, member] : *table) {
            push(stack, member);
            lua_setfield(stack, -2, key.c_str());
        }
    } else {
        pushObject(stack, std::get<LuaObject>(value.value));
    }
}

void Lua::pushObject(lua_State* stack, const LuaObject& pushed)
{
    const int height = lua_gettop(stack);
    tolua_pushusertype(stack, pushed.object, pushed.type);
    // Exactly one value must remain, whatever tolua++ pushed. This drops a surplus or fills a gap
    // with nil, which the next test catches.
    lua_settop(stack, height + 1);
    if (!lua_isuserdata(stack, -1)) {
        lua_settop(stack, height);
        lua_pushnil(stack);
        return;
    }
    watch(*pushed.object);
    const StackGuard guard(stack);
    lua_getfield(stack, LUA_REGISTRYINDEX, kUserdataTable);
    lua_pushlightuserdata(stack, pushed.object);
    // The userdata lies below the table and the key, hence -3.
    lua_pushvalue(stack, -3);
    lua_rawset(stack, -3);
}

void Lua::setHandler(Object& object, LuaFunction handler)
{
    // Watched first, so that the handler is erased with the object and cannot pass to a later one
    // at the same address.
    watch(object);
    (*watched_)[&object] = std::move(handler);
}

LuaFunction Lua::handlerOf(const Object& object) const
{
    const auto found = watched_->find(&object);
    return found == watched_->end() ? LuaFunction() : found->second;
}

void Lua::watch(Object& object)
{
    // Leaves an existing handler in place when the object is pushed again.
    watched_->try_emplace(&object);
    object.setDestructionHook(forget);
}

void Lua::forget(const Object& object)
{
    // Erasing the entry also destroys the handler, which frees its registry slot. An object that
    // was not watched needs nothing more.
    if (!instance || !instance->watched_->erase(&object))
        return;
    lua_State* stack = instance->state();
    const StackGuard guard(stack);
    lua_getfield(stack, LUA_REGISTRYINDEX, kUserdataTable);
    lua_pushlightuserdata(stack, const_cast<Object*>(&object));
    lua_rawget(stack, -2);
    // The collector may have taken the userdata already, or it may hold null by now; then there is
    // nothing to empty.
    if (lua_isuserdata(stack, -1) && *static_cast<void**>(lua_touserdata(stack, -1)))
        emptyUserdata(stack, -1);
}

void Lua::emptyUserdata(lua_State* stack, int index)
{
    const StackGuard guard(stack);
    void*& address = *static_cast<void**>(lua_touserdata(stack, index));
    // A failed luaL_getmetafield pushes nothing, so either way one table lies on top.
    if (!luaL_getmetafield(stack, index, kToluaBoxes))
        lua_getfield(stack, LUA_REGISTRYINDEX, kToluaBoxes);
    // The old address is the key to remove, and the same step nulls the userdata.
    lua_pushlightuserdata(stack, std::exchange(address, nullptr));
    lua_pushnil(stack);
    lua_rawset(stack, -3);
}

// Expects the function on top and moves it up one place to put the handler beneath. With the
// function at 3, the handler takes 3, the function 4, and two arguments 5 and 6. The handler, and
// after a failure the message, is left for the caller's guard to remove.
bool Lua::callTop(const std::vector<LuaValue>& arguments)
{
    const int function = lua_gettop(state());
    lua_pushcfunction(state(), addTraceback);
    lua_insert(state(), function);
    for (const LuaValue& argument : arguments)
        push(state(), argument);
    return lua_pcall(state(), static_cast<int>(arguments.size()), 0, function) == 0 || reportErrorOnTop(state());
}

} // namespace engine
