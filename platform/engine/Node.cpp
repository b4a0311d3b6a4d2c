/*
 * Links nodes into a tree, walks them on and off stage, steps their actions, keeps their timers
 * and draws them. The scheduler and the input dispatcher hold a node only while it is on stage, so
 * entering registers it and exiting takes it out again. Leaving a parent first defers the node's
 * release to the end of the frame, so callers further up the stack still have a valid object.
 * Stopped actions leave null slots, which are closed up only after the stepping loop.
 */
#include "engine/Node.h"

#include "engine/Actions.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace engine {
namespace {

constexpr const char* kUpdateTimer = "engine:update";

} // namespace

struct Node::NamedTimer {
    std::string key;
    Timer timer;
};

Node* Node::create(Size size)
{
    Node* node = create();
    node->setSize(size);
    return node;
}

Node::Node() = default;

Node::~Node()
{
    if (actorSlot_ >= 0)
        Scheduler::get().removeActor(*this);
    if (isOnStage() && touchEnabled_)
        Input::get().removeHandler(*this);
    // Children and actions may have other owners and outlive this node, so their links back to it
    // are cleared.
    for (Node* child : children_)
        child->parent_ = nullptr;
    for (Action* action : actions_) {
        if (action)
            action->running_ = false;
    }
}

// ---- Place -----------------------------------------------------------------------------------------------------

void Node::stretchTo(Size size)
{
    // The scale is a ratio to the unscaled size: content 50 wide stretched to 200 gets scale 4. An
    // empty box keeps its scale, since there is nothing to divide by.
    if (!size_.isEmpty())
        setScale(size.width / size_.width, size.height / size_.height);
}

void Node::setRotation(float degrees)
{
    rotation_ = degrees;
    const float radians = toRadians(degrees);
    // Positive degrees turn clockwise while y points up, hence the negated sine: 90 degrees gives
    // (0, -1).
    heading_ = {std::cos(radians), -std::sin(radians)};
}

Transform Node::toParentTransform() const
{
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    Transform transform{heading_ * scale_.x, heading_.perpendicular() * scale_.y, {}};
    // Chosen so that the pivot lands on the position whatever the scale and rotation. Size 100x50,
    // anchor (0.5, 0.5) and position (200, 100) put the origin at (150, 75), or at (100, 50) with
    // scale 2. When not placed by the anchor, the unscaled box has its origin at (200, 100).
    transform.origin = (placedByAnchor_ ? position_ : position_ + pivot) - transform.turn(pivot);
    return transform;
}

Transform Node::toWorldTransform() const
{
    // Recomputed up to the root on each call, so the cost grows with the depth.
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::isVisibleInTree() const
{
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

// ---- Tree ------------------------------------------------------------------------------------------------------

void Node::adopt(Node* child)
{
    if (!child)
        return;
    // A child that had another parent exits there first but keeps its actions and timers.
    child->detach();
    child->parent_ = this;
    insertByZOrder(child);
    if (isOnStage())
        child->enterStage();
    // While this node is still entering, the child waits for this node's own `finishEntering` to
    // reach it.
    if (stage_ == Stage::On)
        child->finishEntering();
}

void Node::insertByZOrder(Ref<Node> child)
{
    // Keeps the list sorted, which drawing relies on. The upper bound places a node after its
    // equals: z 0 goes third into 0, 0, 1.
    const auto place = std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder_);
    children_.insert(place, std::move(child));
}

void Node::removeFromParent()
{
    if (!parent_)
        return;
    detach();
    // Comes after detaching, so that whatever an `onExit` hook has started is stopped too.
    stopEverything();
}

void Node::detach()
{
    if (!parent_)
        return;
    // Must precede the erase below, which may drop the last reference.
    keepForThisFrame(this);
    exitStage();
    // `onExit` still sees the parent, and may itself have left it.
    if (Node* parent = std::exchange(parent_, nullptr))
        std::erase(parent->children_, this);
}

void Node::removeAllChildren()
{
    for (Node* child : children()) {
        // The hooks of an earlier sibling may have moved this child elsewhere.
        if (child->parent_ == this)
            child->removeFromParent();
    }
}

void Node::removeChildByTag(int tag)
{
    if (Node* child = findChild(tag))
        child->removeFromParent();
}

Node* Node::findChild(int tag) const
{
    const auto child = std::ranges::find(children_, tag, &Node::tag_);
    return child != children_.end() ? child->get() : nullptr;
}

void Node::setZOrder(int z)
{
    zOrder_ = z;
    if (!parent_)
        return;
    // Holds the node while it is in no list. Even with an unchanged z it is reinserted after its
    // equals.
    Ref<Node> self = this;
    std::erase(parent_->children_, this);
    parent_->insertByZOrder(std::move(self));
}

// ---- Stage. Any hook may add or remove nodes, so each step checks that it is still due. ---------------------------

void Node::enterStage()
{
    if (isOnStage())
        return;
    // Set before any hook runs, so a nested call returns at once and a child added by a hook
    // enters through `adopt`.
    stage_ = Stage::Entering;
    if (!actions_.empty())
        Scheduler::get().addActor(*this);
    if (touchEnabled_)
        Input::get().addHandler(*this);
    for (Node* child : children()) {
        if (child->parent_ == this && isOnStage())
            child->enterStage();
    }
    // A child's hook may have taken this node off stage again.
    if (isOnStage())
        onEnter();
}

void Node::finishEntering()
{
    if (stage_ != Stage::Entering)
        return;
    // Set before the children are visited, so a child that a hook adds now is finished by `adopt`.
    stage_ = Stage::On;
    for (Node* child : children())
        child->finishEntering();
    if (isOnStage())
        onEnterTransitionDidFinish();
}

void Node::exitStage()
{
    if (!isOnStage())
        return;
    stage_ = Stage::Off;
    if (actorSlot_ >= 0)
        Scheduler::get().removeActor(*this);
    if (touchEnabled_)
        Input::get().removeHandler(*this);
    for (Node* child : children()) {
        if (child->parent_ == this)
            child->exitStage();
    }
    onExit();
}

void Node::stopEverything()
{
    // Slots are emptied rather than erased, because `advanceActions` may be looping over them.
    // Unlike `stopAction`, this leaves `stopped_` unset.
    for (Ref<Action>& slot : actions_)
        dropAction(slot);
    unscheduleAll();
    for (Node* child : children_)
        child->stopEverything();
}

// ---- Actions ---------------------------------------------------------------------------------------------------

Action* Node::run(Action* action)
{
    if (!action)
        return nullptr;
    if (action->running_) {
        logLine("an action cannot run on two nodes at once");
        return action;
    }
    auto& scheduler = Scheduler::get();
    action->running_ = true;
    action->stopped_ = false;
    action->elapsed_ = 0;
    // Makes `advanceActions` skip the action in the frame that started it, so its time counts from
    // the next one.
    action->startFrame_ = scheduler.frame();
    // Stored before `begin`, so that an action stopped from there is found in its slot. Off stage
    // it waits here until `enterStage` registers the node.
    actions_.emplace_back(action);
    if (isOnStage())
        scheduler.addActor(*this);
    action->begin(*this, *action);
    return action;
}

Action* Node::after(float seconds, std::function<void()> callback)
{
    return run(sequence(delay(seconds), call(std::move(callback))));
}

/// The action may be the one that is playing just now, so it outlives the frame and its slot stays.
void Node::dropAction(Ref<Action>& slot)
{
    if (!slot)
        return;
    slot->running_ = false;
    keepForThisFrame(slot);
    slot = nullptr;
}

void Node::stopAllActions()
{
    // Stopping never resizes the list, so the loop stays valid; null slots are ignored.
    for (Action* action : actions_)
        stopAction(action);
}

void Node::stopAction(Action* action)
{
    const auto slot = std::ranges::find(actions_, action, &Ref<Action>::get);
    // A null argument would match an emptied slot, hence the first test.
    if (!action || slot == actions_.end())
        return;
    action->stopped_ = true;
    dropAction(*slot);
}

void Node::stopActionByTag(int tag)
{
    stopAction(actionByTag(tag));
}

Action* Node::actionByTag(int tag) const
{
    const auto slot = std::ranges::find_if(actions_, [tag](Action* action) { return action && action->tag() == tag; });
    return slot != actions_.end() ? slot->get() : nullptr;
}

int Node::actionCount() const
{
    return static_cast<int>(std::ranges::count_if(actions_, [](Action* action) { return action != nullptr; }));
}

void Node::advanceActions(float seconds, unsigned long frame)
{
    bool hasGaps = false;
    // Goes by index and rereads the size, because actions may start others and make the list
    // reallocate. It ends early if one takes the node off stage.
    for (std::size_t i = 0; i < actions_.size() && isOnStage(); ++i) {
        Action* action = actions_[i];
        if (action && action->startFrame_ != frame) {
            action->elapsed_ += seconds;
            // With a duration of 1, going from 0.5 by 0.25 seeks to 0.75, while going from 0.75 by
            // 0.5 finishes instead of seeking to 1.25. The tolerance absorbs rounding just short
            // of the end.
            if (action->elapsed_ + kTimeTolerance < action->duration_) {
                action->seek(action->elapsed_);
            } else {
                action->finish();
                dropAction(actions_[i]);
            }
        }
        // Reads the slot afresh, since the action may have stopped itself. A slot emptied behind
        // the index is noticed on the next pass.
        hasGaps |= !actions_[i];
    }
    if (hasGaps)
        std::erase(actions_, nullptr);
    if (actions_.empty() && actorSlot_ >= 0)
        Scheduler::get().removeActor(*this);
}

// ---- Timers ----------------------------------------------------------------------------------------------------

void Node::startUpdates()
{
    if (!isScheduled(kUpdateTimer))
        schedule(kUpdateTimer, 0, [this](float seconds) { update(seconds); });
}

void Node::stopUpdates()
{
    unschedule(kUpdateTimer);
}

Node::NamedTimer& Node::timerNamed(const TimerKey& key)
{
    const auto found = std::ranges::find(timers_, key.bytes, &NamedTimer::key);
    // The reference points into the vector, so it must be used before timers are added or removed.
    return found != timers_.end() ? *found : timers_.emplace_back(NamedTimer{key.bytes, {}});
}

void Node::schedule(const TimerKey& key, float interval, std::function<void(float)> callback)
{
    Timer& timer = timerNamed(key).timer;
    // A running timer takes the new callback as well as the interval.
    if (timer.isRunning())
        timer.change(interval, std::move(callback));
    else
        timer.start(interval, true, this, std::move(callback));
}

void Node::scheduleOnce(const TimerKey& key, float delay, std::function<void(float)> callback)
{
    timerNamed(key).timer.start(delay, false, this, std::move(callback));
}

void Node::unschedule(const TimerKey& key)
{
    std::erase_if(timers_, [&](const NamedTimer& named) { return named.key == key.bytes; });
}

void Node::unscheduleAll()
{
    timers_.clear();
}

bool Node::isScheduled(const TimerKey& key) const
{
    const auto found = std::ranges::find(timers_, key.bytes, &NamedTimer::key);
    // An entry stays in the list after its timer has ended, so finding it is not enough.
    return found != timers_.end() && found->timer.isRunning();
}

// ---- Touches ---------------------------------------------------------------------------------------------------

void Node::setTouchEnabled(bool enabled)
{
    // Off stage only the flag changes, and `enterStage` acts on it later.
    if (std::exchange(touchEnabled_, enabled) == enabled || !isOnStage())
        return;
    if (enabled)
        Input::get().addHandler(*this);
    else
        Input::get().removeHandler(*this);
}

void Node::setTouchPriority(int priority)
{
    if (std::exchange(touchPriority_, priority) != priority && touchEnabled_ && isOnStage())
        Input::get().reorderHandler(*this);
}

// ---- Drawing ---------------------------------------------------------------------------------------------------

void Node::setEffect(NodeEffect* effect)
{
    // The old effect may be the one drawing at this moment.
    keepForThisFrame(effect_);
    effect_ = effect;
}

void Node::visit(Renderer& renderer, const Transform& parentWorld)
{
    if (!visible_)
        return;
    const Transform world = parentWorld * toParentTransform();
    if (effect_)
        effect_->draw(*this, renderer, world);
    else
        drawTree(renderer, world);
}

void Node::drawTree(Renderer& renderer, const Transform& world)
{
    if (children_.empty()) {
        draw(renderer, world);
        return;
    }
    // Over a copy, because nodes that move in `draw` may add and remove others.
    const std::vector<Node*> drawn = children();
    // Splits the sorted copy at z 0: of -1, 0, 2 the first is drawn behind this node and the
    // others in front.
    const auto inFront = std::ranges::lower_bound(drawn, 0, {}, &Node::zOrder_);
    const auto visitChild = [&](Node* child) {
        if (child->parent_ == this)
            child->visit(renderer, world);
    };
    std::for_each(drawn.begin(), inFront, visitChild);
    draw(renderer, world);
    std::for_each(inFront, drawn.end(), visitChild);
}

} // namespace engine
