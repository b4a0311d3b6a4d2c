#pragma once

#include "engine/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory: top row first, with premultiplied alpha.
struct Image {
    /// Reads any common format, which it tells by content. Empty for anything else.
    static std::optional<Image> decode(std::string_view bytes);
    /// A thread that decoded pictures calls this before it ends: the decoder keeps its error text per thread and
    /// frees it by itself only for threads that it started.
    static void releaseThreadState();

    Size size() const { return {width, height}; }
    /// Counted from the top left corner.
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool savePng(const std::string& path) const;

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

} // namespace engine
