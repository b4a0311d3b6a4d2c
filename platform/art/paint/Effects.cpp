// The methods of Art that work on pixels.

#include "art/paint/Canvas.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

using Effect = std::function<void(cairo_t*, const Image&)>;

/// Paints `art` aside and hands its pixels, with `reach` of room round them, to an effect that draws them at (0, 0).
Art filtered(const Art& art, double reach, Effect effect)
{
    // The painter runs only when the Art is painted, so it holds copies of `art`, `reach` and
    // `effect`.
    return Art([=](cairo_t* cr, const Box& box) {
        cairo_matrix_t matrix;
        cairo_get_matrix(cr, &matrix);
        // Effects count in device pixels: the target's matrix moves to the image aside, which is
        // as large as the target, so both line up pixel for pixel.
        cairo_identity_matrix(cr);
        const Image aside(cairo_image_surface_get_width(cairo_get_target(cr)),
                          cairo_image_surface_get_height(cairo_get_target(cr)));
        aside.draw([&](cairo_t* other) {
            cairo_set_matrix(other, &matrix);
            art.paint(other, box);
        });
        const Box ink = aside.inkBounds();
        if (ink.width == 0)
            return;

        // A reach of 7.2 gives ceil(7.2) + 1 = 9 pixels of room on each side, cut off where the
        // canvas ends.
        const double room = std::ceil(reach) + 1;
        const double left = std::max(ink.x - room, 0.0), top = std::max(ink.y - room, 0.0);
        const double right = std::min<double>(ink.x + ink.width + room, aside.width());
        const double bottom = std::min<double>(ink.bottom() + room, aside.height());
        cairo_translate(cr, left, top);
        effect(cr, aside.cropped({left, top, right - left, bottom - top}));
    });
}

void show(cairo_t* cr, const Image& image)
{
    // Some effects have just written to the pixels directly, so the surface is touched before
    // cairo reads it.
    image.touch();
    cairo_set_source_surface(cr, image.surface(), 0, 0);
    cairo_paint(cr);
}

std::vector<float> softAlpha(const Image& image, double sigma)
{
    std::vector<float> alpha = channelOf(image, &Pixel::a);
    blur(alpha, image.width(), sigma);
    return alpha;
}

/// A blurred silhouette behind the art.
Art backed(const Art& art, Color color, double radius, double strength, double drop)
{
    return filtered(art, radius * 1.2 + drop, [=](cairo_t* cr, const Image& image) {
        const Image mask(image.width(), image.height());
        // Strength above 1 hardens the silhouette: at 1.7 an alpha of 100 becomes 170, and from
        // about 150 up it is opaque.
        std::ranges::transform(softAlpha(image, radius / 2), mask.pixels().begin(), [=](float alpha) {
            return Pixel{.a = static_cast<std::uint8_t>(std::clamp(alpha * strength, 0.0, 255.0))};
        });
        mask.touch();
        setSource(cr, color);
        // A whole number of pixels keeps the mask on the grid, so it is not resampled.
        cairo_mask_surface(cr, mask.surface(), 0, std::round(drop));
        show(cr, image);
    });
}

// Channels are premultiplied, so `pixel.a - channel` is the way left to white: 100 at alpha 200
// and amount 0.5 becomes 150. Darkening scales the channel instead, blue most and red least, which
// leaves shadows warm.
void light(Pixel& pixel, float amount)
{
    const auto lit = [&](std::uint8_t channel, float shade) {
        const float change = amount > 0 ? (pixel.a - channel) * amount : channel * amount * shade;
        return static_cast<std::uint8_t>(channel + change);
    };
    pixel = {lit(pixel.b, 0.85f), lit(pixel.g, 0.8f), lit(pixel.r, 0.6f), pixel.a};
}

} // namespace

Art Art::glow(Color color, double radius) const
{
    return backed(*this, color, radius, 1.7, 0);
}

Art Art::shadow(double radius, double opacity) const
{
    return backed(*this, kBlack.alpha(opacity), radius, 1, radius * 0.6);
}

Art Art::outlined(Color color, double width) const
{
    return filtered(*this, width, [=](cairo_t* cr, const Image& image) {
        constexpr int kStamps = 12;
        setSource(cr, color);
        // Stamps the silhouette at even steps round a circle of radius `width`; the art then
        // covers the middle.
        for (int i = 0; i < kStamps; ++i)
            cairo_mask_surface(cr, image.surface(), width * std::cos(i * kTurn / kStamps),
                               width * std::sin(i * kTurn / kStamps));
        show(cr, image);
    });
}

Art Art::bevel(double radius) const
{
    return filtered(*this, radius * 2, [=](cairo_t* cr, const Image& image) {
        const std::vector<float> relief = softAlpha(image, radius * 0.6);
        const std::span<Pixel> pixels = image.pixels();
        const std::size_t width = image.width();
        // A wider blur flattens the relief, so the factor grows with the radius to keep the
        // bevel's strength.
        const float steepness = static_cast<float>(radius * 0.9 / 255);
        // The first and last rows are left out because each pixel reads the rows above and below
        // it.
        for (std::size_t i = width; i + width < pixels.size(); ++i) {
            if (pixels[i].a == 0)
                continue;
            // Positive where alpha rises downwards or to the right, so upper and left edges catch
            // the light.
            const float slope = 0.45f * (relief[i + 1] - relief[i - 1]) + relief[i + width] - relief[i - width];
            light(pixels[i], std::clamp(slope * steepness, -0.6f, 0.9f));
        }
        show(cr, image);
    });
}

Art Art::blurred(double radius) const
{
    return filtered(*this, radius * 1.2, [=](cairo_t* cr, const Image& image) {
        const std::span<Pixel> pixels = image.pixels();
        // Alpha is blurred along with the premultiplied colours, so that they still match at soft
        // edges.
        for (auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
            std::vector<float> plane = channelOf(image, channel);
            blur(plane, image.width(), radius / 2);
            for (std::size_t i = 0; i < plane.size(); ++i)
                pixels[i].*channel = static_cast<std::uint8_t>(std::clamp(plane[i] + 0.5f, 0.0f, 255.0f));
        }
        show(cr, image);
    });
}

Art Art::grey() const
{
    return filtered(*this, 0, [](cairo_t* cr, const Image& image) {
        // The weights add up to 256, so the shift divides them out: white stays 255, and grey
        // never exceeds alpha.
        for (Pixel& pixel : image.pixels())
            pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
        show(cr, image);
    });
}

} // namespace art
