#pragma once

#include "art/paint/Art.h"

#include <cairo.h>

#include <cstdint>
#include <numbers>
#include <span>

namespace art {

inline constexpr double kTurn = 2 * std::numbers::pi;

/// One premultiplied pixel, in the order of Cairo's memory on a little-endian machine.
struct Pixel {
    std::uint8_t b, g, r, a;
};

/// Pixels in memory, transparent at first. Copies share them.
class Image {
public:
    Image(int width, int height);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return surface_.get(); }
    /// Row by row from the top. After writing to them, call `touch`.
    std::span<Pixel> pixels() const;
    void touch() const { cairo_surface_mark_dirty(surface()); }

    void draw(const std::function<void(cairo_t*)>& drawing) const;
    /// The smallest box round everything that is not transparent.
    Box inkBounds() const;
    Image cropped(const Box& box) const;

private:
    std::shared_ptr<cairo_surface_t> surface_;
};

Image render(const Art& art, int width, int height);
void setSource(cairo_t* cr, const Paint& paint, const Box& box = {});
/// Close to a Gaussian blur; the edge pixels count as going on for ever.
void blur(std::vector<float>& plane, int width, double sigma);
std::vector<float> channelOf(const Image& image, std::uint8_t Pixel::*channel);

} // namespace art
