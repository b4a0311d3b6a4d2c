/*
 * Animates the crates: new ones drop in from above, remaining ones fall to their new cells, and
 * both land with a bounce, a sound and perhaps some dust.
 */
#include "slots/RedHat/HotSlotReel.h"

#include "core/Random.h"
#include "engine/Actions.h"
#include "slots/Assets.h"

namespace tollvane::slots::RedHat {

using namespace engine;

namespace {

constexpr int kDustZ = 2;

int roll(int limit)
{
    return static_cast<int>(randomness::cosmetic() % limit);
}

void playBoxCrash()
{
    playSound("red_hat/sound/box_crash");
}

Action* crashTo(float seconds, Vec2 rest)
{
    return sequence(bounceInOut(moveTo(seconds, rest)), call(playBoxCrash));
}

} // namespace

void HotSlotReel::dropIn(ReelItem& item, Vec2 rest, int order)
{
    // Each later crate starts 200 higher. One landing in five raises dust.
    item.setY(700 + 200 * order);
    item.run(crashTo(landingTime(order), rest));
    if (roll(5) == 0)
        raiseDust(rest, landingTime(order));
}

void HotSlotReel::fallBack(ReelItem& item, Vec2 rest, float wait, int order)
{
    item.run(sequence(delay(wait), crashTo(0.4f, rest)));
    raiseDust(rest, landingTime(order));
}

/// Up to four puffs along the top edge of the cell, each less likely than the one before.
void HotSlotReel::raiseDust(Vec2 rest, float wait)
{
    // The limit is rolled anew each time round: a first puff has a chance of 4/5, a second 4/5 *
    // 3/5 = 12/25, and a fifth is impossible as roll(5) ends at 4.
    for (int puffs = 0; puffs < roll(5); ++puffs) {
        const Vec2 spot{roll(static_cast<int>(width())), rest.y + geometry.step / 2};
        Sprite* puff = addAt(Sprite::create("dust.png"), spot, kDustZ);
        // Flat, and so unseen, until its wait is over.
        puff->setScaleY(0);
        puff->run(sequence(delay(wait), scaleTo(0.2f, 1), moveBy(0.4f, {0, roll(30)}), removeSelf()));
    }
}

} // namespace tollvane::slots::RedHat
