#pragma once

#include "engine/Image.h"
#include "engine/TextNode.h"

#include <memory>

using PangoLayout = struct _PangoLayout;

namespace engine {

/// A text broken into lines of a system font, which can be painted at any resolution without moving a glyph. Its
/// rectangles are in points, from the top left corner of the box downwards. A label shares it with its texture.
class TextLayout {
public:
    /// A side of `box` that is 0 sets no limit.
    TextLayout(const std::string& text, const std::string& font, float fontSize, Size box, Align alignment);

    /// The room that the lines take.
    Size size() const;
    /// The part that glyphs cover, which may reach beyond `size`.
    Rect ink() const;
    /// What `paint` must cover at that resolution to hold the ink, with a clear rim of one pixel that keeps the edges
    /// smooth when the text turns or scales.
    Rect inkPixels(float pixelsPerPoint) const;

    /// White glyphs on clear ground. `pixels` is the part to paint, with points multiplied by `pixelsPerPoint`.
    Image paint(const Rect& pixels, float pixelsPerPoint) const;

private:
    std::unique_ptr<PangoLayout, void (*)(void*)> layout_;
};

/// Moves upright, unscaled text by less than a pixel, so that the pixels of its texture, whose corner lies at `corner`
/// in the node, fall on the screen's.
Transform snappedToPixels(Transform world, Vec2 corner, float pixelsPerPoint);

} // namespace engine
