/*
 * The counting and circling actions work out each value from the progress and a fixed start, not
 * from the previous step, so skipped frames leave no error.
 */
#include "ui/GameActions.h"

#include "core/Util.h"
#include "engine/TextNode.h"
#include "ui/CoinHold.h"

using namespace engine;

void CCCoinTo::start()
{
    if (auto* holder = dynamic_cast<CoinHold*>(target()))
        startCoin = holder->getCoin();
}

void CCCoinTo::update(float progress)
{
    if (auto* holder = dynamic_cast<CoinHold*>(target()))
        holder->setCoin(valueAt(progress));
}

std::int64_t CCCoinTo::valueAt(float progress) const
{
    // A float cannot hold every large amount, so the end is returned exactly. Before that, 100 to
    // 300 at progress 0.25 gives 150.
    if (progress >= 1)
        return amount;
    return startCoin + static_cast<std::int64_t>(static_cast<float>(amount - startCoin) * progress);
}

CCLBMoneyTo* CCLBMoneyTo::create(float duration, std::int64_t amount)
{
    return make<CCLBMoneyTo>(duration, amount);
}

void CCLBMoneyTo::update(float progress)
{
    // The empty start leaves startCoin at 0, so this count begins from nothing.
    if (auto* label = dynamic_cast<TextNode*>(target()))
        label->setText("$" + Util::smartFormatCoins(valueAt(progress)));
}

void CCRemoveAndCleanupAction::update(float)
{
    if (cleanup)
        target()->removeFromParent();
    else
        target()->detach();
}

namespace {

constexpr double kPi = std::numbers::pi;

/// Anything less than a point off an axis counts as lying on it.
double directionOf(Vec2 way)
{
    // A way of (0.5, -20) gives exactly 3 * kPi / 2.
    if (std::abs(way.y) < 1)
        return way.x > 0 ? 0 : kPi;
    if (std::abs(way.x) < 1)
        return way.y > 0 ? kPi / 2 : 3 * kPi / 2;
    return std::atan2(way.y, way.x);
}

} // namespace

MoveByCircle* MoveByCircle::create(float duration, Vec2 centre, bool shrink)
{
    return make<MoveByCircle>(duration, centre, shrink);
}

void MoveByCircle::update(float progress)
{
    // The radius and angle are taken from where the target stands at the first update.
    if (std::exchange(firstUpdate, false)) {
        const Vec2 spoke = target()->position() - centre;
        radius = spoke.length();
        startAngle_ = directionOf(spoke);
    }
    // With y pointing up, a falling angle runs clockwise: from 0, a quarter of the way leads to
    // straight below the centre.
    const double angle = startAngle_ + (isClockwise() ? -progress : progress) * 2 * kPi;
    const float distance = shrink ? (1 - progress) * radius : radius;
    target()->setPosition(centre + Vec2(std::cos(angle), std::sin(angle)) * distance);
}
