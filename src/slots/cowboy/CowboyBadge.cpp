/*
 * Flies a badge along a curve to the rim of a small circle, then takes it once round while it
 * shrinks away. flyFrom picks the path and move runs it as one sequence, whose last step removes
 * the badge.
 */
#include "slots/cowboy/CowboyBadge.h"

#include "core/Random.h"
#include "engine/Actions.h"

namespace tollvane::slots::cowboy {

using namespace engine;

namespace {

constexpr Vec2 kWhirlCentre{480, 522};
constexpr float kWhirlRadius = 30;

// Gives -49 to 49: one draw sets the distance, a second the sign.
int scatter()
{
    const int distance = static_cast<int>(randomness::cosmetic() % 50);
    return randomness::cosmetic() % 2 == 1 ? -distance : distance;
}

} // namespace

void BadgeMoveByCircle::start()
{
    MoveByCircle::start();
    // Read when the whirl begins, so the shrinking starts from the random scale set in move. From
    // 0.5, half way round leaves 0.25.
    startScale_ = target()->scale();
}

void BadgeMoveByCircle::update(float progress)
{
    MoveByCircle::update(progress);
    target()->setScale((1 - progress) * startScale_);
}

void CowboyBadge::flyFrom(Vec2 star)
{
    const Vec2 start = star + Vec2{scatter(), scatter()};
    // It enters the whirl on the side that already turns its way.
    const Vec2 end = kWhirlCentre + Vec2(0, start.x < kWhirlCentre.x ? -kWhirlRadius : kWhirlRadius);
    const float way = std::abs(kWhirlCentre.x - start.x);
    move(start, end, {way / 3, end.y + 300}, {2 * way / 3, end.y - 100}, kWhirlCentre,
         1 + randomness::cosmetic() % 10 * 0.1f);
}

void CowboyBadge::move(Vec2 start, Vec2 end, Vec2 control1, Vec2 control2, Vec2 centre, float duration)
{
    setPosition(start);
    setScale(0.5f + randomness::cosmetic() % 10 * 0.03f);
    run(rotateBy(duration, 180));
    // The curve and the whirl take half the duration each, beside a rotation that lasts for the
    // whole of it.
    run(sequence(bezierTo(duration / 2, control1, control2, end), BadgeMoveByCircle::create(duration / 2, centre),
                 call(this, &CowboyBadge::moveFinished)));
}

} // namespace tollvane::slots::cowboy
