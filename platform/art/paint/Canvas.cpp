/*
 * Connects recipes with pixels. `render` makes an `Image` and lets an `Art` paint on it through
 * `Image::draw`, which hands out a Cairo context and turns its errors into exceptions; `setSource`
 * translates a `Paint` into a colour or gradient for that context. For effects on pixels,
 * `channelOf` copies one channel into a plane of floats, which `blur` changes in place. A plane is
 * stored row by row, and its height follows from its size and width, so the width passed along
 * must be the right one.
 */
#include "art/paint/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace art {
namespace {

/// One box blur down the columns, with a fractional radius. Working on whole rows lets the compiler vectorise it.
void blurColumns(std::vector<float>& plane, int width, double radius)
{
    const int height = static_cast<int>(plane.size()) / width;
    const int whole = static_cast<int>(radius);
    // At radius 1.25, three rows count fully and the two beyond them by 0.25: together 3.5, which
    // is 2 * 1.25 + 1.
    const float fringe = static_cast<float>(radius - whole), scale = static_cast<float>(1 / (2 * radius + 1));
    // Rows outside the plane repeat the nearest edge row.
    const auto rowAt = [&](int y) { return plane.data() + std::clamp(y, 0, height - 1) * width; };

    std::vector<float> sum(width), result(plane.size());
    for (int y = -whole; y <= whole; ++y)
        std::transform(sum.begin(), sum.end(), rowAt(y), sum.begin(), std::plus{});
    for (int y = 0; y < height; ++y) {
        const float *before = rowAt(y - whole - 1), *first = rowAt(y - whole), *after = rowAt(y + whole + 1);
        for (int x = 0; x < width; ++x) {
            result[y * width + x] = (sum[x] + fringe * (before[x] + after[x])) * scale;
            // `sum` holds the full rows round y. Moving the window by one row adds one and drops
            // one, so the cost does not grow with the radius.
            sum[x] += after[x] - first[x];
        }
    }
    plane.swap(result);
}

void transpose(std::vector<float>& plane, int width)
{
    const int height = static_cast<int>(plane.size()) / width;
    std::vector<float> result(plane.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            result[x * height + y] = plane[y * width + x];
    plane.swap(result);
}

cairo_pattern_t* gradientOver(const Box& box, Paint::Flow flow)
{
    if (flow == Paint::Flow::Down)
        return cairo_pattern_create_linear(0, box.y, 0, box.bottom());
    if (flow == Paint::Flow::Across)
        return cairo_pattern_create_linear(box.x, 0, box.x + box.width, 0);

    cairo_pattern_t* pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, 100);
    cairo_matrix_t toCircle;
    // The matrix leads from the drawing to a circle of radius 100. In a box 50 wide the scale is
    // 4, so the edge, 25 from the centre, lands on 100. A box that is not square gets an ellipse.
    // The minimum of 0.1 prevents a division by 0.
    cairo_matrix_init_scale(&toCircle, 200 / std::max(box.width, 0.1), 200 / std::max(box.height, 0.1));
    cairo_matrix_translate(&toCircle, -box.centreX(), -box.centreY());
    cairo_pattern_set_matrix(pattern, &toCircle);
    return pattern;
}

} // namespace

Image::Image(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy)
{}

std::span<Pixel> Image::pixels() const
{
    // Finishes pending drawing before the memory is read. Rows of ARGB32 have no padding, as a
    // pixel is 4 bytes, so one span of width times height covers them all.
    cairo_surface_flush(surface());
    return {reinterpret_cast<Pixel*>(cairo_image_surface_get_data(surface())),
            static_cast<std::size_t>(width() * height())};
}

void Image::draw(const std::function<void(cairo_t*)>& drawing) const
{
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface()), cairo_destroy);
    cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
    drawing(cr.get());
    // A Cairo context keeps its first error and ignores later calls, so one check at the end is
    // enough. It also catches a surface that could not be made.
    if (const cairo_status_t status = cairo_status(cr.get()))
        throw std::runtime_error(std::string("cannot be drawn: ") + cairo_status_to_string(status));
}

Box Image::inkBounds() const
{
    const int columns = width(), rows = height();
    const Pixel* line = pixels().data();
    // `right` and `bottom` lie one past the last ink: columns 3 to 7 give 3 and 8, a width of 5.
    // The starting values are reversed so that the first inked row replaces them.
    int left = columns, right = 0, top = rows, bottom = 0;
    for (int y = 0; y < rows; ++y, line += columns) {
        int first = 0, last = columns;
        while (first < columns && line[first].a == 0)
            ++first;
        if (first == columns)
            continue;
        // Needs no limit, for a row that gets here has at least one inked pixel.
        while (line[last - 1].a == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y + 1;
    }
    // No inked row leaves `right` at 0, and the result is an empty box.
    return right == 0 ? Box{} : Box{1.0 * left, 1.0 * top, 1.0 * (right - left), 1.0 * (bottom - top)};
}

Image Image::cropped(const Box& box) const
{
    Image piece(static_cast<int>(box.width), static_cast<int>(box.height));
    piece.draw([&](cairo_t* cr) {
        // Whatever part of the box lies outside the image stays transparent.
        cairo_set_source_surface(cr, surface(), -box.x, -box.y);
        cairo_paint(cr);
    });
    return piece;
}

Image render(const Art& art, int width, int height)
{
    Image image(width, height);
    image.draw([&](cairo_t* cr) { art.paint(cr, {0, 0, 1.0 * width, 1.0 * height}); });
    return image;
}

void setSource(cairo_t* cr, const Paint& paint, const Box& box)
{
    if (paint.stops.size() == 1) {
        const Color& color = paint.stops[0].color;
        cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
        return;
    }
    cairo_pattern_t* pattern = gradientOver(box, paint.flow);
    for (const auto& [offset, color] : paint.stops)
        cairo_pattern_add_color_stop_rgba(pattern, offset, color.r, color.g, color.b, color.a);
    cairo_set_source(cr, pattern);
    // The context holds its own reference, so this gives up only the one made here.
    cairo_pattern_destroy(pattern);
}

void blur(std::vector<float>& plane, int width, double sigma)
{
    // Chosen so that two box blurs have the variance of the Gaussian. For sigma 2 the radius is 2:
    // each window of 5 has variance 2, and both together 4. Sigma 0 gives radius 0 and changes
    // nothing.
    const double radius = std::sqrt(1.5 * sigma * sigma + 0.25) - 0.5;
    // Each round blurs down the columns twice and then swaps rows and columns. The second round
    // thus blurs the other direction and turns the plane upright again.
    for (int columns : {width, static_cast<int>(plane.size()) / width}) {
        blurColumns(plane, columns, radius);
        blurColumns(plane, columns, radius);
        transpose(plane, columns);
    }
}

std::vector<float> channelOf(const Image& image, std::uint8_t Pixel::*channel)
{
    const std::span<Pixel> pixels = image.pixels();
    std::vector<float> plane(pixels.size());
    std::ranges::transform(pixels, plane.begin(), [=](const Pixel& pixel) { return pixel.*channel; });
    return plane;
}

} // namespace art
