/*
 * Routes one touch at a time, and the back key, to nodes. A touch down is offered to the handlers
 * in order, and those that accept it become claimants; moves and the ending go to the claimants
 * alone, and the ending empties their list. Callbacks may change these lists, so the loops hold a
 * reference to the node they call and consult the live list again before the next.
 */
#include "engine/Input.h"

#include "engine/Director.h"
#include "engine/Lifetime.h"
#include "engine/MessageBox.h"

namespace engine {
namespace {

/// Visits the nodes that are in `list` now and still are when their turn comes, until `visit` answers false.
template <class T, class Visit>
void forEachStillIn(const std::vector<T*>& list, Visit visit)
{
    // The copy holds references, so a node that an earlier callback let go of can still be
    // compared with the list, and is then skipped.
    for (T* node : std::vector<Ref<T>>(list.begin(), list.end())) {
        if (std::ranges::count(list, node) > 0 && !visit(*node))
            return;
    }
}

} // namespace

Input& Input::get()
{
    return service<Input>();
}

void Input::touchDown(Vec2 pixel)
{
    // Claimants of a touch that never ended get their cancel while `touch_` still describes it.
    touchCancel();
    if (!enabled_)
        return;
    const Vec2 location = Director::get().pixelToWorld(pixel);
    touch_ = {location, location, location, pixel};
    forEachStillIn(handlers_, [this](Node& handler) {
        if (!handler.touchBegan(touch_))
            return true;
        // The handler may have removed itself during touchBegan; claiming it after that would
        // leave a pointer that `removeHandler` no longer clears.
        if (std::ranges::count(handlers_, &handler) > 0)
            claimants_.push_back(&handler);
        return !handler.swallowsTouches();
    });
}

void Input::touchMove(Vec2 pixel)
{
    follow(pixel);
    forEachStillIn(claimants_, [this](Node& claimant) {
        claimant.touchMoved(touch_);
        return true;
    });
}

void Input::touchUp(Vec2 pixel)
{
    follow(pixel);
    finishTouch(&TouchHandler::touchEnded);
}

void Input::touchCancel()
{
    finishTouch(&TouchHandler::touchCancelled);
}

void Input::backKey()
{
    if (dismissMessageBox() || !enabled_)
        return;
    forEachStillIn(backKeyLayers_, [](Layer& layer) {
        if (layer.isOnStage())
            layer.keyBackClicked();
        return true;
    });
}

void Input::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (!enabled)
        touchCancel();
}

void Input::addHandler(Node& node)
{
    // lower_bound finds the place before equals: among priorities 0, 5, 5 a new 5 goes to index 1
    // and is served before the older two.
    const auto place = std::ranges::lower_bound(handlers_, node.touchPriority(), {}, &Node::touchPriority);
    handlers_.insert(place, &node);
}

void Input::removeHandler(Node& node)
{
    std::erase(handlers_, &node);
    std::erase(claimants_, &node);
}

void Input::reorderHandler(Node& node)
{
    std::erase(handlers_, &node);
    addHandler(node);
}

void Input::follow(Vec2 pixel)
{
    touch_.previous = std::exchange(touch_.location, Director::get().pixelToWorld(pixel));
    touch_.pixel = pixel;
}

void Input::finishTouch(void (TouchHandler::*ending)(const Touch&))
{
    while (!claimants_.empty()) {
        // Leaving the list before the callback runs means that a cancel from inside it cannot
        // reach the same claimant twice.
        const Ref<Node> claimant = claimants_.front();
        claimants_.erase(claimants_.begin());
        (claimant->*ending)(touch_);
    }
}

} // namespace engine
