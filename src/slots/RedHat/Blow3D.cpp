/*
 * Moves every vertex of the grid to its place on a closing cone, worked out afresh from the flat
 * window for each progress.
 */
#include "slots/RedHat/Blow3D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tollvane::slots::RedHat {

using engine::GridVertex;

// At progress 0 theta is a right angle and the formulas give back the flat x and y. At 1 the
// radius is 0 and all points lie on the line x = 0. The apex stays at -100 for the first quarter
// and then sinks to about -128.
GridVertex Blow3D::curl(GridVertex flat, float progress)
{
    constexpr float kPi = std::numbers::pi_v<float>;
    const float late = std::max(progress - 0.25f, 0.0f);
    const float apexY = -100 - 50 * late * late;
    const float theta = kPi / 2 * (1 - std::sqrt(progress));
    const float sinTheta = std::sin(theta);

    const float fromApex = std::hypot(flat.x, flat.y - apexY);
    const float radius = fromApex * sinTheta;
    // At the very end the cone has closed to a line, round which no angle can be measured.
    const float beta = sinTheta > 0 ? std::asin(flat.x / fromApex) / sinTheta : 0;
    const float lift = radius * (1 - std::cos(beta));

    return {.x = beta <= kPi ? radius * std::sin(beta) : 0,
            .y = fromApex + apexY - lift * sinTheta,
            .z = std::max(lift * std::cos(theta) / 7, 0.5f)};
}

void Blow3D::update(float progress)
{
    // Inclusive bounds, as a grid has one more vertex than cells each way.
    for (int column = 0; column <= columns(); ++column) {
        for (int row = 0; row <= rows(); ++row)
            setVertex(column, row, curl(originalVertex(column, row), progress));
    }
}

} // namespace tollvane::slots::RedHat
