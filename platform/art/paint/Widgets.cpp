#include "art/paint/Widgets.h"

#include "art/paint/Scenery.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

/// Art whose measures follow the shorter side of its box.
Art bySide(std::function<Art(double side)> compose)
{
    return sized([=](double width, double height) { return compose(std::min(width, height)); });
}

/// Darkens a surface towards its edge, as if it lay below its rim.
Art innerShade(double radius, double depth)
{
    Art shade;
    for (double share : {0.25, 0.5, 0.75, 1.0})
        shade += rounded(radius - depth * share / 2).stroke(kBlack.alpha(0.12), depth * share);
    return shade;
}

Art sign(std::vector<Shape> strokes)
{
    return bySide([=](double side) {
        Art edge, face;
        for (const Shape& shape : strokes) {
            edge += shape.stroke(kInk, side * 0.34);
            face += shape.stroke(kWhite, side * 0.22).inset(side * 0.06);
        }
        return (edge.opacity(0.7) + face).square();
    });
}

Art bulb(bool lit)
{
    if (!lit)
        return circle().fill(kGold.darker(0.7)) + circle().fill(candy(kGold.darker(0.15))).scaled(0.8);
    return halo(kYellow.alpha(0.8)).scaled(2.4) + circle().fill(radial({kWhite, kWhite, kYellow}));
}

Art coinStack(int coins)
{
    return sized([=](double width, double) {
        const double face = width * 0.42, step = width * 0.13;
        const Art edge =
            ellipse().fill(across({kGold.darker(0.3), kGold.lighter(0.4), kGold.darker(0.2), kGold.darker(0.5)}));
        const Art top = ellipse().fill({kGold.lighter(0.7), kGold}) +
                        ellipse().stroke(kGold.darker(0.25), width * 0.025).part(0.5, 0.5, 0.72, 0.66);
        Art stack;
        for (int i = 0; i < coins; ++i) {
            const double x = width * (i * 7 % 5 - 2) * 0.015;
            stack += (ellipse().fill(kGold.darker(0.65)).inset(-1) + edge).box(x, i * step, width, face) +
                     top.box(x, (i + 0.75) * step, width, face);
        }
        return stack;
    });
}

} // namespace

Art rim(Color trim, double width, double radius)
{
    const Art edge = rounded(radius - width / 2).stroke(trim.darker(0.78), width);
    const double line = std::min(1.2, width / 5);
    const Art band = rounded(radius - width / 2).stroke(metal(trim), width - 2 * line).inset(line);
    return edge + (width >= 5 ? band.bevel(width / 4) : band);
}

Art panel(Color color, Color trim, double radius)
{
    return bySide([=](double side) {
        const double width = std::clamp(side / 36, 3.0, 10.0), inner = radius - width;
        const Art body = rounded(radius).fill({color.darker(0.15), color.darker(0.45), color.darker(0.65)}).inset(1) +
                         halo(color.lighter(0.2).alpha(0.45)).part(0.5, 0.58, 0.96, 0.8) +
                         innerShade(inner, width * 1.6).inset(width - 1) +
                         rounded(inner - width).stroke(trim.alpha(0.3), 1).inset(width * 1.8);
        const Art shadow = rounded(radius).fill(kBlack.alpha(0.3)).moved(0, -width * 0.3);
        return (shadow + body + rim(trim, width, radius)).inset(std::ceil(width * 0.3));
    });
}

Art panel(const Look& look)
{
    return panel(look.main, look.trim);
}

Art marquee(const Look& look, int phase)
{
    const Art burst = sized([=](double width, double height) {
        return rays(look.horizon.alpha(0.4), 20).at(width / 2, height / 2, std::max(width, height) * 1.1);
    });
    const Art inside = (burst + strewn(sparkle(look.horizon), 14, 22)).clippedTo(rounded(14).fill().inset(32));
    return panel(look.main.darker(0.35), look.trim, 34) + panel(look.main, look.trim, 18).inset(25) + inside +
           bulbs(phase, 11).inset(20);
}

Art well(double radius, Color trim)
{
    return rounded(radius).fill({0x05020f, 0x150a2e, 0x2a1552}).inset(1) + rim(trim, 3, radius);
}

Art strip(Color color, Color trim)
{
    return sized([=](double width, double height) {
        const Art edge = fill({trim.lighter(0.7), trim, trim.darker(0.55)});
        return fill({color.darker(0.15), color.darker(0.55), color.darker(0.75)}) +
               fill({kWhite.alpha(0.14), kWhite.alpha(0.02)}).part(0.5, 0.78, 1, 0.44) + edge.box(0, 0, width, 3) +
               edge.box(0, height - 3, width, 3);
    });
}

Art parchment(double radius)
{
    return rounded(radius).fill(radial({0xfff6dc, 0xfdeec6, 0xeed6a0})) +
           innerShade(radius, 8).filled(kBrown).opacity(0.6) + rounded(radius).stroke(kBrown, 2);
}

Art glossy(Color color, double radius, Color trim)
{
    return sized([=](double width, double height) {
        const double side = std::min(width, height), edge = std::clamp(side / 15, 2.2, 6.0);
        const double outer = std::min(radius, side / 2), inner = outer - edge;
        const Art face =
            rounded(outer).fill({color.lighter(0.3), color, color.darker(0.3), color.darker(0.2)}).inset(1) +
            halo(color.lighter(0.45).alpha(0.7)).part(0.5, 0.24, 0.84, 0.4);
        const Art shine = rounded(inner - 1).fill({kWhite.alpha(0.48), kWhite.alpha(0.07), kWhite.alpha(0.07)});
        const Art gloss = shine.inset(edge + 1.5).clippedTo(ellipse().fill().part(0.5, 1, 1.9, 1));
        return (rounded(outer).fill(kBlack.alpha(0.4)).moved(0, -1.5) + face + gloss + rim(trim, edge, outer))
            .inset(1, 1.5);
    });
}

Art neon(Color color, double radius)
{
    return rounded(radius).stroke(color, 5).inset(5).glow(color, 5) +
           rounded(radius).stroke(color.lighter(0.85), 2).inset(6.5);
}

Art bulbs(int phase, double size)
{
    return sized([=](double width, double height) {
        const int wide = std::max(1, static_cast<int>(width / (size * 3)));
        const int high = std::max(1, static_cast<int>(height / (size * 3)));
        Art all;
        int count = phase;
        const auto side = [&](int steps, Point from, Point to) {
            for (int i = 0; i < steps; ++i, ++count) {
                const double share = 1.0 * i / steps;
                if (i > 0)
                    all +=
                        bulb(count % 2 == 0)
                            .at(width * std::lerp(from.x, to.x, share), height * std::lerp(from.y, to.y, share), size);
            }
        };
        side(wide, {0, 0}, {1, 0});
        side(high, {1, 0}, {1, 1});
        side(wide, {1, 1}, {0, 1});
        side(high, {0, 1}, {0, 0});
        return all;
    });
}

Art button(std::string words, Color color, double radius)
{
    const bool twoLines = words.find('\n') != std::string::npos;
    const Art label = text(words, {.fill = {kWhite, kWhite, color.lighter(0.85)}, .outline = color.darker(0.7)});
    return glossy(color, radius) + sized([=](double width, double height) {
               const double margin = std::min(width, height) * (radius >= height / 2 ? 0.26 : 0.17);
               return label.inset(margin, height * (twoLines ? 0.17 : 0.26));
           });
}

Art button(const Art& icon, Color color, double radius)
{
    return glossy(color, radius) + bySide([=](double side) { return icon.inset(side * 0.22); });
}

Art closeButton()
{
    return button(crossSign().scaled(0.85), kRed).square();
}

Art arrow(Color color)
{
    const Shape chevron = polygon({{0, 1}, {0.42, 1}, {1, 0.5}, {0.42, 0}, {0, 0}, {0.5, 0.5}});
    return chevron.fill(metal(color)).bevel(2).outlined(color.darker(0.8), 2).inset(4).shadow(2);
}

Art checkBox(bool checked)
{
    return (well(8) + (checked ? tickSign().tinted(0x8dff4a, 0.7).scaled(0.75) : Art())).square();
}

Art bar(Color color)
{
    return rounded(kPill).fill(candy(color)) + bySide([](double side) {
               return rounded(kPill)
                   .fill({kWhite.alpha(0.65), kWhite.alpha(0.1)})
                   .part(0.5, 0.72, 1, 0.38)
                   .inset(side / 4, 0);
           });
}

Art plusSign()
{
    return sign({polyline({{0, 0.5}, {1, 0.5}}), polyline({{0.5, 0}, {0.5, 1}})});
}

Art minusSign()
{
    return sign({polyline({{0, 0.5}, {1, 0.5}})});
}

Art crossSign()
{
    return sign({polyline({{0, 0}, {1, 1}}), polyline({{0, 1}, {1, 0}})});
}

Art tickSign()
{
    return sign({polyline({{0, 0.45}, {0.35, 0.08}, {1, 0.92}})});
}

Art playSign()
{
    const Shape triangle = polygon({{0.22, 0.05}, {1, 0.5}, {0.22, 0.95}});
    return sign({triangle}) + triangle.fill().scaled(0.6).square();
}

Art logo(const Look& look, bool oneLine)
{
    std::string name = look.name;
    if (oneLine)
        std::ranges::replace(name, '\n', ' ');
    Lettering lettering = embossed(look.letters, look.face);
    lettering.fill = {kWhite, look.letters.lighter(0.55), look.letters, look.letters.darker(0.12)};
    lettering.outline = look.main.darker(0.72);
    lettering.outlineWidth = 0.085;
    lettering.arch = 0.08;
    return bySide([=](double side) {
        return text(name, lettering).inset(side * 0.05).glow(look.horizon.alpha(0.8), side * 0.04);
    });
}

Art ribbon(std::string words, Color color)
{
    return sized([=](double width, double height) {
        const double tail = std::min(height * 0.8, width * 0.16);
        const Art end = polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.35, 0.5}})
                            .fill({color.darker(0.2), color.darker(0.55)})
                            .box(2, height * 0.06, tail, height * 0.68);
        const Art band =
            rounded(4).fill(candy(color)) + fill(metal()).part(0.5, 0.92, 1, 0.045) +
            fill(metal()).part(0.5, 0.08, 1, 0.045) +
            text(words, {.fill = {kWhite, kCream}, .outline = color.darker(0.7)}).part(0.5, 0.5, 0.9, 0.62);
        return end + end.flipped() + band.box(tail * 0.65, height * 0.2, width - tail * 1.3, height * 0.77).shadow(3);
    });
}

Art badge(std::string words, Color color)
{
    const Art seal = star(16, 0.84).fill(metal()).bevel(1.5).shadow(2) + circle().fill(kGold.darker(0.6)).scaled(0.77) +
                     circle().fill(candy(color)).scaled(0.74);
    return (seal.inset(2) + text(words, {.outline = color.darker(0.7)}).part(0.5, 0.5, 0.62, 0.46)).square();
}

Art goldStar(Color color)
{
    return bySide([=](double side) {
        const Art body = star(5, 0.54).fill({color.lighter(0.7), color, color.darker(0.2)});
        return body.bevel(side / 18).outlined(color.darker(0.65), std::max(1.0, side / 40)).part(0.5, 0.46, 0.98);
    });
}

Art coin()
{
    return bySide([](double side) {
        const Art stamp = star().fill({kGold.lighter(0.8), kGold}).bevel(side / 40).shadow(side / 30, 0.45);
        return (circle().fill(kGold.darker(0.55)) + circle().fill(metal()).bevel(side / 30).scaled(0.95) +
                circle().fill({kGold.darker(0.35), kGold.darker(0.05)}).scaled(0.74) + stamp.part(0.5, 0.49, 0.62))
            .square();
    });
}

Art coinPile(int stacks)
{
    struct Stack {
        double x, y;
        int coins, rank;
    };
    // From back to front; a pile of n has the stacks ranked below n.
    static constexpr Stack kStacks[] = {{0.38, 0.3, 11, 5}, {0.64, 0.3, 13, 6}, {0.15, 0.17, 6, 7},
                                        {0.85, 0.17, 7, 8}, {0.5, 0.2, 9, 0},   {0.29, 0.12, 6, 1},
                                        {0.71, 0.11, 4, 2}, {0.46, 0.02, 3, 3}, {0.17, 0.02, 2, 4}};
    Art pile;
    for (const Stack& stack : kStacks)
        if (stack.rank < stacks)
            pile += coinStack(stack.coins).part(stack.x, stack.y + 0.5, 0.27, 1);
    return (pile + coin().turned(15).part(0.68, 0.15, 0.27) + sparkle(kYellow).part(0.42, 0.58, 0.24)).square();
}

Art gem(Color color)
{
    constexpr double kGirdle = 0.64, kTable = 0.9;
    constexpr Point kTip{0.5, 0.06};
    const auto facet = [](Color shade, std::vector<Point> corners) {
        return polygon(std::move(corners)).fill({shade.lighter(0.2), shade});
    };
    const Art stone = facet(color, {{0, kGirdle}, {0.22, kTable}, {0.78, kTable}, {1, kGirdle}, kTip}) +
                      facet(color.lighter(0.45), {{0, kGirdle}, {0.22, kTable}, {0.3, kGirdle}}) +
                      facet(color.lighter(0.75), {{0.3, kGirdle}, {0.5, kTable}, {0.7, kGirdle}}) +
                      facet(color.darker(0.2), {{0.7, kGirdle}, {0.78, kTable}, {1, kGirdle}}) +
                      facet(color.darker(0.2), {{0, kGirdle}, {0.3, kGirdle}, kTip}) +
                      facet(color.darker(0.45), {{0.7, kGirdle}, {1, kGirdle}, kTip});
    return (stone.scaled(0.92).outlined(color.darker(0.7), 1.2) + sparkle().part(0.3, 0.74, 0.4)).square();
}

Art ball(Color color, std::string words)
{
    Art sphere = circle().fill({color.lighter(0.25), color, color.darker(0.25)});
    if (!words.empty())
        sphere += circle().fill({kWhite, 0xe4e4ee}).scaled(0.66) + text(words, flat(kInk)).part(0.5, 0.5, 0.48, 0.36);
    const Color edge = color.darker(0.7);
    return (sphere + circle().fill({Paint::Flow::Outwards, {{0.65, edge.alpha(0)}, {1, edge.alpha(0.55)}}}) +
            ellipse().fill({kWhite.alpha(0.75), kWhite.alpha(0)}).part(0.5, 0.78, 0.6, 0.36))
        .inset(1)
        .square();
}

Art wheel(int segments, std::vector<Color> colors, std::vector<Art> labels)
{
    return bySide([=](double side) {
        const double step = 360.0 / segments, edge = side / 20, label = std::min(0.2, 1.8 / segments);
        Art face, dividers;
        for (int i = 0; i < segments; ++i) {
            const Color color = colors[i % colors.size()];
            Art segment = sector(-step / 2, step / 2).fill(radial({color.darker(0.5), color, color.lighter(0.2)}));
            if (i < std::ssize(labels))
                segment += labels[i].part(0.5, 0.84, label);
            face += segment.turned(i * step);
            dividers += fill(kGold.lighter(0.4)).part(0.5, 0.75, 0.006, 0.5).turned((i + 0.5) * step);
        }
        return ((face + dividers).inset(edge) + rim(kGold, edge * 1.2, side / 2).inset(1) +
                around(bulb(true), segments < 16 ? 2 * segments : segments, edge * 0.5).inset(edge * 0.38) +
                coin().part(0.5, 0.5, 0.18).shadow(edge / 3))
            .square();
    });
}

Art poster(const Look& look)
{
    const Color shade = look.main.darker(0.55);
    const Art light = rays(look.horizon.lighter(0.5).alpha(0.6)) + halo(look.horizon.alpha(0.6));
    const Art props = emoji(look.left).turned(-10).part(0.19, 0.26, 0.28, 0.2) +
                      emoji(look.right).turned(10).part(0.81, 0.26, 0.28, 0.2);
    const Art scene = landscape(look) + light.part(0.5, 0.48, 1.5, 1) +
                      fill({shade.alpha(0.9), shade.alpha(0.6), shade.alpha(0)}).part(0.5, 0.8, 1, 0.4) +
                      fill({shade.alpha(0), shade.alpha(0.9)}).part(0.5, 0.12, 1, 0.24) +
                      strewn(sparkle(look.horizon), 12, 26, 3).part(0.5, 0.5, 0.9, 0.5) +
                      emoji(look.hero).outlined(kWhite, 2).shadow(8).part(0.5, 0.455, 0.66, 0.44) + props.shadow(4);
    return (scene.clippedTo(rounded(24).fill().inset(2)) + rim(look.trim, 9, 26)).inset(6).shadow(5) +
           logo(look).part(0.5, 0.805, 0.88, 0.29);
}

} // namespace art
