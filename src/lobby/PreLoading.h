#pragma once

#include "engine/Lua.h"
#include "lobby/LoadingScreen.h"

/// The loading screen that the scripts drive. Their listener gets a table whose `name` is "LoadResource" when it is
/// time to add pictures, "LoadFinish" once those are loaded and `finishInit` was called, or "BackLobby". Where the
/// player goes then is for the scripts to decide; the screen loads on as before, and tells them when it is done.
class PreLoading : public LoadingScreen {
public:
    static PreLoading* create() { return engine::make<PreLoading>(); }
    static engine::Scene* scene() { return sceneOf<PreLoading>(); }

    void setListener(engine::LuaFunction function) { listener = std::move(function); }
    /// Says that no more pictures will be added.
    void finishInit();

    void loadResource() override;
    void onLoadFinish() override { send("LoadFinish"); }
    void toMainScene() override { send("BackLobby"); }

private:
    void onImagesLoaded() override;
    void send(const char* event) const;

    bool finished = false;
    engine::LuaFunction listener;
};
