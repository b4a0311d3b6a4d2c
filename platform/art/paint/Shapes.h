#pragma once

#include "art/paint/Art.h"

namespace art {

/// A point in fractions of a box, y upwards.
struct Point {
    double x, y;
};

/// An outline that fits itself to a box, and becomes art by being filled or stroked.
class Shape {
public:
    /// `trace` adds the outline to Cairo's path.
    explicit Shape(Art::Painter trace);

    Art fill(const Paint& paint = kWhite) const;
    /// The line lies inside the box.
    Art stroke(const Paint& paint, double width) const;

private:
    Art::Painter trace_;
};

/// A radius that makes the short sides of any box half circles.
inline constexpr double kPill = 1000;

Shape rectangle();
Shape rounded(double radius);
Shape ellipse();
Shape circle();
/// `waist` is the inner radius as a share of the outer.
Shape star(int points = 5, double waist = 0.5);
Shape polygon(std::vector<Point> corners);
/// An open line, for stroking.
Shape polyline(std::vector<Point> points);
/// A slice of the circle, in degrees clockwise from the top.
Shape sector(double from, double to);

/// The whole box.
Art fill(const Paint& paint);
/// A soft round light.
Art halo(Color color = kWhite);
/// Beams from the centre that fade towards the edge.
Art rays(Color color = kWhite, int count = 16);
/// A four-pointed glint.
Art sparkle(Color color = kWhite);
/// Copies of `item`, between half and the whole of `size` pixels across, at random places.
Art strewn(const Art& item, int count, double size, int seed = 1);
/// Copies of `item`, `size` pixels across and turned outwards, round the edge of the box's circle from its top.
Art around(const Art& item, int count, double size);

} // namespace art
