/*
 * Draws lettering as outlines, so that it can be arched, edged, given depth and fitted to its box.
 * Each line of words is traced once at a large size, scaled to font size 1, measured and bent; the
 * fitting then finds one size for all the lines, and each is drawn in layers from the back.
 * Paragraphs go another way and let Pango wrap and show the text. Single glyphs share the tracing
 * and drawing but keep the size they are given. Text that cannot fit throws when it is painted,
 * not when it is made.
 */
#include "art/paint/Text.h"

#include "art/paint/Canvas.h"
#include "art/paint/Shapes.h"
#include "art/paint/Typesetter.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace art {
namespace {

// Cairo flattens curves to a fixed tolerance in its own units, so tracing large and scaling down
// keeps them smooth.
constexpr double kTracingSize = 200;
constexpr double kSmallestLegibleSize = 7;
constexpr double kLineGap = 0.04;
constexpr double kRimWidth = 0.04;

/// The outline of one line of text at font size 1, with the pen at (0, 0) on the baseline.
struct Line {
    // Here y points down and the baseline is 0, so what stands above it is negative.
    std::vector<std::vector<Point>> contours;
    // The extremes of left and right stand for an empty line, whose width then comes out as 0.
    // `top` and `bottom` start at the baseline, so they always include it. `advance` is how far
    // the pen moves, which differs from the width of the ink.
    double left = 1e9, right = -1e9, top = 0, bottom = 0, advance = 0;

    double width() const { return std::max(right - left, 0.0); }

    // Only widens the bounds, so a top set higher by hand survives another measuring.
    void measure()
    {
        for (const auto& contour : contours)
            for (const Point& point : contour) {
                left = std::min(left, point.x);
                right = std::max(right, point.x);
                top = std::min(top, point.y);
                bottom = std::max(bottom, point.y);
            }
    }

    void bend(double arch)
    {
        for (auto& contour : contours)
            for (Point& point : contour)
                point.y += arch * std::pow((2 * point.x - left - right) / width(), 2);
        measure();
    }
};

std::vector<std::vector<Point>> contoursOf(PangoLayout* layout)
{
    // A surface with edges would drop the glyphs that lie far outside it.
    cairo_surface_t* endless = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cairo_t* cr = cairo_create(endless);
    // Only the first line of the layout is read, so callers must split their words at line breaks
    // beforehand.
    pango_cairo_layout_line_path(cr, pango_layout_get_line_readonly(layout, 0));
    cairo_path_t* path = cairo_copy_path_flat(cr);

    std::vector<std::vector<Point>> contours;
    std::vector<Point> contour;
    // A flattened path holds only moves, lines and closings. A contour is kept when it closes, so
    // the lone move that Cairo adds after a closing is dropped by the next one or by the end.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_type_t step = path->data[i].header.type;
        if (step == CAIRO_PATH_MOVE_TO)
            contour.clear();
        if (step == CAIRO_PATH_CLOSE_PATH)
            contours.push_back(contour);
        else
            contour.push_back({path->data[i + 1].point.x / kTracingSize, path->data[i + 1].point.y / kTracingSize});
    }
    cairo_path_destroy(path);
    cairo_destroy(cr);
    cairo_surface_destroy(endless);
    return contours;
}

Line trace(const std::string& words, const char* face)
{
    const Layout layout = typeset(words, face, kTracingSize);
    Line line;
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    line.advance = logical.width / (kTracingSize * PANGO_SCALE);
    line.contours = contoursOf(layout.get());
    line.measure();
    return line;
}

double capHeight(const char* face)
{
    // The top of a capital is negative, hence the sign.
    return -trace("H", face).top;
}

/// How far the outlines reach beyond the letters.
double edgeOf(const Lettering& lettering)
{
    return lettering.outlineWidth + (lettering.rim.a > 0 ? kRimWidth : 0);
}

/// Draws a line with its pen at (x, y).
void draw(cairo_t* cr, const Line& line, const Lettering& lettering, double size, double x, double y)
{
    // Captures by reference, so the art made from it must be painted before this function returns.
    // Only the middle of the box is used, and only for the height: the inset that `stroke` makes
    // leaves the middle in place, so the letters keep their size, while moving the box down moves
    // them along.
    const Shape letters([&](cairo_t* target, const Box& box) {
        for (const auto& contour : line.contours) {
            cairo_new_sub_path(target);
            for (const Point& point : contour)
                cairo_line_to(target, x + point.x * size,
                              box.centreY() + (point.y - (line.top + line.bottom) / 2) * size);
            cairo_close_path(target);
        }
    });
    const auto raised = [&](const Paint& paint, double edge) {
        // Half of a stroke falls inside the letter, so it is twice as wide as the edge wanted, and
        // the fill closes the inside. With depth, a second copy lies lower, behind the first.
        const Art outline = letters.stroke(paint, 2 * edge * size) + letters.fill(paint);
        return lettering.depth > 0 ? outline.moved(0, -lettering.depth * size) + outline : outline;
    };

    Art art;
    if (lettering.rim.a > 0)
        art += raised(candy(lettering.rim), edgeOf(lettering));
    if (lettering.outlineWidth > 0)
        art += raised(lettering.outline, lettering.outlineWidth);
    const Art face = letters.fill(lettering.fill);
    if (lettering.depth > 0) {
        // The sides take the middle colour of the fill, darkened, so the fill needs at least one
        // stop. The copies at full and half depth look like one solid side.
        const Art side = letters.fill(lettering.fill.stops[lettering.fill.stops.size() / 2].color.darker(0.5));
        art += side.moved(0, -lettering.depth * size) + side.moved(0, -lettering.depth * size / 2);
    }
    art += lettering.depth > 0 ? face.bevel(std::max(0.6, size * 0.018)) : face;
    art.paint(cr, {x + line.left * size, y + line.top * size, line.width() * size, (line.bottom - line.top) * size});
}

std::vector<Line> traceLines(const std::string& words, const Lettering& lettering)
{
    std::vector<Line> lines;
    std::istringstream stream(words);
    for (std::string oneLine; std::getline(stream, oneLine);) {
        Line& line = lines.emplace_back(trace(oneLine, lettering.face));
        // Lines without capitals, even blank ones, get the height of capitals, so the spacing
        // stays even.
        line.top = std::min(line.top, -capHeight(lettering.face));
        line.bend(lettering.arch);
    }
    return lines;
}

[[noreturn]] void refuse(const std::string& words, const Box& box)
{
    throw std::runtime_error('"' + words + "\" does not fit its box of " + std::to_string(std::lround(box.width)) +
                             " x " + std::to_string(std::lround(box.height)));
}

/// The share of the spare width that lies to the left of a line.
double leftShare(Align align)
{
    // Counts on the values 0, 1 and 2 for left, centre and right, which `paragraph` also passes on
    // as Pango's alignment.
    return static_cast<int>(align) / 2.0;
}

} // namespace

Lettering embossed(Color color, const char* face)
{
    return {.face = face, .fill = metal(color), .outline = color.darker(0.82), .outlineWidth = 0.065, .depth = 0.05};
}

Lettering flat(Color color, const char* face)
{
    return {.face = face, .fill = color, .outlineWidth = 0};
}

Art text(std::string words, Lettering lettering)
{
    return Art([=](cairo_t* cr, const Box& box) {
        const std::vector<Line> lines = traceLines(words, lettering);
        // The gap leaves room for edges and depth. Arched lines nest into each other, so the arch
        // is taken off again.
        const double edge = edgeOf(lettering), gap = kLineGap + std::max(edge + lettering.depth, 0.12) - lettering.arch;
        // Starts one gap short because the loop adds one per line. With an edge of 0.065, a depth
        // of 0.05 and letters 0.7 high, one line comes to 0.13 + 0.05 + 0.7 = 0.88, so a box 44
        // high allows a size of 50.
        double width = 0, height = 2 * edge + lettering.depth - gap;
        for (const Line& line : lines) {
            width = std::max(width, line.width() + 2 * edge);
            height += line.bottom - line.top + gap;
        }
        // Empty or blank words have nothing to draw, and would divide by zero below.
        if (width == 0)
            return;
        const double largest = std::min(box.width / width, box.height / height);
        const double size = lettering.size > 0 ? lettering.size : largest;
        // A size asked for is never reduced: it must fit as it is.
        if (size > largest || size < kSmallestLegibleSize)
            refuse(words, box);

        double y = box.centreY() - (height / 2 - edge) * size;
        for (const Line& line : lines) {
            const double spare = box.width - (line.width() + 2 * edge) * size;
            // Taking off `left` puts the ink, not the pen, against the edge of the box.
            const double x = box.x + spare * leftShare(lettering.align) + (edge - line.left) * size;
            draw(cr, line, lettering, size, x, y - line.top * size);
            y += (line.bottom - line.top + gap) * size;
        }
    });
}

Art caption(std::string words, Paint fill)
{
    return text(std::move(words), {.fill = std::move(fill)});
}

Art title(std::string words, Color color, const char* face)
{
    return text(std::move(words), embossed(color, face));
}

Art paragraph(std::string words, double size, Color color, Align align)
{
    return Art([=](cairo_t* cr, const Box& box) {
        // Shrinks a pixel at a time to no less than 70 per cent: a size of 20 is tried down to 14.
        for (double tried = size; tried >= 0.7 * size; tried -= 1) {
            const Layout layout = typeset(words, kPlain, tried);
            pango_layout_set_width(layout.get(), static_cast<int>(box.width * PANGO_SCALE));
            pango_layout_set_alignment(layout.get(), static_cast<PangoAlignment>(align));
            int width = 0, height = 0;
            pango_layout_get_pixel_size(layout.get(), &width, &height);
            // A word too long to wrap makes the layout wider than it was told to be, so the width
            // is checked as well, with 2 pixels to spare.
            if (height > box.height || width > box.width + 2)
                continue;
            setSource(cr, color);
            cairo_move_to(cr, box.x, std::round(box.centreY() - height / 2.0));
            pango_cairo_show_layout(cr, layout.get());
            // The move above leaves a current point, to which the next outline could be joined.
            cairo_new_path(cr);
            return;
        }
        refuse(words, box);
    });
}

Glyph glyph(const std::string& character, const Lettering& lettering)
{
    Line line = trace(character, lettering.face);
    // The size is used as given, without fitting, so it must be set. The spacing is less than the
    // two edges of a glyph together, so the outlines of neighbours overlap a little.
    const double size = lettering.size, caps = capHeight(lettering.face), spacing = edgeOf(lettering) * 0.6;
    // Every glyph takes its gradient from the height of the capitals.
    line.top = -caps;
    line.bottom = 0;
    const Art art([=](cairo_t* cr, const Box& box) {
        // Centres the capitals together with their depth, then rounds to a whole pixel so that
        // glyphs in boxes of one height share a baseline.
        const double baseline = std::round(box.centreY() + (caps - lettering.depth) * size / 2);
        draw(cr, line, lettering, size, box.x + spacing * size / 2, baseline);
    });
    return {art, (line.advance + spacing) * size};
}

} // namespace art
