/*
 * Passes the calls of the Java side on to the engine: settings and folders first, then the
 * surface's size, frames, touches, keys and text, and the app's pauses. It keeps no state of its
 * own, as each call fetches the service it needs. Java strings are turned into UTF-8 on the way
 * in.
 */
#include "engine/Surface.h"

#include "engine/Configuration.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Java.h"
#include "engine/Keyboard.h"
#include "engine/Lifetime.h"
#include "engine/Renderer.h"

using namespace engine;

namespace {

/// The game, while it runs: between its launch and its end.
Application* runningGame()
{
    // Null once the game has ended, so that callers can drop an event that arrives too late.
    const Director& director = Director::get();
    return director.hasEnded() ? nullptr : director.application();
}

} // namespace

jstring Java_engine_Surface_configure(JNIEnv*, jclass, jstring assets, jstring writable, jstring settingsFile,
                                      jstring gameServer)
{
    Java& java = Java::get();
    std::string error;
    auto loaded = Configuration::load(java.utf8(settingsFile), error, java.utf8(gameServer));
    // Returns before anything is set, so faulty settings leave the configuration and the folders
    // untouched. The message in `error` becomes the answer.
    if (!loaded)
        return java.newString(error);
    setConfiguration(std::move(*loaded));
    files::setFolders(java.utf8(assets), java.utf8(writable));
    Renderer::setRasterising(true);
    return nullptr;
}

jstring Java_engine_Surface_gameServer(JNIEnv*, jclass)
{
    return Java::get().newString(configuration().gameServer);
}

jstring Java_engine_Surface_caFile(JNIEnv*, jclass)
{
    return Java::get().newString(configuration().caFile);
}

void Java_engine_Surface_resized(JNIEnv*, jclass, jint width, jint height)
{
    Director::get().setSurfaceSize({width, height});
}

jboolean Java_engine_Surface_drawFrame(JNIEnv*, jclass)
{
    Director::get().runFrame();
    // Asked after the frame has run, so a game that ends during this frame is reported by the same
    // call.
    return !Director::get().hasEnded();
}

void Java_engine_Surface_touchBegan(JNIEnv*, jclass, jfloat x, jfloat y)
{
    Input::get().touchDown({x, y});
}

void Java_engine_Surface_touchMoved(JNIEnv*, jclass, jfloat x, jfloat y)
{
    Input::get().touchMove({x, y});
}

void Java_engine_Surface_touchEnded(JNIEnv*, jclass, jfloat x, jfloat y)
{
    Input::get().touchUp({x, y});
}

void Java_engine_Surface_touchCancelled(JNIEnv*, jclass)
{
    Input::get().touchCancel();
}

void Java_engine_Surface_backPressed(JNIEnv*, jclass)
{
    Input::get().backKey();
}

void Java_engine_Surface_insertText(JNIEnv*, jclass, jstring text)
{
    keyboard::insertText(Java::get().utf8(text));
}

void Java_engine_Surface_deleteBackward(JNIEnv*, jclass)
{
    keyboard::deleteBackward();
}

void Java_engine_Surface_paused(JNIEnv*, jclass)
{
    // The app can be paused when no game is running; the event is then ignored.
    if (Application* game = runningGame())
        game->onBackground();
}

void Java_engine_Surface_resumed(JNIEnv*, jclass)
{
    if (Application* game = runningGame())
        game->onForeground();
}

void Java_engine_Surface_destroyed(JNIEnv*, jclass)
{
    engine::shutdown();
}
