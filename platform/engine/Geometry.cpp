/*
 * Bounds and inverts affine maps, for the transform methods that are not inline.
 */
#include "engine/Geometry.h"

namespace engine {

Rect Transform::apply(const Rect& rect) const
{
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // Each edge adds its own reach: a 10 by 4 rectangle turned a quarter has edges (0, -10) and
    // (4, 0), so its bounds are 4 by 10.
    const Size size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    return {apply(rect.center()) - size.center(), size};
}

Transform Transform::inverse() const
{
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(determinant) < 1e-12f) {
        constexpr Vec2 kFarAway{1e9, 1e9};
        return {{}, {}, kFarAway};
    }
    Transform back{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
    back.origin = -back.turn(origin);
    return back;
}

} // namespace engine
