#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <type_traits>

// Lengths are design points, x runs right and y up, and angles are degrees clockwise. The constructors take any mix of
// numbers, so `{column * 152, 108.5}` needs no casts.

namespace engine {

template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr float toRadians(float degrees)
{
    return degrees * (std::numbers::pi_v<float> / 180);
}

constexpr float toDegrees(float radians)
{
    return radians * (180 / std::numbers::pi_v<float>);
}

/// A point, or the way from one point to another.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
    Vec2 normalized() const { return *this == Vec2() ? Vec2() : *this / length(); }
    /// A quarter turn to the left.
    constexpr Vec2 perpendicular() const { return {-y, x}; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height))
    {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
};

/// An upright rectangle, given by its corner with the smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : Rect(Vec2(x, y), Size(width, height))
    {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr bool isEmpty() const { return size().isEmpty(); }

    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const
    {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }

    constexpr Rect intersection(const Rect& other) const
    {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
                std::max(0.0f, std::min(top(), other.top()) - bottom)};
    }
};

/// Takes points from one coordinate system to another: to where its unit axes and its origin lie in the other.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 apply(Vec2 point) const { return turn(point) + origin; }
    /// Applies all but the translation.
    constexpr Vec2 turn(Vec2 way) const { return xAxis * way.x + yAxis * way.y; }
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const
    {
        return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.origin)};
    }

    /// The upright rectangle round the transformed one.
    Rect apply(const Rect& rect) const;
    /// A transform that flattens everything has no inverse; its stand-in sends every point far outside any node.
    Transform inverse() const;
};

/// Red, green, blue and alpha from 0 to 255, not premultiplied.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color() = default;
    constexpr Color(Number auto r, Number auto g, Number auto b) : Color(r, g, b, 255) {}
    constexpr Color(Number auto r, Number auto g, Number auto b, Number auto a)
        : r(channel(r)), g(channel(g)), b(channel(b)), a(channel(a))
    {}

    constexpr bool operator==(const Color&) const = default;

    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
    /// The form that vertices and textures hold.
    constexpr Color premultiplied() const { return a == 255 ? *this : Color(r * a / 255, g * a / 255, b * a / 255, a); }

private:
    static constexpr std::uint8_t channel(Number auto value)
    {
        return static_cast<std::uint8_t>(std::clamp(static_cast<int>(value), 0, 255));
    }
};

namespace colors {
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kClear{0, 0, 0, 0};
} // namespace colors

/// The usual anchors.
namespace anchors {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5};
inline constexpr Vec2 kCenter{0.5, 0.5};
inline constexpr Vec2 kRight{1, 0.5};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5, 1};
inline constexpr Vec2 kTopRight{1, 1};
} // namespace anchors

} // namespace engine
