#pragma once

#include "engine/Touch.h"

#include <vector>

namespace engine {

class Layer;
class Node;

/// Hands the finger and the back key to the nodes on stage that asked for them. Touches go to the lowest priority
/// value first, and among equals to the node that asked last. Handlers may come, go and change priority at any time.
class Input {
public:
    static Input& get();

    /// What the window reports, in pixels of the surface from its top left corner.
    void touchDown(Vec2 pixel);
    void touchMove(Vec2 pixel);
    void touchUp(Vec2 pixel);
    void touchCancel();
    /// Goes to every layer on stage that has the back key enabled.
    void backKey();

    /// Off while scenes change. Switching off cancels the touch in progress.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// The nodes that take touches, in the order they are served.
    const std::vector<Node*>& handlers() const { return handlers_; }

private:
    friend class Layer;
    friend class Node;

    void addHandler(Node& node);
    void removeHandler(Node& node);
    void reorderHandler(Node& node);
    void follow(Vec2 pixel);
    void finishTouch(void (TouchHandler::*ending)(const Touch&));

    std::vector<Node*> handlers_; // in the order they are served
    std::vector<Node*> claimants_;
    std::vector<Layer*> backKeyLayers_;
    Touch touch_;
    bool enabled_ = true;
};

} // namespace engine
