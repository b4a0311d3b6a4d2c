/*
 * Derives shades from a colour and builds paints from them. Channels run from 0 to 1, and each
 * method returns a changed copy. Paints are lists of stops from 0 to 1, spaced evenly by `evenly`
 * or set by hand as in `metal`.
 */
#include "art/paint/Color.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Leaves the opacity as it is.
template <typename Function>
Color eachChannel(Color color, Function change)
{
    for (double* channel : {&color.r, &color.g, &color.b})
        *channel = std::clamp(change(*channel), 0.0, 1.0);
    return color;
}

Paint evenly(Paint::Flow flow, std::initializer_list<Color> colors)
{
    std::vector<Paint::Stop> stops;
    // Three colours land on 0, 0.5 and 1. The minimum of 1 lets a single colour land on 0 instead
    // of dividing by 0.
    const double last = std::max<double>(colors.size() - 1, 1);
    for (Color color : colors)
        stops.push_back({stops.size() / last, color});
    return {flow, std::move(stops)};
}

} // namespace

Color Color::alpha(double opacity) const
{
    Color color = *this;
    color.a *= opacity;
    return color;
}

Color Color::mixed(Color other, double share) const
{
    other.r = std::lerp(r, other.r, share);
    other.g = std::lerp(g, other.g, share);
    other.b = std::lerp(b, other.b, share);
    other.a = std::lerp(a, other.a, share);
    return other;
}

Color Color::lighter(double amount) const
{
    // Strong channels move further towards white. With 0.25, a channel of 0.5 becomes 0.625, and
    // one of 0 becomes 0.125.
    return eachChannel(*this, [=](double c) { return std::lerp(c, 1.0, std::pow(amount, 1.5 - c)); });
}

Color Color::darker(double amount) const
{
    // The floor of 0.01 keeps black from dividing by 0.
    const double strongest = std::max({r, g, b, 0.01});
    // Weaker channels fall faster, which keeps shadows rich in colour. With 0.5, a strongest
    // channel of 1 becomes 0.5, and one of 0.5 beside it about 0.12.
    return eachChannel(*this, [=](double c) { return c * std::pow(1 - amount, 1 + 2.2 * (1 - c / strongest)); });
}

Paint::Paint(Color color) : stops{{0, color}} {}

Paint::Paint(std::initializer_list<Color> colors) : Paint(evenly(Flow::Down, colors)) {}

Paint::Paint(Flow flow, std::vector<Stop> stops) : flow(flow), stops(std::move(stops)) {}

Paint across(std::initializer_list<Color> leftToRight)
{
    return evenly(Paint::Flow::Across, leftToRight);
}

Paint radial(std::initializer_list<Color> centreToEdge)
{
    return evenly(Paint::Flow::Outwards, centreToEdge);
}

Paint metal(Color color)
{
    return {Paint::Flow::Down,
            {{0, color.lighter(0.85)},
             {0.3, color.lighter(0.4)},
             {0.5, color},
             {0.68, color.darker(0.25)},
             {1, color.lighter(0.25)}}};
}

Paint candy(Color color)
{
    return {color.lighter(0.4), color, color.darker(0.35)};
}

} // namespace art
