#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

using TimePoint = std::chrono::system_clock::time_point;

/// The time of day. Any thread may ask. Animation does not look at it: that advances by one fixed step a frame.
TimePoint now();
std::int64_t unixSeconds();
std::int64_t unixMilliseconds();

/// Replaces the system's clock; null restores it. Survives `shutdown`.
void setClock(std::function<TimePoint()> clock);

} // namespace engine
