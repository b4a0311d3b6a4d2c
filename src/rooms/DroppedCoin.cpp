/*
 * Animates one coin of a win: a wait of a hundredth of a second per index, four hops along
 * kCoinFloor, the flight to the target and the removal. The random numbers are drawn anew for each
 * coin, so the coins of a shower scatter.
 */
#include "rooms/DroppedCoin.h"

#include "core/Random.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

Action* hopAside(float x)
{
    const int spread = static_cast<int>(randomness::cosmetic() % 200) - 100;
    const int height = static_cast<int>(randomness::cosmetic() % 120) + 10;
    const float time = static_cast<float>(randomness::cosmetic() % 200 + 400) / 1000;
    constexpr float kSpeedUps[] = {1, 2, 2, 3};

    ActionList hops;
    int divisor = 1;
    for (const float speedUp : kSpeedUps) {
        // Adds up because jumpTo takes the landing place. The integer division drops fractions: a
        // spread of 50 moves the coin by 100, 50, 24 and 12.
        x += static_cast<float>(2 * (spread / divisor));
        hops.push_back(jumpTo(time / speedUp, {x, kCoinFloor}, static_cast<float>(2 * height / divisor)));
        divisor *= 2;
    }
    return sequence(hops);
}

} // namespace

void dropCoin(Node* parent, int z, int index, Vec2 source, Vec2 target)
{
    Sprite* coin = ui::addPicture(parent, "ui/particle/penqian.png", source, z);
    coin->setScale(0.5f);
    coin->run(sequence(delay(static_cast<float>(index) * 0.01f), hopAside(source.x), moveTo(0.3f, target), delay(0.5f),
                       removeSelf()));
}
