/*
 * Builds short-lived or looping decorations out of engine sprites, particles and actions. The
 * functions share no state: a node comes back with its actions already running but without a
 * parent, and an action does nothing until the caller runs it on a sprite. `createGrowth` is the
 * exception in that it also changes a sprite passed to it.
 */
#include "slots/Effects.h"

#include "core/HotSoundUtil.h"
#include "engine/Actions.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "slots/Assets.h"

namespace tollvane::slots {

using namespace engine;

Node* createCentredLayer(Size size)
{
    Node* layer = Node::create(size);
    layer->setAnchor(anchors::kBottomLeft);
    // The position is the layer's lower left corner: a 960 x 640 layer in a window of 1136 x 640
    // starts at (88, 0).
    layer->setPosition(windowCenter() - size.center());
    return layer;
}

Sprite* createLoop(const std::string& pattern, int first, int last, float secondsPerFrame)
{
    // If the pattern yields no frames, the sprite starts without a picture.
    const Frames pictures = frames(pattern, first, last);
    Sprite* sprite = pictures.empty() ? Sprite::create() : Sprite::create(pictures.front().get());
    sprite->run(forever(animate(pictures, secondsPerFrame)));
    return sprite;
}

Sprite* createGlow(float scale)
{
    Sprite* glow = createLoop("glow_%02d.png", 1, 2);
    glow->setScale(scale);
    return glow;
}

Sprite* createWildWord()
{
    Sprite* word = Sprite::create("wild_word.png");
    word->setScale(0);
    word->run(repeat(sequence(scaleTo(0.5f, 1), delay(1), scaleTo(0.5f, 0)), 3));
    return word;
}

Sprite* createBurst(const std::string& frame)
{
    Sprite* burst = Sprite::create(frame);
    burst->setBlend(Blend::Additive);
    burst->run(spawn(scaleTo(1, 3), fadeOut(1)));
    return burst;
}

// Place and scale `standing` first, because its position and height are read here, once. The grown
// copy hides itself as `standing` appears, but stays a child of its parent.
Sprite* createGrowth(const std::string& frame, Vec2 from, Sprite& standing)
{
    constexpr float kGrowingTime = 0.5f;
    standing.setVisible(false);
    standing.run(sequence(delay(kGrowingTime), showSelf()));

    Sprite* growing = Sprite::create(frame);
    growing->setPosition(from);
    // About a third of the height, one cell of the three.
    growing->setScaleY(0.32f);
    growing->run(sequence(spawn(scaleTo(kGrowingTime, 1, standing.scaleY()), moveTo(kGrowingTime, standing.position())),
                          hideSelf()));
    return growing;
}

ParticleSystem* createCoinBurst(float seconds)
{
    ParticleSystem* coins = createParticles("ui/particle/penqian.plist", "ui/particle/penqian.png");
    if (seconds > 0)
        coins->setDuration(seconds);
    coins->removeWhenFinished();
    return coins;
}

ParticleSystem* createFireflies()
{
    return createParticles("ui/particle/Phengodidae.plist", "ui/particle/Phengodidae.png");
}

ParticleSystem* createCyanFireflies()
{
    ParticleSystem* fireflies = createFireflies();
    fireflies->setColors(Color(3, 249, 255));
    return fireflies;
}

Action* turnOver()
{
    // The mirroring changes while the width is zero, where it can't be seen. Both half turns end
    // at scale 1, whatever the sprite had before.
    const auto halfTurn = [](bool mirrored) {
        return sequence(scaleTo(0.5f, 0, 1), flipX(mirrored), scaleTo(0.5f, 1, 1));
    };
    return sequence(halfTurn(true), halfTurn(false));
}

Action* pulse()
{
    return sequence(scaleTo(0.5f, 1.5f), scaleTo(0.2f, 1));
}

Action* keepTurning(float degrees)
{
    return forever(rotateBy(0.5f, degrees));
}

void playSpecialStop(int reelNo)
{
    constexpr void (*kSounds[])() = {HotSoundUtil::reelSpecialStop1, HotSoundUtil::reelSpecialStop2,
                                     HotSoundUtil::reelSpecialStop3, HotSoundUtil::reelSpecialStop4,
                                     HotSoundUtil::reelSpecialStop5};
    // `reelNo` counts from 1 and must not exceed 5, as it indexes the table unchecked.
    kSounds[reelNo - 1]();
}

} // namespace tollvane::slots
