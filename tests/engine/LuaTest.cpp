/*
 * Checks the bridge between C++ and Lua: passing arguments, reporting errors, loading packages,
 * and what happens when an object or the whole engine goes away before the script or function that
 * refers to it. What Lua prints and the errors it raises both arrive in `log` through the log
 * sink, so most tests run a script and compare the lines. The fixture shuts the engine down after
 * each test, so every test gets a fresh Lua state.
 */
#include "engine/Lua.h"

#include "engine/Lifetime.h"
#include "engine/Log.h"
#include "engine/Object.h"

#include <gmock/gmock.h>
#include <tolua++.h>
#include <zip.h>

#include <filesystem>

using namespace engine;
using namespace testing;

namespace {

class LuaEngine : public Test {
protected:
    LuaEngine()
    {
        setLogSink([this](const std::string& line) { log.push_back(line); });
    }

    ~LuaEngine() override
    {
        // Done before the sink is removed and while `log` still exists, so that a line written
        // during the shutdown has somewhere to go.
        engine::shutdown();
        setLogSink(nullptr);
    }

    LuaFunction compile(const std::string& function)
    {
        lua.runString("compiled = " + function);
        lua_getglobal(lua.state(), "compiled");
        // Wraps the value on top of the stack. After the pop and the collection below, the
        // wrapper's own reference is all that keeps the function alive.
        const LuaFunction compiled(lua.state(), -1);
        lua_pop(lua.state(), 1);
        lua.runString("compiled = nil; collectgarbage()");
        return compiled;
    }

    /// Declares the class "Thing", and the function `isThere` which tells whether one still holds its object.
    void bindThing()
    {
        lua_State* state = lua.state();
        tolua_usertype(state, "Thing");
        tolua_module(state, nullptr, 0);
        tolua_beginmodule(state, nullptr);
        // No collector is given, so Lua does not delete the object behind a Thing; C++ remains its
        // owner.
        tolua_cclass(state, "Thing", "Thing", "", nullptr);
        tolua_function(state, "isThere", [](lua_State* stack) {
            lua_pushboolean(stack, tolua_tousertype(stack, 1, nullptr) != nullptr);
            return 1;
        });
        tolua_endmodule(state);
    }

    std::vector<std::string> log;
    Lua& lua = Lua::get();
};

TEST_F(LuaEngine, ArgumentsArriveAsValuesAndAreNeverRunAsCode)
{
    lua.runString("api = {show = function(text, event) print(text, event.name, event.percent, event.done) end}");
    EXPECT_TRUE(
        lua.call("api.show", {"\") os.exit(1) --", LuaTable{{"name", "progress"}, {"percent", 40}, {"done", false}}}));
    // The quote would end a string literal if the text were pasted into source code, so it must
    // come through unchanged as a value.
    EXPECT_THAT(log, ElementsAre("\") os.exit(1) --\tprogress\t40\tfalse"));
}

TEST_F(LuaEngine, ErrorsAreLoggedAndLeaveTheStackAsItWas)
{
    const int height = lua_gettop(lua.state());
    EXPECT_FALSE(lua.runString("this is no Lua"));
    EXPECT_FALSE(lua.runString("local function inner() error('boom') end inner()"));
    EXPECT_FALSE(lua.runString("error({})"));
    EXPECT_FALSE(lua.call("nothing.here"));
    // `string.format` is a function, so the path breaks off at something that has no fields.
    EXPECT_FALSE(lua.call("string.format.deeper"));
    EXPECT_FALSE(lua.runFile("/no/such/script.lua"));
    EXPECT_FALSE(lua.loadPackage("/no/such/package.zip"));

    EXPECT_THAT(log, AllOf(SizeIs(7), Each(StartsWith("Lua error"))));
    EXPECT_THAT(log[1], AllOf(HasSubstr("boom"), HasSubstr("stack traceback")));
    EXPECT_EQ(lua_gettop(lua.state()), height);
}

TEST_F(LuaEngine, APackageMakesItsChunksRequirable)
{
    // The process id keeps test runs that go on side by side from sharing the file.
    const std::string file = TempDir() + "lua-package-" + std::to_string(getpid()) + ".zip";
    const std::string chunk = "return {answer = 42}";
    const zipFile zip = zipOpen(file.c_str(), APPEND_STATUS_CREATE);
    // An entry for the folder itself, which holds no chunk and must not upset the loader.
    zipOpenNewFileInZip(zip, "framework/", nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
    zipOpenNewFileInZip(zip, "framework/ui.luac", nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6);
    zipWriteInFileInZip(zip, chunk.data(), static_cast<unsigned>(chunk.size()));
    zipClose(zip, nullptr);

    EXPECT_TRUE(lua.loadPackage(file));
    // The archive is gone before `require` runs, so loading must already have taken the chunk into
    // memory.
    std::filesystem::remove(file);
    lua.runString("print(require('framework.ui').answer)");
    EXPECT_THAT(log, ElementsAre("42"));
}

TEST_F(LuaEngine, AScriptLearnsThatAnObjectIsGoneEvenWhenItsAddressIsUsedAgain)
{
    bindThing();
    std::optional<Object> place;
    place.emplace();
    lua.setGlobal("first", LuaObject{&*place, "Thing"});
    lua.setHandler(*place, compile("function(event) print(event) end"));
    lua.handlerOf (*place)({"heard"});
    lua.runString("print(isThere(first))");

    // Destroys the first object and builds another in the same storage, so both have one address.
    // Neither the script's `first` nor the old handler may pass to the newcomer.
    place.emplace();
    lua.setGlobal("second", LuaObject{&*place, "Thing"});
    lua.setGlobal("none", LuaObject{nullptr, "Thing"});
    lua.runString("print(isThere(first), isThere(second), none)");

    EXPECT_FALSE(lua.handlerOf(*place));
    EXPECT_THAT(log, ElementsAre("heard", "true", "false\ttrue\tnil"));
}

TEST_F(LuaEngine, AFunctionThatOutlivesItsEngineDoesNothing)
{
    const LuaFunction function = compile("function() print('called') end");
    function();
    // Ends the Lua state that the function belongs to; the next line starts another. Calling the
    // function must then neither touch the old state nor run something in the new one.
    engine::shutdown();
    Lua::get();
    function();
    EXPECT_THAT(log, ElementsAre("called"));
}

} // namespace
