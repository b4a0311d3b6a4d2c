/*
 * Turns without end and collects symbols as children, each sent to the next place on an inner or
 * an outer ring. A tag made from reel and row lets turnWild find a symbol again after gather has
 * taken it on.
 */
#include "circus/CircusTarget.h"

#include "circus/CircusBoard.h"
#include "engine/Actions.h"
#include "slots/Assets.h"

using namespace engine;

namespace {

constexpr float kTurnInterval = 0.1f;
constexpr float kGatheredScale = 0.4f;

struct Ring {
    int places;
    float radius;
};

constexpr Ring kInnerRing{4, 50};
constexpr Ring kOuterRing{10, 120};

// Places 0 to 3 are on the inner ring and 4 to 13 on the outer. Index 1 gives 90 degrees and (0,
// 50), index 4 gives (120, 0). Index 14 would come round to the place of index 4.
Vec2 ringOffset(int index)
{
    const bool inner = index < kInnerRing.places;
    const Ring ring = inner ? kInnerRing : kOuterRing;
    const float angle = toRadians(360.0f * (inner ? index : index - kInnerRing.places) / ring.places);
    return Vec2(std::cos(angle), std::sin(angle)) * ring.radius;
}

} // namespace

bool CircusTarget::init(float degrees)
{
    degrees_ = degrees;
    run(forever(rotateBy(kTurnInterval, degrees)));
    return Sprite::init(tollvane::slots::assetPath("circus/target.png"));
}

Sprite* CircusTarget::gather(int reel, int row, int symbol, Vec2 from)
{
    Sprite* sprite = addAt(Sprite::fromFrame(circus::frameOf(symbol)), toLocal(from), 0, tagOf(reel, row));
    sprite->run(spawn(moveTo(1, middle() + ringOffset(gathered_++)), scaleTo(1, kGatheredScale)));
    sprite->run(forever(rotateBy(kTurnInterval, -degrees_))); // against the target, and so upright
    return sprite;
}

void CircusTarget::turnWild(int reel, int row, float seconds)
{
    Sprite* symbol = symbolOf(reel, row);
    if (!symbol)
        return;
    // A wild copies the symbol's angle but gets no turn of its own against the target, so it stays
    // upright only while the target holds still.
    const auto addWild = [&] {
        Sprite* wild = addAt(Sprite::fromFrame(circus::frameOf(circus::kWild)), symbol->position());
        wild->setScale(kGatheredScale);
        wild->setRotation(symbol->rotation());
        wild->setOpacity(0);
        return wild;
    };

    symbol->run(fadeOut(seconds));
    addWild()->run(fadeIn(seconds));
    Sprite* glow = addWild();
    glow->setBlend(Blend::Additive);
    glow->run(forever(sequence(fadeIn(1), fadeOut(1))));
}
