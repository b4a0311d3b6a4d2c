#pragma once

#include "art/paint/Color.h"

#include <functional>
#include <memory>

using cairo_t = struct _cairo;

namespace art {

/// The rectangle that a painter fills, in Cairo's coordinates (y downwards).
struct Box {
    double x, y, width, height;

    double centreX() const { return x + width / 2; }
    double centreY() const { return y + height / 2; }
    double bottom() const { return y + height; }
    double side() const { return width < height ? width : height; }
    Box inset(double dx, double dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }
};

/// A recipe for filling a box of any size; nothing is drawn until a picture made of it is written. `a + b` lays b over
/// a, and every method gives a changed copy. Positions are the game's: from the lower-left corner, y upwards.
class Art {
public:
    using Painter = std::function<void(cairo_t*, const Box&)>;

    /// Nothing: a transparent picture.
    Art();
    explicit Art(Painter painter);
    void paint(cairo_t* cr, const Box& box) const;

    Art operator+(const Art& above) const;
    Art& operator+=(const Art& above);

    // Placing
    /// Centred on a point.
    Art at(double x, double y, double width, double height) const;
    Art at(double x, double y, double side) const;
    /// With its lower-left corner on a point.
    Art box(double left, double bottom, double width, double height) const;
    /// Like `at`, in fractions of the box.
    Art part(double x, double y, double width, double height) const;
    Art part(double x, double y, double size) const;
    Art inset(double margin) const;
    Art inset(double dx, double dy) const;
    /// In the largest square that fits.
    Art square() const;
    Art moved(double dx, double dy) const;
    Art scaled(double factor) const;
    Art scaled(double factorX, double factorY) const;
    Art turned(double degreesClockwise) const;
    Art flipped() const;
    Art upsideDown() const;
    /// Piece `index` (0 is the top) of a figure that is `count` boxes tall.
    Art slice(int index, int count) const;

    // Combining
    Art opacity(double opacity) const;
    /// Adds its light to what lies below.
    Art additive() const;
    Art clippedTo(const Art& mask) const;
    /// With a transparent window wherever `hole` paints.
    Art without(const Art& hole) const;
    /// Its silhouette, filled with a paint.
    Art filled(const Paint& paint) const;
    Art tinted(Color color, double amount = 0.5) const;

    // Effects. Those that reach outside need room: `inset` what they are applied to.
    Art glow(Color color, double radius = 10) const;
    Art shadow(double radius = 4, double opacity = 0.6) const;
    Art outlined(Color color, double width = 2) const;
    /// Rounds its edges under a light from the upper left.
    Art bevel(double radius = 2) const;
    Art blurred(double radius) const;
    Art grey() const;
    Art pressed() const;
    Art disabled() const;

private:
    std::shared_ptr<const Painter> painter_;
};

/// Art that depends on the size of its box.
Art sized(std::function<Art(double width, double height)> compose);
/// Side by side, or from top to bottom, in equal cells.
Art row(std::vector<Art> cells, double gap = 0);
Art column(std::vector<Art> cells, double gap = 0);
/// Row by row from the top left; a short last row is centred.
Art grid(int columns, std::vector<Art> cells, double gap = 0);

} // namespace art
