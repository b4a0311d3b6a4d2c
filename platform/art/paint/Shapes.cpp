/*
 * Turns outlines into art. A shape holds a function that adds its path for a given box; filling or
 * stroking wraps that function in a painter, which traces the path, sets the paint and lets Cairo
 * draw and clear the path. The simple outlines come first, and the lights and the scattered or
 * circling copies are put together from them. Since each drawing uses up its path, every tracer
 * must begin a sub-path of its own and leave nothing drawn.
 */
#include "art/paint/Shapes.h"

#include "art/Dice.h"
#include "art/paint/Canvas.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

void traceLine(cairo_t* cr, const Box& box, const std::vector<Point>& points)
{
    // With no current point, the first `cairo_line_to` only moves the pen, so nothing joins these
    // points to an earlier path.
    cairo_new_sub_path(cr);
    for (const Point& point : points)
        cairo_line_to(cr, box.x + point.x * box.width, box.bottom() - point.y * box.height);
}

void traceSector(cairo_t* cr, const Box& box, double from, double to)
{
    cairo_move_to(cr, box.centreX(), box.centreY());
    // Cairo measures angles from the right, clockwise on a y axis that points down. Taking off 90
    // degrees puts 0 at the top, so 0 to 90 is the upper right quarter.
    cairo_arc(cr, box.centreX(), box.centreY(), box.side() / 2, (from - 90) / 360 * kTurn, (to - 90) / 360 * kTurn);
    cairo_close_path(cr);
}

} // namespace

Shape::Shape(Art::Painter trace) : trace_(std::move(trace)) {}

Art Shape::fill(const Paint& paint) const
{
    // The tracer is copied into the painter. Capturing the member through `this` would leave it
    // dangling, since shapes are mostly temporaries, as in `rectangle().fill(paint)`.
    return Art([=, trace = trace_](cairo_t* cr, const Box& box) {
        trace(cr, box);
        setSource(cr, paint, box);
        cairo_fill(cr);
    });
}

Art Shape::stroke(const Paint& paint, double width) const
{
    return Art([=, trace = trace_](cairo_t* cr, const Box& box) {
        // Cairo centres a line on its path, so the outline moves in by half the width. The paint
        // still takes the whole box, which makes its gradient match that of a fill.
        trace(cr, box.inset(width / 2, width / 2));
        setSource(cr, paint, box);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    });
}

Shape rectangle()
{
    return Shape([](cairo_t* cr, const Box& box) { cairo_rectangle(cr, box.x, box.y, box.width, box.height); });
}

Shape rounded(double radius)
{
    return Shape([=](cairo_t* cr, const Box& box) {
        // A radius beyond half the short side is cut to that: `kPill` in a box of 100 x 40 gives
        // 20. Cairo joins the four arcs with the straight sides.
        const double r = std::max(0.0, std::min(radius, box.side() / 2));
        const Box centres = box.inset(r, r);
        cairo_new_sub_path(cr);
        cairo_arc(cr, centres.x + centres.width, centres.bottom(), r, 0, kTurn / 4);
        cairo_arc(cr, centres.x, centres.bottom(), r, kTurn / 4, kTurn / 2);
        cairo_arc(cr, centres.x, centres.y, r, kTurn / 2, kTurn * 3 / 4);
        cairo_arc(cr, centres.x + centres.width, centres.y, r, kTurn * 3 / 4, kTurn);
        cairo_close_path(cr);
    });
}

Shape ellipse()
{
    return Shape([](cairo_t* cr, const Box& box) {
        // Scaling by zero would put the Cairo context into an error state, and everything drawn
        // after it would be lost.
        if (box.side() <= 0)
            return;
        cairo_save(cr);
        cairo_translate(cr, box.centreX(), box.centreY());
        cairo_scale(cr, box.width / 2, box.height / 2);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, kTurn);
        // Restoring drops the scale but keeps the path, so a later stroke has the same width all
        // round.
        cairo_restore(cr);
    });
}

Shape circle()
{
    return Shape([](cairo_t* cr, const Box& box) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, box.centreX(), box.centreY(), box.side() / 2, 0, kTurn);
    });
}

Shape star(int points, double waist)
{
    return Shape([=](cairo_t* cr, const Box& box) {
        cairo_new_sub_path(cr);
        for (int i = 0; i < 2 * points; ++i) {
            // Even corners are tips and odd ones lie at the waist, clockwise from a tip at the
            // top.
            const double radius = box.side() / 2 * (i % 2 ? waist : 1), angle = i * kTurn / (2 * points);
            cairo_line_to(cr, box.centreX() + radius * std::sin(angle), box.centreY() - radius * std::cos(angle));
        }
        cairo_close_path(cr);
    });
}

Shape polygon(std::vector<Point> corners)
{
    return Shape([=](cairo_t* cr, const Box& box) {
        traceLine(cr, box, corners);
        cairo_close_path(cr);
    });
}

Shape polyline(std::vector<Point> points)
{
    return Shape([=](cairo_t* cr, const Box& box) { traceLine(cr, box, points); });
}

Shape sector(double from, double to)
{
    return Shape([=](cairo_t* cr, const Box& box) { traceSector(cr, box, from, to); });
}

Art fill(const Paint& paint)
{
    return rectangle().fill(paint);
}

Art halo(Color color)
{
    return fill(radial({color, color.alpha(0.72), color.alpha(0.34), color.alpha(0.1), color.alpha(0)}));
}

Art rays(Color color, int count)
{
    const Shape beams([=](cairo_t* cr, const Box& box) {
        const double step = 360.0 / count;
        // Each beam takes 0.44 of its step, centred on it. For 16 beams that is 9.9 of 22.5
        // degrees, with the first pointing straight up.
        for (int i = 0; i < count; ++i)
            traceSector(cr, box, (i - 0.22) * step, (i + 0.22) * step);
    });
    return beams.fill(radial({color, color.alpha(0.7), color.alpha(0.3), color.alpha(0)})).square();
}

Art sparkle(Color color)
{
    const Art core = star(4, 0.13).fill(kWhite) + star(4, 0.25).fill(kWhite.alpha(0.8)).turned(45).scaled(0.42);
    return (halo(color.alpha(0.75)).scaled(0.8) + core).square();
}

Art strewn(const Art& item, int count, double size, int seed)
{
    return Art([=](cairo_t* cr, const Box& box) {
        // The dice start afresh at each painting, so the copies keep their places. The order of
        // the throws (size, x, y) is part of the picture; the box should be at least `size` each
        // way.
        Dice dice(seed);
        for (int i = 0; i < count; ++i) {
            const double side = size * dice.between(0.5, 1);
            const double x = dice.between(0, box.width - side), y = dice.between(0, box.height - side);
            item.paint(cr, {box.x + x, box.y + y, side, side});
        }
    });
}

Art around(const Art& item, int count, double size)
{
    return sized([=](double width, double height) {
        // The outer edge of the item touches the circle: in a box of 200 x 100 a size of 20 gives
        // a centre at y = 90, measured from below. Turning the whole box then carries it round.
        const Art atTop = item.at(width / 2, (height + std::min(width, height) - size) / 2, size);
        Art all;
        for (int i = 0; i < count; ++i)
            all += atTop.turned(360.0 * i / count);
        return all;
    });
}

} // namespace art
