/*
 * Answers the time from the system's clock or a replacement, with one mutex guarding the exchange
 * between threads.
 */
#include "engine/Clock.h"

#include <mutex>

namespace engine {
namespace {

std::mutex clockMutex;
std::function<TimePoint()> replacement;

} // namespace

TimePoint now()
{
    const std::lock_guard lock(clockMutex);
    // The replacement runs under the lock, so it must not call now() or setClock() itself.
    return replacement ? replacement() : std::chrono::system_clock::now();
}

std::int64_t unixSeconds()
{
    return std::chrono::floor<std::chrono::seconds>(now().time_since_epoch()).count();
}

std::int64_t unixMilliseconds()
{
    return std::chrono::floor<std::chrono::milliseconds>(now().time_since_epoch()).count();
}

void setClock(std::function<TimePoint()> clock)
{
    const std::lock_guard lock(clockMutex);
    replacement = std::move(clock);
}

} // namespace engine
