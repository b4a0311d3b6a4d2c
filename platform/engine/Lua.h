#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct lua_State;

namespace engine {

class Object;
struct LuaValue;

/// An engine object on its way to a script, with the tolua++ user type that the script sees it as. tolua++ keeps one
/// untyped address, so `Object` must be reached through the first base of each class.
struct LuaObject {
    Object* object;
    const char* type;
};

using LuaTable = std::vector<std::pair<std::string, LuaValue>>;

/// An argument for a script: `listener({LuaTable{{"name", "progress"}, {"percent", 40}}})`.
struct LuaValue {
    LuaValue(bool flag) : value(flag) {}
    template <typename Number>
    requires std::integral<Number> || std::floating_point<Number> LuaValue(Number number)
        : value(static_cast<double>(number))
    {}
    LuaValue(const char* text) : value(std::string(text)) {}
    LuaValue(std::string text) : value(std::move(text)) {}
    LuaValue(LuaObject object) : value(object) {}
    LuaValue(LuaTable table) : value(std::move(table)) {}

    std::variant<bool, double, std::string, LuaObject, LuaTable> value;
};

/// A function that a script has handed to native code, kept from Lua's collector for as long as a copy of this exists.
/// Calling an empty one, or one whose Lua engine has gone, does nothing. GL thread only, its destruction included.
class LuaFunction {
public:
    LuaFunction() = default;
    /// Takes the function at `index` of the stack; empty if the value there is no function.
    LuaFunction(lua_State* state, int index);

    explicit operator bool() const { return reference_ != nullptr; }
    void operator()(const std::vector<LuaValue>& arguments = {}) const;

private:
    struct Reference;
    std::shared_ptr<Reference> reference_;
};

/// The script engine: one LuaJIT state with the standard libraries and the tolua++ runtime, made on first use and
/// closed when the engine shuts down. A script's error is logged with its traceback and answered as false; it never
/// reaches the caller. Scripts borrow engine objects and learn when one is freed: its userdata then holds null.
class Lua {
public:
    static Lua& get();
    ~Lua();

    lua_State* state() const { return state_.get(); }

    /// Lets `require` find the modules below a folder.
    void addSearchPath(const std::string& folder);
    /// Lets `require` find each chunk of a zip archive: the entry "framework/ui.luac" becomes "framework.ui".
    bool loadPackage(const std::string& zipFile);

    bool runString(const std::string& statement);
    bool runFile(const std::string& file);
    /// Calls a function by its path from the globals, such as "GameAPI.downloadAvatar".
    bool call(const std::string& path, const std::vector<LuaValue>& arguments = {});
    void setGlobal(const char* name, const LuaValue& value);

    /// Pushes a value onto a stack, which may be a coroutine's. An object is watched from then on; a null one is nil.
    void push(lua_State* stack, const LuaValue& value);
    /// Makes a tolua++ userdata hold null, and keeps it from being reused for a new object at the old address.
    static void emptyUserdata(lua_State* stack, int index);

    /// The function through which a script hears an object's events. It goes with the object.
    void setHandler(Object& object, LuaFunction handler);
    /// Empty when the object has none.
    LuaFunction handlerOf(const Object& object) const;

private:
    friend class LuaFunction;
    struct Watched;

    Lua();
    void pushObject(lua_State* stack, const LuaObject& pushed);
    void watch(Object& object);
    static void forget(const Object& object);
    bool callTop(const std::vector<LuaValue>& arguments);

    std::shared_ptr<lua_State> state_;
    std::unique_ptr<Watched> watched_;
};

} // namespace engine
