/*
 * Clips its children to a horizontal band of the window while they are drawn.
 */
#include "slots/UFO/ContentLayer.h"

#include "engine/Renderer.h"

namespace tollvane::slots::UFO {

using namespace engine;

namespace {
constexpr float kBandBottom = 136;
constexpr float kBandHeight = 466;
} // namespace

bool ContentLayer::init()
{
    setSize(windowSize());
    return true;
}

void ContentLayer::drawTree(Renderer& renderer, const Transform& world)
{
    const Rect whole = world.apply(Rect({}, size()));
    // Bottom and height ignore the layer's transform, so children slide through a band that stays
    // put.
    renderer.drawClipped({whole.x, kBandBottom, whole.width, kBandHeight}, [&] { Node::drawTree(renderer, world); });
}

} // namespace tollvane::slots::UFO
