#pragma once

#include "engine/Action.h"
#include "engine/SpriteFrame.h"

#include <functional>
#include <vector>

// The builders of actions. Each answers a new autoreleased action for `Node::run`; durations come first, in seconds:
//
//     run(sequence(elastic(scaleTo(1.0f, 1)), delay(2), call(this, &Popup::dismiss)));
//
// Inside a class that has a method of the same name, write `engine::moveTo(...)`.

namespace engine {

// ---- Moving. Each sets the position outright from where it began, so overlapping moves do not add up. ------------

Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
Action* place(Vec2 position);
/// Hops in `jumps` parabolas of that height.
Action* jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
Action* jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
/// Along a cubic curve. For `bezierBy` all three points are offsets from the start.
Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

// ---- Scaling and turning ---------------------------------------------------------------------------------------

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float x, float y);
Action* scaleBy(float seconds, float factor);
Action* scaleBy(float seconds, float x, float y);
/// Takes the shorter way round, though an angle beyond a full turn keeps its further turns.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);

// ---- Look ------------------------------------------------------------------------------------------------------

/// From 0 to 255 and from 255 to 0, whatever the opacity was.
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* fadeTo(float seconds, int opacity);
Action* tintTo(float seconds, Color color);
/// Off and on that many times; ends as visible as it began.
Action* blink(float seconds, int times);
Action* showSelf();
Action* hideSelf();

// ---- For sprites -----------------------------------------------------------------------------------------------

Action* flipX(bool flipped);
Action* flipY(bool flipped);
enum class AfterAnimation { KeepLastFrame, RestoreFrame };
/// Shows each frame for `secondsPerFrame`: `forever(animate(frames("glow_%02d.png", 1, 2), 0.1f))`.
Action* animate(Frames frames, float secondsPerFrame, AfterAnimation after = AfterAnimation::KeepLastFrame);

// ---- Waiting and calling ---------------------------------------------------------------------------------------

Action* delay(float seconds);
Action* call(std::function<void()> callback);
/// Calls a method with copies of the arguments, unless `owner` is gone by then: `call(this, &Reel::stop, column)`.
/// Arguments that point at engine objects are kept alive.
template <class T, class Method, class... Args>
requires std::is_member_function_pointer_v<Method> Action* call(T* owner, Method method, Args... args);
/// Passes the node that runs the action.
Action* callWithTarget(std::function<void(Node*)> callback);
/// Calls `step` every frame with the progress, from 0 to exactly 1.
Action* tween(float seconds, std::function<void(float progress)> step);
Action* removeSelf();

// ---- Combining. Null parts are skipped, so `cheer ? call(...) : nullptr` may stand among them. ---------------------

using ActionList = std::vector<Action*>;

/// One after another. Time left over from a part goes to the next, so long sequences do not drift.
Action* sequence(const ActionList& parts);
/// All at once, for as long as the longest.
Action* spawn(const ActionList& parts);
Action* repeat(Action* action, int times);
Action* forever(Action* action);
/// For `Node::stopActionByTag`.
Action* tagged(int tag, Action* action);

template <std::convertible_to<Action*>... Parts>
Action* sequence(const Parts&... parts)
{
    return sequence(ActionList{static_cast<Action*>(parts)...});
}

template <std::convertible_to<Action*>... Parts>
Action* spawn(const Parts&... parts)
{
    return spawn(ActionList{static_cast<Action*>(parts)...});
}

// ---- Easing ----------------------------------------------------------------------------------------------------

/// Plays `action` with its progress passed through `curve`, which takes 0 to 0 and 1 to 1.
Action* ease(Action* action, std::function<float(float)> curve);
/// Progress to the power of `rate`, of 1 / `rate`, and the first mirrored about the middle.
Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);
Action* sineIn(Action* action);
Action* sineOut(Action* action);
Action* sineInOut(Action* action);
Action* exponentialIn(Action* action);
Action* exponentialOut(Action* action);
Action* exponentialInOut(Action* action);
Action* backIn(Action* action);
Action* backOut(Action* action);
Action* backInOut(Action* action);
Action* bounceIn(Action* action);
Action* bounceOut(Action* action);
Action* bounceInOut(Action* action);
/// `elastic` overshoots and swings into place: it is the ease-out of the three.
Action* elastic(Action* action, float period = 0.3f);
Action* elasticIn(Action* action, float period = 0.3f);
Action* elasticInOut(Action* action, float period = 0.45f);

namespace detail {
/// How `call` stores an argument.
template <class T>
auto held(T value)
{
    if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const Object*>)
        return Ref<std::remove_pointer_t<T>>(value);
    else
        return value;
}
} // namespace detail

template <class T, class Method, class... Args>
requires std::is_member_function_pointer_v<Method> Action* call(T* owner, Method method, Args... args)
{
    auto invoke = [owner, method, ... held = detail::held(std::move(args))] { (owner->*method)(held...); };
    if constexpr (std::is_base_of_v<Object, T>)
        return call(guarded(owner, std::move(invoke)));
    else
        return call(std::move(invoke));
}

} // namespace engine
