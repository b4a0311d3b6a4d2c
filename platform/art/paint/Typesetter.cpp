#include "art/paint/Typesetter.h"

#include <stdexcept>

namespace art {
namespace {

PangoContext* sharedContext()
{
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, FALSE);
        return made;
    }();
    return context;
}

} // namespace

Layout typeset(const std::string& words, const char* face, double size)
{
    const std::unique_ptr<PangoFontDescription, void (*)(PangoFontDescription*)> font(
        pango_font_description_from_string(face), pango_font_description_free);
    const char* family = pango_font_description_get_family(font.get());
    if (!family || !pango_font_map_get_family(pango_cairo_font_map_get_default(), family))
        throw std::runtime_error(std::string("unknown font family \"") + face + '"');
    pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);

    Layout layout(pango_layout_new(sharedContext()), g_object_unref);
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), words.c_str(), -1);
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
        throw std::runtime_error("no font has every character of \"" + words + '"');
    return layout;
}

} // namespace art
