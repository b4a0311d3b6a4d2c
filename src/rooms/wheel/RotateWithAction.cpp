/*
 * Lets the inner action move the target first, and then turns the target by the step between its
 * old and new positions.
 */
#include "rooms/wheel/RotateWithAction.h"

using namespace engine;

void RotateWithAction::seek(double seconds)
{
    const Vec2 earlier = target()->position();
    inner_->seek(seconds);
    faceAwayFrom(earlier);
}

void RotateWithAction::finish()
{
    const Vec2 earlier = target()->position();
    inner_->finish();
    faceAwayFrom(earlier);
}

void RotateWithAction::faceAwayFrom(Vec2 earlier)
{
    const Vec2 step = target()->position() - earlier;
    // Without movement the last angle stays. A step of (-1, 1) gives 45 degrees, and (1, 1) gives
    // -45.
    if (step != Vec2())
        target()->setRotation(toDegrees(std::atan2(step.x < 0 ? step.y : -step.y, std::abs(step.x))));
}
