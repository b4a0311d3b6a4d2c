/*
 * Handles the app's launch and its moves to the background and back. Launch sets up the screen
 * before the scripts, so that they find the design size and offsets in place. The tag of the
 * running scene decides whether going to the background ends the game.
 */
#include "app/GameApplication.h"

#include "core/PlatformAPI.h"
#include "core/Util.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Lua.h"
#include "engine/Notifications.h"
#include "script/Binding.h"

#include <lua.hpp>

using namespace engine;

namespace {

constexpr Size kDesignSize{960, 640};
constexpr float kFrameInterval = 1.0f / 60;

/// A screen wider than 3:2 widens the design area; a narrower one gets bars.
void fitDesignToScreen(Director& director)
{
    const Size screen = director.surfaceSize();
    Size design = kDesignSize;
    // Compares the proportions without dividing. A 1920x1080 screen gives a design width of 640 *
    // 1920 / 1080, about 1138, and an `offsetX` of about 178; the height stays at 640.
    if (kDesignSize.width * screen.height < kDesignSize.height * screen.width)
        design.width = kDesignSize.height * screen.width / screen.height;

    director.setDesignSize(design);
    Util::offsetX = design.width - kDesignSize.width;
    Util::offsetY = design.height - kDesignSize.height;
}

/// Lets the scripts require modules from the file's folder and from that folder's parent.
void addSearchPathsAround(std::string path)
{
    // For "/a/scripts/main.lua" this adds "/a/scripts" and then "/a".
    for (int level = 0; level < 2; ++level) {
        const std::size_t separator = path.find_last_of("/\\");
        if (separator == std::string::npos)
            return;
        path.resize(separator);
        Lua::get().addSearchPath(path);
    }
}

void startScripts()
{
    Lua& lua = Lua::get();
    // The native modules are opened before the framework and the main script run.
    for (const auto open : {luaopen_pointarray, luaopen_tollvane_luabinding, luaopen_json})
        lua_cpcall(lua.state(), open, nullptr);
    Util::betableAccessToken.clear();
    lua.loadPackage("res/framework_precompiled.zip");

    const std::string mainScript = files::fullPath("scripts/main.lua");
    addSearchPathsAround(mainScript);
    // Set before the run, so that the script can read its own path from the start.
    lua.setGlobal("__LUA_STARTUP_FILE__", mainScript);
    lua.runFile(mainScript);
}

} // namespace

bool GameApplication::onLaunched()
{
    PlatformAPI::initUMENG();
    PlatformAPI::idleTimerDisabled(true);
    fitDesignToScreen(Director::get());
    Director::get().setFrameInterval(kFrameInterval);
    startScripts();
    return true;
}

void GameApplication::onBackground()
{
    Director::get().pause();
    if (audio::isMusicPlaying())
        audio::pauseMusic();
    else
        audio::stopMusic(true);
    audio::pauseAllEffects();

    if (const Scene* scene = Director::get().runningScene(); scene && scene->tag() == kSceneEndsInBackground)
        Util::gameExit();
    postNotification("APP_ENTER_BACKGROUND");
}

void GameApplication::onForeground()
{
    Director::get().resume();
    audio::resumeMusic();
    audio::resumeAllEffects();

    // A scene that survives the background does so once: it is retagged on return, and the next
    // move to the background ends the game unless the tag is set again.
    if (Scene* scene = Director::get().runningScene(); scene && scene->tag() == kSceneSurvivesBackground)
        scene->setTag(kSceneEndsInBackground);
    postNotification("APP_ENTER_FOREGROUND");
}
