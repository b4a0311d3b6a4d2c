/*
 * Builds the basic actions, nearly all of them from one template that pairs a measuring function
 * with an applying one. Starting an action measures the target, and each update computes the new
 * state from that measurement and the progress, not from the previous frame, so rounding does not
 * pile up and an uneven frame rate does not change the path. The small helpers above the builders
 * do the interpolation and wrap the common cases: changes that need no measurement, and those that
 * happen at once. Frame animation has a class of its own, because it must also put back the
 * original frame at the end.
 */
#include "engine/Actions.h"

#include "engine/Sprite.h"

namespace engine {
namespace {

/// An action made of two functions: `measure` looks at the target when the action starts, and `apply` is handed what
/// it found with each step of progress.
template <class Measure, class Apply>
class Change final : public Action {
public:
    Change(float seconds, Measure measure, Apply apply)
        : Action(seconds), measure_(std::move(measure)), apply_(std::move(apply))
    {}

private:
    // Measured at each start, not when the action is built, so a repeated action continues from
    // where the target is by then: moving by 10 twice from 0 goes from 0 to 10, then from 10 to
    // 20.
    void start() override { initial_ = std::invoke(measure_, *target()); }
    void update(float progress) override { apply_(*target(), initial_, progress); }

    Measure measure_;
    Apply apply_;
    // Holds a plain value until the first start, so whatever a measure returns must be default
    // constructible.
    std::invoke_result_t<Measure, Node&> initial_{};
};

template <class Measure, class Apply>
Action* change(float seconds, Measure measure, Apply apply)
{
    return make<Change<Measure, Apply>>(seconds, std::move(measure), std::move(apply));
}

/// A change that does not depend on how the target was.
template <class Apply>
Action* overTime(float seconds, Apply apply)
{
    // The 0 is only a placeholder, since Change has to store some measured value.
    return change(
        seconds, [](Node&) { return 0; }, [apply = std::move(apply)](Node& node, int, float t) { apply(node, t); });
}

// Ignores the progress and acts on every update, so it relies on an action of no duration being
// updated just once.
template <class Apply>
Action* instantly(Apply apply)
{
    return overTime(0, [apply = std::move(apply)](Node& node, float) { apply(node); });
}

/// Exactly `from` at 0 and exactly `to` at 1, and constant where they are equal.
float mix(float from, float to, float t)
{
    // The end is returned outright because the formula can miss it: from 1e8 to 0.1 the difference
    // rounds to -1e8 and the sum would be 0.
    return t == 1 ? to : from + (to - from) * t;
}

Vec2 mix(Vec2 from, Vec2 to, float t)
{
    return {mix(from.x, to.x, t), mix(from.y, to.y, t)};
}

// The height above the straight path. With 2 jumps, t = 0.25 gives phase 0.5 and so the full
// height; t = 1 gives phase 0, so the last jump lands exactly.
Vec2 hop(float height, int jumps, float t)
{
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return {0, 4 * height * phase * (1 - phase)};
}

// Evaluates a cubic Bezier curve by repeated mixing. As mix is exact at 1, the curve ends exactly
// on its end point. For coordinates 0, 0, 1, 1 at t = 0.5 the two inner results are 0.25 and 0.75,
// and the answer is 0.5.
Vec2 onCurve(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t)
{
    const Vec2 between = mix(control1, control2, t);
    return mix(mix(mix(start, control1, t), between, t), mix(between, mix(control2, end, t), t), t);
}

Vec2 scaleOf(Node& node)
{
    return {node.scaleX(), node.scaleY()};
}

void setScale(Node& node, Vec2 scale)
{
    node.setScale(scale.x, scale.y);
}

Action* fade(float seconds, float from, float to)
{
    // The cast drops the fraction, so halfway between 0 and 255 gives 127; the end value is still
    // reached exactly.
    return overTime(seconds, [=](Node& node, float t) { node.setOpacity(static_cast<int>(mix(from, to, t))); });
}

Action* flip(void (Sprite::*setFlipped)(bool), bool flipped)
{
    return instantly([=](Node& node) {
        // On a node that is not a sprite this does nothing.
        if (auto* sprite = dynamic_cast<Sprite*>(&node))
            (sprite->*setFlipped)(flipped);
    });
}

/// Shows one frame after another on a sprite.
class Animate final : public Action {
public:
    // The base class is initialised before the members, so the frames are counted before they are
    // moved from.
    Animate(Frames frames, float secondsPerFrame, AfterAnimation after)
        : Action(static_cast<float>(frames.size()) * secondsPerFrame), frames_(std::move(frames)), after_(after)
    {}

    void finish() override
    {
        // Shows the last frame even when the original follows at once, so both endings pass
        // through the same state.
        update(1);
        if (sprite_ && after_ == AfterAnimation::RestoreFrame)
            sprite_->setFrame(original_);
    }

private:
    void start() override
    {
        // Stays null on a node that is not a sprite, which turns the later steps into no-ops. The
        // original frame is held by a Ref, so it survives while other frames are shown.
        sprite_ = dynamic_cast<Sprite*>(target());
        original_ = sprite_ ? sprite_->frame() : nullptr;
    }

    void update(float progress) override
    {
        if (!sprite_ || frames_.empty())
            return;
        // Keeps a frame from showing late when the progress falls just short of its boundary: with
        // 10 frames, 0.29995 gives 2.9995, and the slack lifts it to frame 3.
        constexpr float kRoundingSlack = 1e-3f;
        const int count = static_cast<int>(frames_.size());
        const int index = static_cast<int>(progress * static_cast<float>(count) + kRoundingSlack);
        // Progress 1 gives an index equal to the count, and an easing may go beyond either end;
        // clamping keeps to the first and last frames.
        SpriteFrame* frame = frames_[std::clamp(index, 0, count - 1)];
        if (sprite_->frame() != frame)
            sprite_->setFrame(frame);
    }

    Frames frames_;
    AfterAnimation after_;
    Sprite* sprite_ = nullptr;
    Ref<SpriteFrame> original_;
};

} // namespace

void Action::begin(Node& target, const Action& outermost)
{
    // Both pointers must be set before start, which may read the target or begin parts that share
    // the outermost action's stopped flag.
    target_ = &target;
    outermost_ = &outermost;
    start();
}

// ---- Moving ----------------------------------------------------------------------------------------------------

Action* moveTo(float seconds, Vec2 position)
{
    return change(seconds, &Node::position,
                  [=](Node& node, Vec2 from, float t) { node.setPosition(mix(from, position, t)); });
}

Action* moveBy(float seconds, Vec2 offset)
{
    return change(seconds, &Node::position,
                  [=](Node& node, Vec2 from, float t) { node.setPosition(from + offset * t); });
}

Action* place(Vec2 position)
{
    return instantly([=](Node& node) { node.setPosition(position); });
}

Action* jumpTo(float seconds, Vec2 position, float height, int jumps)
{
    // The hop is added to the straight path: from (0, 0) to (100, 0) with height 50 and one jump,
    // the middle is (50, 50).
    return change(seconds, &Node::position, [=](Node& node, Vec2 from, float t) {
        node.setPosition(mix(from, position, t) + hop(height, jumps, t));
    });
}

Action* jumpBy(float seconds, Vec2 offset, float height, int jumps)
{
    return change(seconds, &Node::position,
                  [=](Node& node, Vec2 from, float t) { node.setPosition(from + offset * t + hop(height, jumps, t)); });
}

Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end)
{
    return change(seconds, &Node::position,
                  [=](Node& node, Vec2 from, float t) { node.setPosition(onCurve(from, control1, control2, end, t)); });
}

Action* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end)
{
    // The curve is worked out from the origin and then shifted by the starting position, which is
    // what makes all three points offsets.
    return change(seconds, &Node::position, [=](Node& node, Vec2 from, float t) {
        node.setPosition(from + onCurve({}, control1, control2, end, t));
    });
}

// ---- Scaling and turning ---------------------------------------------------------------------------------------

Action* scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float x, float y)
{
    return change(seconds, &scaleOf, [=](Node& node, Vec2 from, float t) { setScale(node, mix(from, {x, y}, t)); });
}

Action* scaleBy(float seconds, float factor)
{
    return scaleBy(seconds, factor, factor);
}

Action* scaleBy(float seconds, float x, float y)
{
    // The goal is a multiple of the scale found at the start: from 2 with factor 3 it is 6,
    // passing 4 halfway.
    return change(seconds, &scaleOf, [=](Node& node, Vec2 from, float t) {
        setScale(node, mix(from, {from.x * x, from.y * y}, t));
    });
}

// The start is first brought within one turn, then a turn of more than 180 degrees is shortened by
// 360. From 350 to 10 the difference of -340 becomes 20, so the node passes 360 and is set to 10
// at the end, the same direction as 370.
Action* rotateTo(float seconds, float degrees)
{
    const auto withinOneTurn = [](Node& node) { return std::fmod(node.rotation(), 360.0f); };
    return change(seconds, withinOneTurn, [=](Node& node, float from, float t) {
        float turn = degrees - from;
        if (std::abs(turn) > 180)
            turn -= std::copysign(360.0f, turn);
        node.setRotation(t == 1 ? std::fmod(degrees, 360.0f) : from + turn * t);
    });
}

Action* rotateBy(float seconds, float degrees)
{
    return change(seconds, &Node::rotation,
                  [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

// ---- Look ------------------------------------------------------------------------------------------------------

Action* fadeIn(float seconds)
{
    return fade(seconds, 0, 255);
}

Action* fadeOut(float seconds)
{
    return fade(seconds, 255, 0);
}

Action* fadeTo(float seconds, int opacity)
{
    return change(seconds, &Node::opacity,
                  [=](Node& node, int from, float t) { node.setOpacity(static_cast<int>(mix(from, opacity, t))); });
}

Action* tintTo(float seconds, Color color)
{
    return change(seconds, &Node::color, [=](Node& node, Color from, float t) {
        node.setColor({mix(from.r, color.r, t), mix(from.g, color.g, t), mix(from.b, color.b, t)});
    });
}

Action* blink(float seconds, int times)
{
    // Each cycle is hidden for its first half and shown for its second: with 2 times, the node is
    // hidden up to t = 0.25 and then shown until 0.5. The end restores the measured visibility, so
    // a hidden node flashes but ends hidden.
    return change(seconds, &Node::isVisible, [=](Node& node, bool wasVisible, float t) {
        node.setVisible(t >= 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.0f) > 0.5f);
    });
}

Action* showSelf()
{
    return instantly([](Node& node) { node.setVisible(true); });
}

Action* hideSelf()
{
    return instantly([](Node& node) { node.setVisible(false); });
}

// ---- For sprites -----------------------------------------------------------------------------------------------

Action* flipX(bool flipped)
{
    return flip(&Sprite::setFlippedX, flipped);
}

Action* flipY(bool flipped)
{
    return flip(&Sprite::setFlippedY, flipped);
}

Action* animate(Frames frames, float secondsPerFrame, AfterAnimation after)
{
    return make<Animate>(std::move(frames), secondsPerFrame, after);
}

// ---- Waiting and calling ---------------------------------------------------------------------------------------

Action* delay(float seconds)
{
    // The base class does nothing in its updates, so only the duration counts.
    return make<Action>(seconds);
}

Action* call(std::function<void()> callback)
{
    // Calling an empty std::function would throw, so an empty callback is skipped.
    return instantly([callback = std::move(callback)](Node&) {
        if (callback)
            callback();
    });
}

Action* callWithTarget(std::function<void(Node*)> callback)
{
    return instantly([callback = std::move(callback)](Node& node) { callback(&node); });
}

Action* tween(float seconds, std::function<void(float)> step)
{
    return overTime(seconds, [step = std::move(step)](Node&, float t) { step(t); });
}

Action* removeSelf()
{
    return instantly([](Node& node) { node.removeFromParent(); });
}

Action* tagged(int tag, Action* action)
{
    // Sets the tag on the action itself and hands back the same one, not a copy; it must not be
    // null.
    action->setTag(tag);
    return action;
}

} // namespace engine
