/*
 * Turns an emoji into an Art that fits any box without distortion. On painting, the character is
 * set once at the font's own bitmap size, cropped to its ink and kept in a cache; the bitmap is
 * then drawn straight into the box, or enlarged and sharpened first if the box is clearly bigger.
 */
#include "art/paint/Canvas.h"
#include "art/paint/Text.h"
#include "art/paint/Typesetter.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace art {
namespace {

/// The one size at which the font holds its bitmaps.
constexpr double kNativeSize = 109;
constexpr int kCell = 160;

const Image& bitmapOf(const std::string& character)
{
    // Inserting into a std::map leaves its elements in place, so references handed out earlier
    // stay valid.
    static std::map<std::string, Image> bitmaps;
    if (const auto known = bitmaps.find(character); known != bitmaps.end())
        return known->second;

    // Without the selector, Pango shows characters such as the sun or the crossed swords as plain text.
    const bool bare = g_utf8_strlen(character.c_str(), -1) == 1;
    const Layout layout = typeset(bare ? character + "\uFE0F" : character, "Noto Color Emoji,", kNativeSize);
    int width = 0;
    pango_layout_get_pixel_size(layout.get(), &width, nullptr);
    const Image cell(kCell, kCell);
    cell.draw([&](cairo_t* cr) { pango_cairo_show_layout(cr, layout.get()); });
    const Box ink = cell.inkBounds();
    // Wider than the cell means several characters, narrower than the native size a plain text
    // glyph. The error appears on painting, not in emoji().
    if (width > kCell || width < kNativeSize || ink.width == 0)
        throw std::runtime_error('"' + character + "\" is not one emoji");
    return bitmaps.emplace(character, cell.cropped(ink.inset(-1, -1))).first->second;
}

void drawScaled(cairo_t* cr, const Image& image, const Box& box)
{
    cairo_translate(cr, box.x, box.y);
    cairo_scale(cr, box.width / image.width(), box.height / image.height());
    cairo_set_source_surface(cr, image.surface(), 0, 0);
    cairo_paint(cr);
}

/// Enlarges a bitmap and gives its edges back the crispness that this costs.
Image enlarged(const Image& bitmap, double factor)
{
    const Image large(static_cast<int>(bitmap.width() * factor), static_cast<int>(bitmap.height() * factor));
    large.draw([&](cairo_t* cr) { drawScaled(cr, bitmap, {0, 0, 1.0 * large.width(), 1.0 * large.height()}); });
    const std::span<Pixel> pixels = large.pixels();
    // Grows with the enlargement and stops at 1.8, from a factor of 2.4 on.
    const float sharpening = static_cast<float>(std::min(factor - 0.6, 1.8));
    // Alpha has to come first: its finished value is the limit for the premultiplied colours.
    for (auto channel : {&Pixel::a, &Pixel::r, &Pixel::g, &Pixel::b}) {
        std::vector<float> smooth = channelOf(large, channel);
        blur(smooth, large.width(), (factor - 1) * 0.5);
        std::vector<float> soft = smooth;
        blur(soft, large.width(), factor * 0.55);
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const float limit = channel == &Pixel::a ? 255 : pixels[i].a;
            // Pushes each value away from its blurred surroundings: at factor 2, a 200 among 180
            // becomes 200 + 1.4 * 20 = 228.
            const float sharp = smooth[i] + sharpening * (smooth[i] - soft[i]);
            pixels[i].*channel = static_cast<std::uint8_t>(std::clamp(sharp + 0.5f, 0.0f, limit));
        }
    }
    large.touch();
    return large;
}

} // namespace

Art emoji(std::string character)
{
    return Art([=](cairo_t* cr, const Box& box) {
        const Image& bitmap = bitmapOf(character);
        // The smaller ratio fits both ways; the spare room is split evenly.
        const double factor = std::min(box.width / bitmap.width(), box.height / bitmap.height());
        const Box fitted =
            box.inset((box.width - bitmap.width() * factor) / 2, (box.height - bitmap.height() * factor) / 2);
        drawScaled(cr, factor > 1.1 ? enlarged(bitmap, factor) : bitmap, fitted);
    });
}

} // namespace art
