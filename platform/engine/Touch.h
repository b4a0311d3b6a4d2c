#pragma once

#include "engine/Geometry.h"

namespace engine {

/// The finger on the screen. The points are in window (design) coordinates; `Node::toLocal` takes them into a node.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
    Vec2 pixel; ///< `location` in pixels of the surface, from its top left corner

    Vec2 delta() const { return location - previous; }
};

/// Something that takes touches. Every node is one, and is served by the dispatcher after `setTouchEnabled(true)`; a
/// dialog may also hand touches to the handlers inside it by calling these itself.
class TouchHandler {
public:
    /// True claims the touch: only then do its moves and its end or cancellation follow.
    virtual bool touchBegan(const Touch&) { return false; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch&) {}

protected:
    ~TouchHandler() = default;
};

} // namespace engine
