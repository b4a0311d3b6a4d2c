/*
 * Runs a timed series of callbacks while a white layer fades in and out and an optional picture
 * rises and sinks. `roll` drives everything from one sequence on this node; without a picture only
 * the first wait differs.
 */
#include "slots/Fog.h"

#include "engine/Actions.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "slots/Assets.h"

namespace tollvane::slots {

using namespace engine;

namespace {

constexpr float kRiseTime = 2;
constexpr float kStepTime = 1;
constexpr float kRisenAboveCentre = 80;

Action* cue(std::function<void()> callback)
{
    return callback ? call(std::move(callback)) : nullptr;
}

} // namespace

bool Fog::init(const std::string& bank)
{
    fogLayer_ = add(ColorLayer::create(colors::kWhite.withAlpha(0)));
    // The bank waits a whole window height below the bottom edge. Without a picture `fogSprite_`
    // stays null, which `moveBank` and `roll` check.
    if (!bank.empty())
        fogSprite_ = addAt(createPicture(bank), {windowCenter().x, -windowSize().height});
    return true;
}

void Fog::roll(Cues cues)
{
    // The sound is captured by value because this runs after `roll` has returned and `cues` is
    // gone.
    const auto whiten = [this, sound = cues.sound] {
        fogLayer_->run(sequence(fadeIn(kStepTime), fadeOut(kStepTime)));
        if (!sound.empty())
            playSound(sound);
    };

    stopAllActions();
    moveBank(kRiseTime, windowCenter().y + kRisenAboveCentre);
    // With a bank the cues come at 2, 3, 4 and 5 seconds, without one at 1, 2, 3 and 4. `fogWhite`
    // falls where the one-second fade-in ends, so a switch of screens belongs there.
    run(sequence(delay(fogSprite_ ? kRiseTime : kStepTime), call(whiten), cue(cues.fogUp), delay(kStepTime),
                 cue(cues.fogWhite), delay(kStepTime), call(this, &Fog::moveBank, kStepTime, -windowCenter().y),
                 cue(cues.fogDown), delay(kStepTime), cue(cues.fogGone)));
}

void Fog::moveBank(float seconds, float y)
{
    if (fogSprite_)
        fogSprite_->run(moveTo(seconds, {windowCenter().x, y}));
}

} // namespace tollvane::slots
