/*
 * Formats printf-style text and hands each line to a replaceable sink or to the standard error
 * stream, and sends reports of missing assets down the same path. One mutex guards the sink, the
 * listener and the set of assets already reported, and both callbacks run while it is held. A new
 * report enters the set first, then goes to the log, then to the listener.
 */
#include "engine/Log.h"

#include "engine/Lifetime.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

// Recursive, because reportMissing holds it while it calls logLine, which locks it again.
std::recursive_mutex logMutex;
std::function<void(const std::string&)> logSink;
std::function<void(const std::string&)> missingAssetListener;

struct ReportedAssets {
    std::set<std::string> descriptions;
};

std::string formatList(const char* pattern, std::va_list arguments)
{
    // Reading a list uses it up, so the measuring pass works on a copy.
    std::va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measured);
    va_end(measured);
    // A failed measurement is negative and gives an empty string. The terminator lands on the
    // string's own: "abc" measures 3, and 4 bytes are written.
    std::string text(std::max(length, 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

const char* nameOf(AssetKind kind)
{
    switch (kind) {
    case AssetKind::Picture: return "picture";
    case AssetKind::Frame: return "frame";
    case AssetKind::Sheet: return "sheet";
    case AssetKind::Font: return "font";
    case AssetKind::Glyph: return "glyph";
    case AssetKind::Sound: return "sound";
    case AssetKind::Particles: return "particles";
    }
    return "asset";
}

} // namespace

std::string format(const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void logLine(const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    const std::string line = formatList(pattern, arguments);
    va_end(arguments);

    const std::lock_guard lock(logMutex);
    if (logSink)
        logSink(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void setLogSink(std::function<void(const std::string&)> sink)
{
    const std::lock_guard lock(logMutex);
    logSink = std::move(sink);
}

void reportMissing(AssetKind kind, const std::string& name)
{
    const std::lock_guard lock(logMutex);
    const std::string description = format("missing %s \"%s\"", nameOf(kind), name.c_str());
    // The kind is part of the key, so one name missing as a picture and as a sound is reported
    // twice.
    if (!service<ReportedAssets>().descriptions.insert(description).second)
        return;
    logLine("%s", description.c_str());
    if (missingAssetListener)
        missingAssetListener(description);
}

void setMissingAssetListener(std::function<void(const std::string&)> listener)
{
    const std::lock_guard lock(logMutex);
    missingAssetListener = std::move(listener);
}

} // namespace engine
