#pragma once

#include "engine/Node.h"

namespace engine {

/// Something that happens to a node over time; the node that runs it owns it. One action serves one node at a time, so
/// build another for each. To write a new kind, override `update`, and `start` if it needs to look at its target first.
class Action : public Object {
public:
    explicit Action(float duration = 0) : duration_(std::max(duration, 0.0f)) {}

    /// In seconds; infinite for `forever`.
    float duration() const { return duration_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// Null until it has started.
    Node* target() const { return target_; }

    /// How a node or an enclosing action plays this one: `begin`, `seek` for each frame, then `finish`.
    void begin(Node& target, const Action& outermost);
    virtual void seek(double seconds) { update(duration_ > 0 ? static_cast<float>(seconds / duration_) : 1); }
    virtual void finish() { update(1); }

protected:
    /// Called each time the action starts, with `target()` set.
    virtual void start() {}
    /// `progress` runs from 0 to exactly 1, and an easing may overshoot both. An action of no duration gets one call.
    virtual void update(float /*progress*/) {}

    void setDuration(float seconds) { duration_ = std::max(seconds, 0.0f); }
    /// For actions that play others: starts one of them, and tells whether one of them has stopped the whole.
    void beginPart(Action& part) { part.begin(*target_, *outermost_); }
    bool isStopped() const { return outermost_->stopped_; }

private:
    friend class Node;

    Node* target_ = nullptr;
    const Action* outermost_ = this;
    double elapsed_ = 0;
    unsigned long startFrame_ = 0;
    float duration_;
    int tag_ = kNoTag;
    bool running_ = false;
    bool stopped_ = false;
};

/// Sums of frame intervals are inexact; a moment this close counts as reached.
inline constexpr double kTimeTolerance = 1e-4;

} // namespace engine
