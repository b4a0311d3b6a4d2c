/*
 * Implements `Art` as a chain of closures. Each method wraps the art it is called on in a new
 * painter, which later passes on a changed box, a changed Cairo context or an off-screen group;
 * the original is left alone. Drawing starts when `paint` is called on the outermost art and works
 * inwards. Since `paint` saves and restores the context around each painter, painters may change
 * transforms, sources and operators without tidying up.
 */
#include "art/paint/Art.h"

#include "art/paint/Canvas.h"

#include <algorithm>

namespace art {
namespace {

// Changes only the box, so art made with `sized` sees the new size and adapts to it. Compare
// `transformedAboutCentre`, which leaves the box alone and distorts the finished drawing.
template <typename Function>
Art placed(const Art& art, Function boxWithin)
{
    return Art([=](cairo_t* cr, const Box& box) { art.paint(cr, boxWithin(box)); });
}

template <typename Function>
Art transformedAboutCentre(const Art& art, Function transform)
{
    return Art([=](cairo_t* cr, const Box& box) {
        cairo_translate(cr, box.centreX(), box.centreY());
        transform(cr);
        cairo_translate(cr, -box.centreX(), -box.centreY());
        art.paint(cr, box);
    });
}

// Draws into a temporary transparent group, which then becomes the source. Popping the group also
// brings back the state from before it.
void takeAsSource(cairo_t* cr, const Art& art, const Box& box)
{
    cairo_push_group(cr);
    art.paint(cr, box);
    cairo_pop_group_to_source(cr);
}

/// Applies `tool` to `art` alone, leaving what lies below untouched.
Art combined(const Art& art, cairo_operator_t how, const Art& tool)
{
    const Art both([=](cairo_t* cr, const Box& box) {
        art.paint(cr, box);
        // The tool must be drawn before the operator is set, or its own strokes would be combined
        // with that operator.
        takeAsSource(cr, tool, box);
        cairo_set_operator(cr, how);
        cairo_paint(cr);
    });
    // The group keeps the operator to `art`. Without it, operators such as DEST_IN would also
    // erase the picture below.
    return both.opacity(1);
}

Art everywhere(const Paint& paint)
{
    return Art([=](cairo_t* cr, const Box& box) {
        setSource(cr, paint, box);
        // Paints the whole surface, not just the box, so that parts of an art that reach outside,
        // such as a glow, are coloured too. The box only sets the extent of a gradient.
        cairo_paint(cr);
    });
}

} // namespace

Art::Art() = default;

Art::Art(Painter painter) : painter_(std::make_shared<const Painter>(std::move(painter))) {}

void Art::paint(cairo_t* cr, const Box& box) const
{
    // Default-made art has no painter, and an inset can leave a box with no size; both draw
    // nothing.
    if (!painter_ || box.width <= 0 || box.height <= 0)
        return;
    cairo_save(cr);
    (*painter_)(cr, box);
    cairo_restore(cr);
}

Art Art::operator+(const Art& above) const
{
    return Art([below = *this, above](cairo_t* cr, const Box& box) {
        below.paint(cr, box);
        above.paint(cr, box);
    });
}

Art& Art::operator+=(const Art& above)
{
    // Each addition nests one painter deeper, so a loop of 60 makes a chain of 60.
    return *this = *this + above;
}

Art Art::at(double x, double y, double width, double height) const
{
    return box(x - width / 2, y - height / 2, width, height);
}

Art Art::at(double x, double y, double side) const
{
    return at(x, y, side, side);
}

Art Art::box(double left, double bottom, double width, double height) const
{
    // Turns the game's upward y into Cairo's downward one. In a box 100 high at y 0, a bottom of
    // 10 and a height of 20 give a top of 70.
    return placed(*this, [=](const Box& b) { return Box{b.x + left, b.bottom() - bottom - height, width, height}; });
}

Art Art::part(double x, double y, double width, double height) const
{
    return sized([=, art = *this](double w, double h) { return art.at(x * w, y * h, width * w, height * h); });
}

Art Art::part(double x, double y, double size) const
{
    return part(x, y, size, size);
}

Art Art::inset(double margin) const
{
    return inset(margin, margin);
}

Art Art::inset(double dx, double dy) const
{
    return placed(*this, [=](const Box& b) { return b.inset(dx, dy); });
}

Art Art::square() const
{
    // A box of 300 by 100 loses 100 on the left and right, and keeps the middle square.
    return placed(*this, [](const Box& b) { return b.inset((b.width - b.side()) / 2, (b.height - b.side()) / 2); });
}

Art Art::moved(double dx, double dy) const
{
    return placed(*this, [=](const Box& b) { return Box{b.x + dx, b.y - dy, b.width, b.height}; });
}

Art Art::scaled(double factor) const
{
    return scaled(factor, factor);
}

Art Art::scaled(double factorX, double factorY) const
{
    // A factor of 0 would give Cairo a matrix that it cannot invert, and the error would make
    // `Image::draw` throw. Negative factors pass, for they mirror.
    if (std::abs(factorX * factorY) < 1e-4)
        return {};
    return transformedAboutCentre(*this, [=](cairo_t* cr) { cairo_scale(cr, factorX, factorY); });
}

Art Art::turned(double degreesClockwise) const
{
    return transformedAboutCentre(*this, [=](cairo_t* cr) { cairo_rotate(cr, degreesClockwise / 360 * kTurn); });
}

Art Art::flipped() const
{
    return scaled(-1, 1);
}

Art Art::upsideDown() const
{
    return scaled(1, -1);
}

Art Art::slice(int index, int count) const
{
    return Art([=, figure = *this](cairo_t* cr, const Box& box) {
        // The whole figure is rendered for each piece, so shapes and effects that cross a seam
        // match on both sides. With a box 100 high, piece 2 of 3 shows a picture 300 high, moved
        // up by 200.
        const Image whole = render(figure, static_cast<int>(box.width), static_cast<int>(box.height * count));
        cairo_set_source_surface(cr, whole.surface(), box.x, box.y - index * box.height);
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        cairo_fill(cr);
    });
}

Art Art::opacity(double opacity) const
{
    return Art([=, art = *this](cairo_t* cr, const Box& box) {
        // Drawn as one layer first, so that overlapping parts do not show through each other as
        // they fade.
        takeAsSource(cr, art, box);
        cairo_paint_with_alpha(cr, opacity);
    });
}

Art Art::additive() const
{
    return Art([art = *this](cairo_t* cr, const Box& box) {
        takeAsSource(cr, art, box);
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        cairo_paint(cr);
    });
}

Art Art::clippedTo(const Art& mask) const
{
    return combined(*this, CAIRO_OPERATOR_DEST_IN, mask);
}

Art Art::without(const Art& hole) const
{
    return combined(*this, CAIRO_OPERATOR_DEST_OUT, hole);
}

Art Art::filled(const Paint& paint) const
{
    return combined(*this, CAIRO_OPERATOR_IN, everywhere(paint));
}

Art Art::tinted(Color color, double amount) const
{
    return combined(*this, CAIRO_OPERATOR_ATOP, everywhere(color.alpha(amount)));
}

Art Art::pressed() const
{
    return tinted(kBlack, 0.3).scaled(0.96);
}

Art Art::disabled() const
{
    return grey().tinted(kInk, 0.3);
}

Art sized(std::function<Art(double, double)> compose)
{
    // `compose` runs again at each painting, so it must give the same art for the same size.
    return Art([=](cairo_t* cr, const Box& box) { compose(box.width, box.height).paint(cr, box); });
}

Art row(std::vector<Art> cells, double gap)
{
    // `cells` is copied, not moved: the order of arguments is open, and a move could empty it
    // before its size is read. With no cells, `grid` returns before it divides by 0 columns.
    return grid(static_cast<int>(cells.size()), cells, gap);
}

Art column(std::vector<Art> cells, double gap)
{
    return grid(1, std::move(cells), gap);
}

Art grid(int columns, std::vector<Art> cells, double gap)
{
    if (cells.empty())
        return {};
    return Art([=](cairo_t* cr, const Box& box) {
        const int count = static_cast<int>(cells.size()), rows = (count + columns - 1) / columns;
        // A step is a cell and its gap. At width 320, gap 10 and 3 columns, the step is 110 and
        // the cell 100.
        const double stepX = (box.width + gap) / columns, stepY = (box.height + gap) / rows;
        for (int i = 0; i < count; ++i) {
            const int line = i / columns, missing = std::max(0, (line + 1) * columns - count);
            const double x = box.x + (i % columns + missing / 2.0) * stepX;
            cells[i].paint(cr, {x, box.y + line * stepY, stepX - gap, stepY - gap});
        }
    });
}

} // namespace art
