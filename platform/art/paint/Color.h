#pragma once

#include <initializer_list>
#include <vector>

namespace art {

/// A colour with straight alpha. Wherever one is wanted, 0xRRGGBB will do.
struct Color {
    double r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(int rgb) : r((rgb >> 16 & 255) / 255.0), g((rgb >> 8 & 255) / 255.0), b((rgb & 255) / 255.0), a(1)
    {}

    Color alpha(double opacity) const;
    Color mixed(Color other, double share) const;
    /// Towards white, the strong channels first, so that the colour stays vivid.
    Color lighter(double amount) const;
    /// Towards black, the weak channels first: gold turns to amber, not to olive.
    Color darker(double amount) const;
};

inline constexpr Color kClear{};
inline constexpr Color kWhite = 0xffffff, kBlack = 0x000000, kInk = 0x1c0b2b, kCream = 0xfff4d6, kGrey = 0x8b8b99;
inline constexpr Color kGold = 0xffc42e, kSilver = 0xc3cfe0, kBronze = 0xd08a45, kBrown = 0x80491f;
inline constexpr Color kRed = 0xe5262f, kOrange = 0xff841a, kYellow = 0xffdf2b, kGreen = 0x3dbb26, kTeal = 0x12b5a5;
inline constexpr Color kCyan = 0x35d0ff, kBlue = 0x2277ee, kPurple = 0x8a3be2, kPink = 0xf43f9b;

/// What a shape is filled with: one colour, or a gradient over the shape's box. `{top, ..., bottom}` is a gradient
/// from top to bottom.
struct Paint {
    enum class Flow { Down, Across, Outwards };
    struct Stop {
        double offset;
        Color color;
    };

    Paint(int rgb) : Paint(Color(rgb)) {}
    Paint(Color color);
    Paint(std::initializer_list<Color> colors);
    Paint(Flow flow, std::vector<Stop> stops);

    Flow flow = Flow::Down;
    std::vector<Stop> stops;
};

Paint across(std::initializer_list<Color> leftToRight);
Paint radial(std::initializer_list<Color> centreToEdge);
/// Polished metal: bright above, a dark reflection below the middle.
Paint metal(Color color = kGold);
/// A rounded, lit surface: lighter above, darker below.
Paint candy(Color color);

} // namespace art
