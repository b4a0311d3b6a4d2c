/*
 * Lays out text with Pango and paints it with Cairo into an image for a texture. The constructor
 * fixes font, box and text once; measuring and painting then only read that layout, so a text can
 * be painted again at another resolution with the same line breaks. To paint, a caller takes the
 * pixel rectangle that holds the ink at the wanted resolution and passes it on with the same
 * scale. When the text is placed on screen, a separate step can shift it onto whole pixels.
 */
#include "engine/TextLayout.h"

#include "engine/Log.h"
#include "engine/Utf8.h"

#include <pango/pangocairo.h>

#include <cmath>

namespace engine {
namespace {

constexpr const char* kFallbackFamilies = "Liberation Sans,sans-serif";

/// Without hinting, a text measures the same at every resolution. The context is kept for the whole process, as
/// finding the fonts again would slow every start of the engine.
PangoContext* context()
{
    static PangoContext* const instance = [] {
        PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        // Rounded positions would shift the glyphs against each other when the text is painted at
        // a larger scale.
        pango_context_set_round_glyph_positions(context, false);
        return context;
    }();
    return instance;
}

// The part of the name before the first hyphen is the family, and the whole name decides the
// weight: "Some-Bold" asks for "Some,Liberation Sans,sans-serif" in bold. A name without a hyphen
// is used whole.
void setFont(PangoLayout* layout, const std::string& font, float fontSize)
{
    const bool bold = font.find("Bold") != font.npos || font.find("Black") != font.npos;
    const std::string families = font.substr(0, font.find('-')) + "," + kFallbackFamilies;

    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, families.c_str());
    pango_font_description_set_weight(description, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size does not depend on the screen's dots per inch. Pango counts in units of
    // 1/1024, so 20 becomes 20480; sizes below 1 are raised to 1.
    pango_font_description_set_absolute_size(description, std::max(fontSize, 1.0f) * PANGO_SCALE);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
}

void setBox(PangoLayout* layout, Size box)
{
    // Pango wraps and shortens only against a width, so without one the height is not used either.
    if (box.width <= 0)
        return;
    pango_layout_set_width(layout, pango_units_from_double(box.width));
    // Breaks between words, and inside a word only when it is too long for a line.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    if (box.height <= 0)
        return;
    // Text that does not fit the height ends in an ellipsis.
    pango_layout_set_height(layout, pango_units_from_double(box.height));
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
}

PangoAlignment toPango(Align alignment)
{
    switch (alignment) {
    case Align::Left: return PANGO_ALIGN_LEFT;
    case Align::Center: return PANGO_ALIGN_CENTER;
    case Align::Right: return PANGO_ALIGN_RIGHT;
    }
    return PANGO_ALIGN_LEFT;
}

/// Only East Asian fonts have the full-width exclamation mark, and a computer may have none of them.
std::string withPlainExclamations(std::string text)
{
    constexpr std::string_view kFullWidth = "！";
    // The search goes on from the replaced place, so marks in a row are all found. Each shrinks
    // from three bytes to one.
    for (auto at = text.find(kFullWidth); at != std::string::npos; at = text.find(kFullWidth, at))
        text.replace(at, kFullWidth.size(), 1, '!');
    return text;
}

/// The first character that no font of this computer has, which would show as a box; 0 when there is none.
char32_t firstUnknownCharacter(PangoLayout* layout)
{
    if (pango_layout_get_unknown_glyphs_count(layout) == 0)
        return 0;
    char32_t unknown = 0;
    PangoLayoutIter* runs = pango_layout_get_iter(layout);
    do {
        // Pango gives a null run at the end of each line, which is not the end of the text.
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs);
        for (int i = 0; run && unknown == 0 && i < run->glyphs->num_glyphs; ++i) {
            // For a character without a glyph, Pango stores its code point together with a flag:
            // 0x10004E2D stands for U+4E2D. Clearing the flag gives the character back.
            if (const PangoGlyph glyph = run->glyphs->glyphs[i].glyph; glyph & PANGO_GLYPH_UNKNOWN_FLAG)
                unknown = glyph & ~PANGO_GLYPH_UNKNOWN_FLAG;
        }
    } while (unknown == 0 && pango_layout_iter_next_run(runs));
    pango_layout_iter_free(runs);
    return unknown;
}

} // namespace

TextLayout::TextLayout(const std::string& text, const std::string& font, float fontSize, Size box, Align alignment)
    : layout_(pango_layout_new(context()), g_object_unref)
{
    setFont(layout_.get(), font, fontSize);
    setBox(layout_.get(), box);
    // Otherwise Pango would take the direction from the text and swap left and right alignment for
    // right-to-left scripts.
    pango_layout_set_auto_dir(layout_.get(), false);
    pango_layout_set_alignment(layout_.get(), toPango(alignment));
    // Pango needs valid UTF-8, hence the repair first. The text must be set before the check for
    // unknown glyphs, which reports only the first one found.
    pango_layout_set_text(layout_.get(), withPlainExclamations(utf8::repaired(text)).c_str(), -1);
    if (const char32_t unknown = firstUnknownCharacter(layout_.get()))
        reportMissing(AssetKind::Glyph, format("U+%04X of %s", static_cast<unsigned>(unknown), font.c_str()));
}

Size TextLayout::size() const
{
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout_.get(), &width, &height);
    return {width, height};
}

Rect TextLayout::ink() const
{
    PangoRectangle ink;
    // Pango rounds the ink outwards to whole points, so nothing is cut off.
    pango_layout_get_pixel_extents(layout_.get(), &ink, nullptr);
    return {ink.x, ink.y, ink.width, ink.height};
}

Rect TextLayout::inkPixels(float pixelsPerPoint) const
{
    const Rect points = ink();
    // Of the 3 added to the size, one makes up for the corner's shift by 1, one for its rounding
    // down and one is the rim on the far side. Ink from 1 with width 5 at scale 1.5 covers pixels
    // 1.5 to 9; the result starts at 0 and is 11 wide.
    return {std::floor(points.x * pixelsPerPoint) - 1, std::floor(points.y * pixelsPerPoint) - 1,
            std::ceil(points.width * pixelsPerPoint) + 3, std::ceil(points.height * pixelsPerPoint) + 3};
}

Image TextLayout::paint(const Rect& pixels, float pixelsPerPoint) const
{
    Image image{.width = static_cast<int>(pixels.width), .height = static_cast<int>(pixels.height)};
    // Starts as zeros, which is the clear ground. Cairo draws straight into this memory, so it
    // must outlive the surface.
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(image.width) * image.height);

    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4);
    cairo_t* cairo = cairo_create(surface);
    // Set before the scale, so that the offset counts in pixels and not in points.
    cairo_translate(cairo, -pixels.x, -pixels.y);
    cairo_scale(cairo, pixelsPerPoint, pixelsPerPoint);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    pango_cairo_show_layout(cairo, layout_.get());
    cairo_destroy(cairo);
    // Cairo may hold back drawing until the surface is finished, so the pixels are read only after
    // this.
    cairo_surface_destroy(surface);

    image.pixels.reserve(argb.size());
    // Cairo keeps alpha in the top byte and colours already multiplied by it: half-covered white
    // is 0x80808080 and gives four times 128.
    for (const std::uint32_t pixel : argb)
        image.pixels.emplace_back(pixel >> 16 & 0xff, pixel >> 8 & 0xff, pixel & 0xff, pixel >> 24);
    return image;
}

Transform snappedToPixels(Transform world, Vec2 corner, float pixelsPerPoint)
{
    // Turned or scaled text is returned unchanged, as no shift could line up all its pixels.
    if (world.xAxis == Vec2(1, 0) && world.yAxis == Vec2(0, 1)) {
        const Vec2 pixel = world.apply(corner) * pixelsPerPoint;
        // At 2 pixels per point, a corner at 10.3 lies on pixel 20.6; it moves to 21, which adds
        // 0.2 points to the origin.
        world.origin += (Vec2(std::round(pixel.x), std::round(pixel.y)) - pixel) / pixelsPerPoint;
    }
    return world;
}

} // namespace engine
