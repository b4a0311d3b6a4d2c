#pragma once

#include "engine/Node.h"

namespace engine {

/// Shows its children only inside a rectangle of its own coordinates; what is cut off takes no touches either. A node
/// of another class clips itself by wrapping `drawTree` in `Renderer::drawClipped`.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Rect clip) { return make<ClippingNode>(clip); }
    explicit ClippingNode(Rect clip = {}) : clip_(clip) {}

    const Rect& clip() const { return clip_; }
    void setClip(Rect clip) { clip_ = clip; }

    void drawTree(Renderer& renderer, const Transform& world) override;

private:
    Rect clip_;
};

/// Whether a finger at that point of the window can reach `node`: it is on stage, no ancestor hides it and none clips
/// the point away. The node's own size plays no part.
bool isReachable(const Node& node, Vec2 world);

} // namespace engine
