/*
 * Packs pictures into rows on one texture. The width is chosen first from the total area, then the
 * pictures are placed from the tallest down, and only when the final size is known is the texture
 * made and drawn. Corners are stored by the picture's original index, so callers can match them to
 * their own list.
 */
#include "art/output/Atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace art {
namespace {

constexpr int kBleed = 2;
constexpr int kLargestTexture = 4096;

int roughlySquareWidth(const std::vector<Image>& pictures)
{
    int widest = 1;
    double area = 0;
    for (const Image& picture : pictures) {
        widest = std::max(widest, picture.width() + 2 * kBleed);
        // Summed as a double, since many large pictures could exceed an int.
        area += (picture.width() + 2 * kBleed) * (picture.height() + 2 * kBleed);
    }
    // The 15 percent allow for gaps at the row ends. A hundred pictures of 60 x 60 take 64 x 64
    // each, so the width is about 736, which holds 11 to a row. The widest picture always fits.
    return std::max(widest, std::min(static_cast<int>(std::sqrt(area) * 1.15), kLargestTexture));
}

void stamp(cairo_t* cr, const Image& picture, Atlas::Corner corner)
{
    cairo_set_source_surface(cr, picture.surface(), corner.x, corner.y);
    // Padding repeats the edge pixels outside the picture, and the rectangle reaches kBleed beyond
    // it on each side to catch them.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, corner.x - kBleed, corner.y - kBleed, picture.width() + 2 * kBleed,
                    picture.height() + 2 * kBleed);
    cairo_fill(cr);
}

} // namespace

Atlas packAtlas(const std::vector<Image>& pictures)
{
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // Being stable, the sort keeps equal heights in the order given, so the same input gives the
    // same layout.
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return pictures[i].height(); });

    const int limit = roughlySquareWidth(pictures);
    std::vector<Atlas::Corner> corners(pictures.size());
    int x = 0, y = 0, width = 1, height = 1;
    for (std::size_t i : order) {
        if (x + pictures[i].width() + 2 * kBleed > limit) {
            x = 0;
            y = height;
        }
        corners[i] = {x + kBleed, y + kBleed};
        x += pictures[i].width() + 2 * kBleed;
        width = std::max(width, x);
        height = std::max(height, y + pictures[i].height() + 2 * kBleed);
    }
    if (std::max(width, height) > kLargestTexture)
        throw std::runtime_error("does not fit one texture");

    const Image texture(width, height);
    texture.draw([&](cairo_t* cr) {
        for (std::size_t i : order)
            stamp(cr, pictures[i], corners[i]);
    });
    return {texture, corners};
}

} // namespace art
