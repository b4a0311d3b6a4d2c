#pragma once

#include "art/paint/Canvas.h"

namespace art {

/// Many pictures packed into one texture, in rows from the tallest to the shortest. Each is surrounded by copies of
/// its own edge pixels, so that a scaled sprite never picks up a neighbour.
struct Atlas {
    struct Corner {
        int x, y;
    };

    Image texture;
    /// The top-left corner of each picture, in the order given.
    std::vector<Corner> corners;
};

Atlas packAtlas(const std::vector<Image>& pictures);

} // namespace art
