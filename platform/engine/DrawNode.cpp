#include "engine/DrawNode.h"

#include "engine/Renderer.h"

namespace engine {
namespace {

/// Edges fade out over this many points, which smooths them without multisampling.
constexpr float kFeather = 1.2f;
/// A sharp corner juts out by at most this many half widths.
constexpr float kMiterLimit = 2.5f;
constexpr int kCapSteps = 8;

/// A point on a shape's spine, and the way from it to the edge for each point of radius.
struct Rib {
    Vec2 base;
    Vec2 outward;
};

/// Fills the band between consecutive ribs: solid near the spine, fading across the edge.
void drawBand(Renderer& renderer, const Transform& world, std::span<const Rib> ribs, float radius, Color color)
{
    const Color solid = color.premultiplied();
    const float inner = std::max(0.0f, radius - kFeather / 2);
    const float outer = radius + kFeather / 2;
    const auto at = [](const Rib& rib, float distance, Color tint) {
        return Vertex{.position = rib.base + rib.outward * distance, .color = tint};
    };

    for (std::size_t i = 1; i < ribs.size(); ++i) {
        const Rib& a = ribs[i - 1];
        const Rib& b = ribs[i];
        // clang-format off
        const Vertex quads[] = {
            at(a, 0, solid),     at(b, 0, solid),     at(b, inner, solid),          at(a, inner, solid),
            at(a, inner, solid), at(b, inner, solid), at(b, outer, colors::kClear), at(a, outer, colors::kClear),
        };
        // clang-format on
        renderer.drawQuads({}, world, quads);
    }
}

/// The rib on the left of a line that passes `point` between its two neighbours, either of which may be `point` itself.
Rib miter(Vec2 before, Vec2 point, Vec2 after)
{
    const Vec2 in = (point - before).normalized();
    const Vec2 out = (after - point).normalized();
    const Vec2 along = (in + out).normalized();
    const Vec2 either = in == Vec2() ? out : in;
    const float cosine = along.x * either.x + along.y * either.y;
    return {point, along.perpendicular() / std::max(cosine, 1 / kMiterLimit)};
}

/// Appends the ribs of a half circle round the end of a line that arrives in `direction`.
void appendCap(std::vector<Rib>& ribs, Vec2 end, Vec2 direction)
{
    for (int step = 0; step <= kCapSteps; ++step) {
        const float angle = toRadians(180.0f * static_cast<float>(step) / kCapSteps);
        ribs.push_back({end, direction.perpendicular() * std::cos(angle) + direction * std::sin(angle)});
    }
}

} // namespace

void drawPolyline(Renderer& renderer, const Transform& world, std::span<const Vec2> points, float width, Color color)
{
    std::vector<Rib> ribs;
    for (std::size_t i = 0; i < points.size(); ++i)
        ribs.push_back(miter(points[i > 0 ? i - 1 : i], points[i], points[std::min(i + 1, points.size() - 1)]));
    drawBand(renderer, world, ribs, width / 2, color);

    for (Rib& rib : ribs)
        rib.outward = -rib.outward;
    drawBand(renderer, world, ribs, width / 2, color);
}

void DrawNode::draw(Renderer& renderer, const Transform& world)
{
    std::vector<Rib> outline;
    for (const Segment& segment : segments_) {
        const Vec2 direction = segment.from == segment.to ? Vec2(1, 0) : (segment.to - segment.from).normalized();
        outline.clear();
        appendCap(outline, segment.to, direction);
        appendCap(outline, segment.from, -direction);
        outline.push_back(outline.front());
        drawBand(renderer, world, outline, segment.radius, segment.color);
    }
}

} // namespace engine
