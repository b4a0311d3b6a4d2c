#include "engine/Actions.h"

namespace engine {
namespace {

using Curve = std::function<float(float)>;

constexpr float kPi = std::numbers::pi_v<float>;

/// Plays another action at an uneven pace.
class Eased final : public Action {
public:
    Eased(Action* inner, Curve curve) : Action(inner->duration()), inner_(inner), curve_(std::move(curve)) {}

    void finish() override { inner_->finish(); }

private:
    void start() override { beginPart(*inner_); }
    void update(float progress) override { inner_->seek(curve_(std::clamp(progress, 0.0f, 1.0f)) * duration()); }

    Ref<Action> inner_;
    Curve curve_;
};

// Each family is given by its ease-in curve, from which `out` and `inOut` make the other two.

Curve out(Curve in)
{
    return [in = std::move(in)](float t) { return 1 - in(1 - t); };
}

Curve inOut(Curve in)
{
    return [in = std::move(in)](float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

Curve power(float rate)
{
    return [rate](float t) { return std::pow(t, rate); };
}

float sine(float t)
{
    return 1 - std::cos(t * kPi / 2);
}

float exponential(float t)
{
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

/// Draws back by a tenth before it sets off.
float back(float t)
{
    constexpr float kPull = 1.70158f;
    return t * t * ((kPull + 1) * t - kPull);
}

/// A ball dropped, in reverse: parabolas under one gravity, each a quarter as high as the next.
float bounce(float t)
{
    constexpr float kFallsInAll = 2.75f; // the whole, in units of the time that the first fall takes
    const float time = (1 - t) * kFallsInAll;
    float apexTime = 0;
    float halfWidth = 1;
    while (time > apexTime + halfWidth && apexTime + halfWidth < kFallsInAll) {
        apexTime += 1.5f * halfWidth;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - (time - apexTime) * (time - apexTime);
}

Curve spring(float period)
{
    return [period](float t) { return exponential(t) * std::cos((t - 1) * 2 * kPi / period); };
}

} // namespace

Action* ease(Action* action, Curve curve)
{
    return std::isinf(action->duration()) ? action : make<Eased>(action, std::move(curve));
}

// clang-format off
Action* easeIn(Action* action, float rate)         { return ease(action, power(rate)); }
Action* easeOut(Action* action, float rate)        { return ease(action, power(1 / rate)); }
Action* easeInOut(Action* action, float rate)      { return ease(action, inOut(power(rate))); }
Action* sineIn(Action* action)                     { return ease(action, sine); }
Action* sineOut(Action* action)                    { return ease(action, out(sine)); }
Action* sineInOut(Action* action)                  { return ease(action, inOut(sine)); }
Action* exponentialIn(Action* action)              { return ease(action, exponential); }
Action* exponentialOut(Action* action)             { return ease(action, out(exponential)); }
Action* exponentialInOut(Action* action)           { return ease(action, inOut(exponential)); }
Action* backIn(Action* action)                     { return ease(action, back); }
Action* backOut(Action* action)                    { return ease(action, out(back)); }
Action* backInOut(Action* action)                  { return ease(action, inOut(back)); }
Action* bounceIn(Action* action)                   { return ease(action, bounce); }
Action* bounceOut(Action* action)                  { return ease(action, out(bounce)); }
Action* bounceInOut(Action* action)                { return ease(action, inOut(bounce)); }
Action* elasticIn(Action* action, float period)    { return ease(action, spring(period)); }
Action* elastic(Action* action, float period)      { return ease(action, out(spring(period))); }
Action* elasticInOut(Action* action, float period) { return ease(action, inOut(spring(period))); }
// clang-format on

} // namespace engine
