/*
 * Runs the cycle of filling, offering, using and counting down, with two looks for it. The base
 * class keeps the flags that decide whether a tap counts, progress is taken or a count-down may
 * start; the globe and the leaves do the animation and call powupFull when they are full. A tap
 * leaves through onPressed, after which setPowerUpUsed starts the count-down or offerAgain
 * restores the offer. The last tick lets progress in again from level 0, and closeProgress ends
 * the cycle.
 */
#include "bingo/PowerupMeter.h"

#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "ui/GameActions.h"
#include "ui/Layout.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr unsigned kReadySounds = 3;

constexpr const char* kGlobeFrames = "*_tower_ball_%d.png";
constexpr int kFullFrame = 6;

constexpr int kLeaves = 9;
constexpr int kLastLeaf = kLeaves - 1;
constexpr int kLeavesPerLevel = 3;
// Nine leaves of 40 degrees make the full circle. The count, this angle and the leaves per level
// must change together, since three levels of three leaves have to reach every leaf exactly once.
constexpr float kLeafAngle = 40;

/// Null for the kinds that nobody can own.
const char* pictureOf(BingoPowerupType type)
{
    // None stands for the basket here, so it is answered before the owned kinds are searched.
    if (type == BingoPowerupType::None)
        return "*_prop_shopping_basket.png";
    const auto kind = std::ranges::find(kOwnedPowerups, type, &OwnedPowerup::type);
    return kind == kOwnedPowerups.end() ? nullptr : kind->picture;
}

} // namespace

PowerupMeter::PowerupMeter(const BingoTheme& theme, Style style) : theme(theme), style_(style)
{
    const std::string empty = theme.named(style.emptyFrame);
    // The menu item takes the taps and keeps the empty picture; the ball, added after it, is what
    // changes.
    ui::addMenu(this)->add(SpriteMenuItem::create(empty, colors::kWhite, {this, &PowerupMeter::onPowerUpClick}));
    ball = add(Sprite::create(empty));
}

void PowerupMeter::powupFull()
{
    // Picks one of the sounds that end in 0, 1 and 2.
    theme.play(format("powerup_ready_%u", Util::randNum() % kReadySounds));
    showOffer();
}

void PowerupMeter::showOffer()
{
    // A kind without a picture leaves the ball as it is.
    if (const char* picture = pictureOf(offered))
        ball->setPicture(theme.named(picture));
    if (offered != BingoPowerupType::None) {
        showSparks();
        ball->setOpacity(0);
        ball->run(fadeIn(2));
    }
    // The offer can be tapped at once, even while its picture is still fading in. Progress stays
    // shut from here until a count-down has run out.
    ready_ = !closed_;
    progressEnabled = false;
}

void PowerupMeter::showSparks()
{
    auto* sparks = addAt(ParticleSystem::create(theme.file(theme.tower.meterParticles)), {0, style_.sparkOffset});
    sparks->setLife(0.2f);
    sparks->setDuration(1.5f);
    sparks->removeWhenFinished();
    sparks->run(forever(MoveByCircle::create(0.5f, {0, 0}, false)));
}

void PowerupMeter::onPowerUpClick()
{
    if (!ready_)
        return;
    // Changed before the handler is called, because the handler may itself call setPowerUpUsed or
    // offerAgain, whose result must stand. A real power-up is no longer ready after one tap, so a
    // double tap presses it once. The handler has to be set before the meter can be tapped.
    ready_ = offered == BingoPowerupType::None; // the basket can be tapped again
    onPressed(offered);
}

void PowerupMeter::offerAgain()
{
    // Asks for woundDown_ and not closed_, which the leaves clear again after closing. A meter
    // that is filling or counting down has nothing to offer.
    ready_ = !woundDown_ && !progressEnabled && !countingDown;
}

void PowerupMeter::setPowerUpUsed(BingoPowerupType type, int seconds)
{
    ready_ = false;
    showUsed();
    if (type == BingoPowerupType::DoublePayout)
        showDoublePayout();
    startCountDownTime(seconds);
}

void PowerupMeter::showDoublePayout()
{
    // The sign goes into the meter's parent, at the meter's own position, so the meter must
    // already have been added to the tower.
    auto* sign =
        ui::addPicture(parent(), theme.file("*_bingo_card_double_payout.png"), position(), style_.doublePayoutZ);
    sign->setScale(0);
    sign->run(sequence(scaleTo(0.5f, 0.5f), fadeOut(0.2f), removeSelf()));
}

void PowerupMeter::startCountDownTime(int seconds)
{
    // Once closed, a use still takes the offer off the meter, but no ticks follow.
    if (closed_)
        return;
    countDownStep_ = 0;
    countingDown = true;
    showCountDownStart();
    stopCountDownTime();
    // The old ticks are stopped first so that the new interval applies from the start. For 12
    // seconds the leaves tick every 12 / 10 = 1.2 seconds: nine ticks bring back a leaf each and
    // the tenth ends the count-down. A negative time counts as zero.
    schedule(&PowerupMeter::onCountDownTime, std::max(static_cast<float>(seconds), 0.0f) / style_.ticksPerFreeze);
}

void PowerupMeter::stopCountDownTime()
{
    unschedule(&PowerupMeter::onCountDownTime);
}

void PowerupMeter::onCountDownTime()
{
    if (countDownStep_ < style_.shownTicks) {
        showCountDownStep(countDownStep_++);
        return;
    }
    stopCountDownTime();
    countingDown = false;
    progressEnabled = true;
    // Both levels start from zero together, or the next fill would be taken as already shown.
    shownLevel = targetLevel = 0;
}

void PowerupMeter::closeProgress()
{
    // The ticks have to stop first, since the last of them would let progress in again.
    stopCountDownTime();
    progressEnabled = false;
    shownLevel = targetLevel = 0;
    ready_ = false;
    closed_ = woundDown_ = true;
    showClosing();
}

// ---- The globe -------------------------------------------------------------------------------------------------

GlobeMeter::GlobeMeter(const BingoTheme& theme)
    : PowerupMeter(theme, {.emptyFrame = "*_tower_ball_0.png",
                           .sparkOffset = 25,
                           .doublePayoutZ = 8,
                           .ticksPerFreeze = kFullFrame,
                           .shownTicks = kFullFrame + 1})
{}

void GlobeMeter::showPowerupProgress(int level)
{
    // A level that is already the target is ignored, so that its animation doesn't start over.
    // Once the globe is topping up or full, progress no longer touches it.
    if (countingDown || !progressEnabled || level == targetLevel || fill_ != Fill::Partial)
        return;
    showProgress(level);
    targetLevel = level;
}

void GlobeMeter::showPowerup(BingoPowerupType type)
{
    if (countingDown)
        return;
    // The new kind is stored even while the globe is topping up; onFilled then offers the latest
    // one. A full globe shows its offer again only if the kind has changed, which spares it a
    // repeat of the sparks and the fade.
    const bool changed = std::exchange(offered, type) != type;
    if (fill_ == Fill::Partial && progressEnabled)
        showProgress(kFullLevel);
    else if (fill_ == Fill::Full && changed)
        showOffer();
}

void GlobeMeter::showProgress(int level)
{
    if (level < 1 || level > kFullLevel)
        return;
    // Marked before the animation starts, because another call to play would stop it and onFilled
    // would never come.
    if (level == kFullLevel)
        fill_ = Fill::Topping;
    // Each level plays two pictures: 1 and 2, then 3 and 4, then 5 and 6, for half a second each.
    play(2 * level - 1, 2 * level, 0.5f, level == kFullLevel ? call(this, &GlobeMeter::onFilled) : nullptr);
}

void GlobeMeter::play(int firstFrame, int lastFrame, float secondsPerFrame, Action* then)
{
    ball->stopAllActions();
    // The fade of an offer may have been stopped halfway, which would leave the globe partly
    // transparent.
    ball->setOpacity(255);
    ball->run(sequence(animate(frames(theme.named(kGlobeFrames), firstFrame, lastFrame), secondsPerFrame), then));
}

void GlobeMeter::onFilled()
{
    fill_ = Fill::Full;
    powupFull();
}

void GlobeMeter::showUsed()
{
    // Makes the globe ready to fill again after the count-down, and puts the full picture in place
    // of the power-up.
    fill_ = Fill::Partial;
    showCountDownStep(0);
}

void GlobeMeter::showCountDownStep(int step)
{
    // Drains downwards: step 0 shows picture 6 and step 6 shows picture 0.
    ball->setPicture(theme.named(format(kGlobeFrames, kFullFrame - step)));
}

void GlobeMeter::showClosing()
{
    // The closing animation also stops a topping-up, whose onFilled can then no longer change this
    // state.
    fill_ = Fill::Partial;
    play(2, 0, 2);
}

// ---- The leaves ------------------------------------------------------------------------------------------------

LeafMeter::LeafMeter(const BingoTheme& theme)
    : PowerupMeter(theme, {.emptyFrame = "egypt_tower_ball.png",
                           .sparkOffset = -25,
                           .doublePayoutZ = 5,
                           .ticksPerFreeze = kLeaves + 1,
                           .shownTicks = kLeaves})
{
    for (int i = 0; i < kLeaves; ++i) {
        leaves_.push_back(add(Sprite::create("egypt_tower_leaf.png")));
        // Leaf 0 stands at 0 degrees and leaf 8 at 320.
        leaves_.back()->setRotation(kLeafAngle * i);
    }
}

void LeafMeter::showPowerupProgress(int level)
{
    if (countingDown || !progressEnabled)
        return;
    // The target is stored even while leaves are peeling, and leafFinished then carries on towards
    // it one level at a time. If level 3 is asked for while level 1 peels, level 2 is still played
    // in between.
    targetLevel = std::min(level, kFullLevel);
    if (!animating_ && shownLevel < targetLevel)
        showProgress(shownLevel + 1);
}

void LeafMeter::showPowerup(BingoPowerupType type)
{
    if (countingDown)
        return;
    offered = type;
    // A full meter only changes its offer; otherwise the missing levels peel first and powupFull
    // makes the offer.
    if (shownLevel == kFullLevel)
        showOffer();
    else
        showPowerupProgress(kFullLevel);
}

void LeafMeter::showProgress(int level)
{
    animating_ = true;
    for (int i = 0; i < kLeavesPerLevel; ++i) {
        // Level 1 peels leaves 0 to 2, level 2 leaves 3 to 5 and level 3 leaves 6 to 8.
        const int leaf = (level - 1) * kLeavesPerLevel + i;
        // Each folds onto its neighbour, but for the last, which has none left.
        Action* peel =
            leaf == kLastLeaf ? fadeOut(0.3f) : sequence(rotateTo(0.2f, kLeafAngle * (leaf + 1)), fadeOut(0.2f));
        // Only the third leaf reports, as it ends last. Even in level 3, where its peel is
        // shorter, it ends after 0.4 + 0.3 = 0.7 seconds and the leaf before it after 0.6.
        Action* finish = i == kLeavesPerLevel - 1 ? call(this, &LeafMeter::leafFinished, level) : nullptr;
        leaves_[leaf]->run(sequence(delay(0.2f * i), peel, finish));
    }
}

void LeafMeter::leafFinished(int level)
{
    animating_ = false;
    shownLevel = level;
    if (level == kFullLevel)
        powupFull();
    else if (level < targetLevel)
        showProgress(level + 1);
}

void LeafMeter::showUsed()
{
    // Takes the power-up's picture away.
    ball->setFrame(nullptr);
}

void LeafMeter::showCountDownStart()
{
    // Stopping the leaves also drops a leafFinished that is still to come, so the flag must be
    // cleared by hand, or no later level would start.
    animating_ = false;
    for (int i = 0; i < kLeaves; ++i) {
        leaves_[i]->stopAllActions();
        leaves_[i]->setOpacity(0);
        // Each leaf waits unseen at its neighbour's angle, where peeling would have left it, so
        // that bringBack can turn it home by 40 degrees.
        leaves_[i]->setRotation(kLeafAngle * (i + 1));
    }
}

void LeafMeter::showCountDownStep(int step)
{
    // The leaves return in the reverse of the order in which they peeled: step 0 brings leaf 8 and
    // step 8 leaf 0.
    bringBack(kLastLeaf - step, 0);
}

void LeafMeter::bringBack(int leaf, float wait, Action* then)
{
    leaves_[leaf]->run(sequence(delay(wait), fadeIn(0.1f), rotateTo(0.1f, kLeafAngle * leaf), then));
}

void LeafMeter::showClosing()
{
    showCountDownStart();
    // The last leaf only fades in, so it needs its own angle of 320 degrees first.
    leaves_[kLastLeaf]->setRotation(kLeafAngle * kLastLeaf);
    leaves_[kLastLeaf]->run(fadeIn(0.2f));
    // The waits grow towards the front: leaf 7 starts after 0.1 seconds, leaf 1 after 0.7 and leaf
    // 0 last, after 0.8.
    for (int leaf = 1; leaf < kLastLeaf; ++leaf)
        bringBack(leaf, 0.1f * (kLastLeaf - leaf));
    // The leaves close the meter for good, but its gate opens again behind the last of them.
    bringBack(0, 0.1f * kLastLeaf, call(this, &LeafMeter::reopenCountDown));
}
