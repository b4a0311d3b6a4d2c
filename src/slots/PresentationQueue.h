#pragma once

#include "engine/Node.h"

/// One step of a machine's presentation: what it does, its place in the order, and how long the next step waits.
struct ZLCallFunc {
    /// As a delay: the next step waits until someone calls `popAndExecute`.
    static constexpr float kUntilContinued = -1;

    /// The priorities that the machines share; the smallest runs first.
    enum Priority { kPause = 0, kBigWin = 1, kSummary = 2, kLevelUp = 6, kEntry = 10, kNextSpin = 11 };

    /// The step calls a method of `target`, unless that is gone by then.
    template <class T, class Method>
    static ZLCallFunc create(int priority, float delay, T* target, Method method)
    {
        return {priority, delay, engine::guarded(target, method)};
    }

    int priority = 0;
    float delay = 0; ///< seconds from the start of this step, however long it takes itself
    std::function<void()> action;
};

/// Runs the things that a machine has to show after a spin one after another, by priority and then in the order they
/// came. It is a node of its own so that its waits outlive the scene's `stopAllActions`.
class PresentationQueue : public engine::Node {
public:
    void push(ZLCallFunc step);
    /// Runs the next step now, or falls idle when there is none.
    void popAndExecute();
    void clear() { steps_.clear(); }

    /// Also true during the last step's delay.
    bool isRunning() const { return running_; }

private:
    std::vector<ZLCallFunc> steps_;
    bool running_ = false;
};
