#pragma once

#include <functional>

namespace engine {

/// Has `hook` run once, at the next `shutdown`. Hooks run newest first.
void onShutdown(std::function<void()> hook);

/// Takes the scenes off the stage, runs the hooks and empties the autorelease pool. The engine is then as it was when
/// the process began, and starts again by being used. Never call it from inside a frame: `Director::end` is for that.
void shutdown();

/// The one T of this run of the engine, made on first use and destroyed by `shutdown`.
template <class T>
T& service()
{
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        onShutdown([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace engine
