/*
 * Reports the stages of loading to a script listener, and the finish only when the scripts have
 * called finishInit and no picture is left to load.
 */
#include "lobby/PreLoading.h"

void PreLoading::loadResource()
{
    LoadingScreen::loadResource();
    send("LoadResource");
}

void PreLoading::finishInit()
{
    finished = true;
    // If pictures are still loading, onImagesLoaded reports the finish later.
    if (loadCount == 0)
        onLoadFinish();
}

void PreLoading::onImagesLoaded()
{
    if (finished)
        onLoadFinish();
}

void PreLoading::send(const char* event) const
{
    listener({engine::LuaTable{{"name", event}}});
}
