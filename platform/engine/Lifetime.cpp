#include "engine/Lifetime.h"

#include "engine/Director.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex hooksMutex;

/// Never destroyed: a process may end without shutting the engine down.
std::vector<std::function<void()>>& hooks()
{
    static auto* list = new std::vector<std::function<void()>>;
    return *list;
}

std::function<void()> takeNewestHook()
{
    const std::lock_guard lock(hooksMutex);
    if (hooks().empty())
        return nullptr;
    auto hook = std::move(hooks().back());
    hooks().pop_back();
    return hook;
}

} // namespace

void onShutdown(std::function<void()> hook)
{
    const std::lock_guard lock(hooksMutex);
    hooks().push_back(std::move(hook));
}

void shutdown()
{
    Director::get().clearStage();
    drainAutoreleasePool();
    // A destructor may wake a service that has already gone; its new hook is then simply the next to run.
    while (auto hook = takeNewestHook()) {
        hook();
        hook = nullptr;
        drainAutoreleasePool();
    }
}

} // namespace engine
