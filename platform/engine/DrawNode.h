#pragma once

#include "engine/Node.h"

#include <span>

namespace engine {

/// Draws an open line of that width through `points`, with smooth edges, for this frame only. Call it from a `draw`.
void drawPolyline(Renderer& renderer, const Transform& world, std::span<const Vec2> points, float width, Color color);

/// A node that shows the segments added to it until it is cleared.
class DrawNode : public Node {
public:
    static DrawNode* create() { return make<DrawNode>(); }

    /// Everything within `radius` of the way from `from` to `to`: a line with round ends.
    void addSegment(Vec2 from, Vec2 to, float radius, Color color) { segments_.push_back({from, to, radius, color}); }
    void clear() { segments_.clear(); }
    int segmentCount() const { return static_cast<int>(segments_.size()); }

    void draw(Renderer& renderer, const Transform& world) override;

private:
    struct Segment {
        Vec2 from;
        Vec2 to;
        float radius;
        Color color;
    };

    std::vector<Segment> segments_;
};

} // namespace engine
