/*
 * Scrolls a column of arrows without end, by moving each arrow that leaves at one end back in
 * beyond the other while running is set.
 */
#include "slots/UFO/Arrows.h"

#include "engine/Actions.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"

namespace tollvane::slots::UFO {

using namespace engine;

namespace {
constexpr Size kColumnSize{168, 466};
constexpr int kArrowCount = 9;
constexpr float kSpacing = 100;
// Has to exceed the column's height plus one spacing, 466 + 100, so that an arrow jumps to a place
// out of sight; 9 * 100 = 900 does.
constexpr float kLoopLength = kArrowCount * kSpacing;
constexpr float kPointsAFrame = 10.0f / 3;
} // namespace

bool Arrows::init()
{
    setSize(kColumnSize);
    for (int index = 0; index < kArrowCount; ++index)
        arrows.push_back(addAt(Sprite::create(), {middle().x, (index + 0.5f) * kSpacing}));
    setFreeSpin(false);
    return true;
}

void Arrows::setFreeSpin(bool free)
{
    for (Sprite* arrow : arrows) {
        arrow->setPicture(free ? "up_arrow_free_spin.png" : "up_arrow.png");
        arrow->setOpacity(0);
    }
}

void Arrows::start(bool upwards)
{
    up = upwards;
    running = true;
    for (Sprite* arrow : arrows) {
        arrow->setOpacity(255);
        arrow->setScaleY(up ? 1 : -1);
    }
}

void Arrows::stop()
{
    if (!running)
        return;
    // draw stops moving the arrows at once, so they fade where they stand.
    running = false;
    for (Sprite* arrow : arrows)
        arrow->run(fadeOut(0.5f));
}

void Arrows::draw(Renderer&, const Transform&)
{
    if (!running)
        return;
    for (Sprite* arrow : arrows) {
        float y = arrow->y() + (up ? kPointsAFrame : -kPointsAFrame);
        // Going up, an arrow at 515 moves to about 518.3; less 50 that is above 466, so it wraps
        // to about -381.7.
        if (y - kSpacing / 2 > height())
            y -= kLoopLength;
        else if (y + kSpacing / 2 < 0)
            y += kLoopLength;
        arrow->setY(y);
    }
}

void Arrows::drawTree(Renderer& renderer, const Transform& world)
{
    renderer.drawClipped(world.apply(Rect({}, size())), [&] { Node::drawTree(renderer, world); });
}

} // namespace tollvane::slots::UFO
