#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"
#include "engine/Touch.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class Node;
class Renderer;

inline constexpr int kNoTag = -1;

/// The design size of the window, and its middle.
Size windowSize();
Vec2 windowCenter();

/// Names one of a node's timers: by a text, or by the method that it calls.
struct TimerKey {
    TimerKey(const char* name) : bytes(name) {}
    template <class Method>
    requires std::is_member_function_pointer_v<Method> TimerKey(Method method)
        : bytes(reinterpret_cast<const char*>(&method), sizeof method)
    {}

    std::string bytes;
};

/// Takes over the drawing of a node and its children, to bend it or turn it in space. The node retains it.
class NodeEffect : public Object {
public:
    /// Calls `node.drawTree(renderer, world)` in whatever setting it needs.
    virtual void draw(Node& node, Renderer& renderer, const Transform& world) = 0;
};

/// One element of the scene graph: a box with a place in its parent, children that it owns, actions, timers and
/// touches. Actions, timers and touches work only while the node is on stage. A removed node lives until the end of the
/// frame, so any callback may remove anything, itself included.
class Node : public Object, public TouchHandler {
public:
    static Node* create() { return make<Node>(); }
    /// An empty box of that size.
    static Node* create(Size size);

    Node();
    ~Node() override;

    // ---- Place -------------------------------------------------------------------------------------------------

    /// Where the anchor lies in the parent, whose origin is its lower left corner.
    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    virtual void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setX(float x) { setPosition(x, position_.y); }
    void setY(float y) { setPosition(position_.x, y); }

    /// The size of the content, before scaling.
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    virtual void setSize(Size size) { size_ = size; }
    /// The middle of the content in the node's own coordinates: where a centred child goes.
    Vec2 middle() const { return size_.center(); }

    /// The point that the node is placed by, and turns and scales about, as a fraction of its size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// When false, as for layers, `position` is that of the lower left corner and the anchor is only the pivot.
    bool isPlacedByAnchor() const { return placedByAnchor_; }
    void setPlacedByAnchor(bool placed) { placedByAnchor_ = placed; }

    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    /// Scales each axis so that the content appears at that size.
    void stretchTo(Size size);

    /// Degrees clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    /// From the node's own coordinates to the window's, and back.
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    /// `position` in window coordinates.
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }
    /// The upright box round the content, in the parent's coordinates and in the window's.
    Rect bounds() const { return toParentTransform().apply(Rect({}, size_)); }
    Rect worldBounds() const { return toWorldTransform().apply(Rect({}, size_)); }
    bool containsWorldPoint(Vec2 world) const { return Rect({}, size_).contains(toLocal(world)); }

    // ---- Look --------------------------------------------------------------------------------------------------

    /// A hidden node and its children are not drawn, but their actions and timers run.
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// Visible, with no hidden ancestor.
    bool isVisibleInTree() const;

    /// Opacity (0 to 255) and tint are the node's own: children do not inherit them.
    int opacity() const { return color_.a; }
    virtual void setOpacity(int opacity) { color_ = color_.withAlpha(opacity); }
    Color color() const { return color_.withAlpha(255); }
    /// The alpha of `color` is ignored.
    virtual void setColor(Color color) { color_ = color.withAlpha(color_.a); }

    /// The file or frame that the node shows; empty when it shows none.
    virtual std::string pictureName() const { return {}; }

    // ---- Tree --------------------------------------------------------------------------------------------------

    /// Adopts `child` and answers it. Children are drawn by rising z, equal ones in the order added, and negative ones
    /// behind this node. Without a z or a tag the child keeps its own (at first 0 and kNoTag).
    template <class T>
    T* add(T* child)
    {
        adopt(child);
        return child;
    }
    template <class T>
    T* add(T* child, int z)
    {
        if (child)
            child->setZOrder(z);
        return add(child);
    }
    template <class T>
    T* add(T* child, int z, int tag)
    {
        if (child)
            child->setTag(tag);
        return add(child, z);
    }
    template <class T, class... Rest>
    T* add(const Ref<T>& child, Rest... rest)
    {
        return add(child.get(), rest...);
    }
    /// `add`, placing the child first: `label_ = panel->addAt(Label::create(...), {157, 78});`
    template <class T, class... ZAndTag>
    T* addAt(T* child, Vec2 position, ZAndTag... zAndTag)
    {
        if (child)
            static_cast<Node*>(child)->setPosition(position);
        return add(child, zAndTag...);
    }

    /// Leaves the parent, if any, and stops the actions and timers of this node and all below it. When one of its own
    /// sequences does this, the calls that follow at once are still made.
    void removeFromParent();
    /// Leaves the parent but keeps actions and timers, which go on when the node is next on stage.
    void detach();
    void removeAllChildren();
    /// Removes the first child with that tag, if there is one.
    void removeChildByTag(int tag);

    Node* parent() const { return parent_; }
    /// A copy in drawing order, so the tree may change while it is walked.
    std::vector<Node*> children() const { return {children_.begin(), children_.end()}; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// The first child with that tag; null when there is none or it is not a T.
    template <class T = Node>
    T* childByTag(int tag) const
    {
        return dynamic_cast<T*>(findChild(tag));
    }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }
    /// Puts the node in front of its siblings of that z.
    void setZOrder(int z);

    // ---- Stage -------------------------------------------------------------------------------------------------

    bool isOnStage() const { return stage_ != Stage::Off; }

    /// Hooks, called on the children first. The engine does its own part whether or not an override calls these.
    virtual void onEnter() {}
    /// Follows `onEnter` at once, or when the scene's transition has finished if one is running.
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit() {}

    // ---- Actions (see Actions.h) ---------------------------------------------------------------------------------

    /// Starts `action` and answers it. Actions due in the same frame fire in the order they were run.
    Action* run(Action* action);
    /// Short for `run(sequence(delay(seconds), call(...)))`: `after(0.5f, &Machine::showResult)` or with a lambda.
    Action* after(float seconds, std::function<void()> callback);
    template <class T, class Result>
    Action* after(float seconds, Result (T::*method)())
    {
        return after(seconds, [self = static_cast<T*>(this), method] { (self->*method)(); });
    }

    /// These leave the children alone, and are safe from inside an action.
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* actionByTag(int tag) const;
    int actionCount() const;

    // ---- Timers ------------------------------------------------------------------------------------------------

    /// Has `update` called every frame.
    void startUpdates();
    void stopUpdates();
    virtual void update(float /*seconds*/) {}

    /// Calls a method of this node, which may take the seconds elapsed, every `interval` seconds (0: every frame), the
    /// first time after a full interval: `schedule(&Lobby::tick, 1)`. Scheduling it again only changes the interval.
    template <class T, class Result, class... Elapsed>
    void schedule(Result (T::*method)(Elapsed...), float interval = 0)
    {
        schedule(method, interval, bound(method));
    }
    template <class T, class Result, class... Elapsed>
    void scheduleOnce(Result (T::*method)(Elapsed...), float delay)
    {
        scheduleOnce(method, delay, bound(method));
    }
    void schedule(const TimerKey& key, float interval, std::function<void(float elapsed)> callback);
    /// Scheduling it again starts the wait anew.
    void scheduleOnce(const TimerKey& key, float delay, std::function<void(float elapsed)> callback);
    void unschedule(const TimerKey& key);
    /// Also stops `update`.
    void unscheduleAll();
    bool isScheduled(const TimerKey& key) const;

    // ---- Touches (override the methods of TouchHandler) ----------------------------------------------------------

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    /// Lower values are served first; 0 at first.
    int touchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority);
    /// Whether a touch that this node claims is kept from the handlers after it; true at first.
    bool swallowsTouches() const { return swallowsTouches_; }
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }

    // ---- Drawing -----------------------------------------------------------------------------------------------

    /// Draws the node's own content; `world` takes its coordinates to the window's. Called once a frame while the node
    /// is visible, even at opacity 0 and in frames that are not rasterised, so it may move things on.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*world*/) {}
    /// Draws the children behind, the node, and the children in front. Clipping nodes wrap this.
    virtual void drawTree(Renderer& renderer, const Transform& world);
    /// The draw pass: unless hidden, draws the tree in its place, through the effect if there is one.
    void visit(Renderer& renderer, const Transform& parentWorld);

    NodeEffect* effect() const { return effect_; }
    void setEffect(NodeEffect* effect);

    /// Put a node without a parent on stage and take it off, as the director does with scenes.
    void enterStage();
    void finishEntering();
    void exitStage();
    /// Stops the actions and timers of this node and all below it.
    void stopEverything();

protected:
    /// Tint and opacity together, as vertices hold them.
    Color vertexColor() const { return color_.premultiplied(); }

private:
    friend class Scheduler;
    struct NamedTimer;
    enum class Stage : std::uint8_t { Off, Entering, On };

    template <class T, class Result, class... Elapsed>
    std::function<void(float)> bound(Result (T::*method)(Elapsed...))
    {
        return [self = static_cast<T*>(this), method](float elapsed) { detail::invokeOn(self, method, elapsed); };
    }

    void adopt(Node* child);
    void insertByZOrder(Ref<Node> child);
    Node* findChild(int tag) const;
    void dropAction(Ref<Action>& slot);
    void advanceActions(float seconds, unsigned long frame);
    NamedTimer& timerNamed(const TimerKey& key);

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Vec2 heading_{1, 0}; // the x axis turned by `rotation_`
    Size size_;
    float rotation_ = 0;
    Color color_;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    int touchPriority_ = 0;
    int actorSlot_ = -1; // the place in the scheduler's list
    Stage stage_ = Stage::Off;
    bool visible_ = true;
    bool placedByAnchor_ = true;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
    Node* parent_ = nullptr;
    Ref<NodeEffect> effect_;
    std::vector<Ref<Node>> children_;
    std::vector<Ref<Action>> actions_; // null where one has ended
    std::vector<NamedTimer> timers_;
};

} // namespace engine
