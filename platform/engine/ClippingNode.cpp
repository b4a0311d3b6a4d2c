/*
 * Limits both drawing and touches to a rectangle, which drawTree applies to the picture and
 * isReachable to a point by walking up the ancestors.
 */
#include "engine/ClippingNode.h"

#include "engine/Renderer.h"

namespace engine {

void ClippingNode::drawTree(Renderer& renderer, const Transform& world)
{
    const auto content = [&] { Node::drawTree(renderer, world); };
    // A turned or skewed rectangle has no upright outline on screen, so it is drawn as a mask
    // instead.
    const bool upright = world.xAxis.y == 0 && world.yAxis.x == 0;
    if (upright)
        renderer.drawClipped(world.apply(clip_), content);
    else
        renderer.drawMasked([&] { renderer.drawQuad({}, world, clip_, kWholeTexture, colors::kWhite); }, content);
}

bool isReachable(const Node& node, Vec2 world)
{
    if (!node.isOnStage() || !node.isVisibleInTree())
        return false;
    for (const Node* ancestor = &node; ancestor; ancestor = ancestor->parent()) {
        const auto* clipping = dynamic_cast<const ClippingNode*>(ancestor);
        if (clipping && !clipping->clip().contains(clipping->toLocal(world)))
            return false;
    }
    return true;
}

} // namespace engine
