#pragma once

#include <functional>
#include <string>

namespace engine {

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// Writes one line to the log. Any thread may.
[[gnu::format(printf, 1, 2)]] void logLine(const char* pattern, ...);

/// Sends the log somewhere other than the standard error stream; null restores that. Survives `shutdown`.
void setLogSink(std::function<void(const std::string& line)> sink);

enum class AssetKind { Picture, Frame, Sheet, Font, Glyph, Sound, Particles };

/// Notes that an asset is missing or damaged, after which the caller carries on without it. Each asset is logged once.
void reportMissing(AssetKind kind, const std::string& name);

/// Has each such asset described to `listener` too, as in `missing picture "ui/a.png"`. Survives `shutdown`.
void setMissingAssetListener(std::function<void(const std::string& description)> listener);

} // namespace engine
