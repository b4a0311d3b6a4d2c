#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class Node;
struct TimerState;

/// A repeating or one-off call on the GL thread, which ends with the Timer that holds it. This is how anything that is
/// not a node waits; nodes have `Node::schedule`. The callback may stop, restart or destroy its own timer.
class Timer {
public:
    /// Is told the seconds since it last ran.
    using Callback = std::function<void(float elapsed)>;

    Timer() = default;
    Timer(Timer&&) = default;
    Timer& operator=(Timer&& other) noexcept;
    ~Timer() { stop(); }

    /// First fires after a full interval, and at most once a frame; 0 means every frame.
    void start(float interval, Callback callback);
    void startOnce(float delay, std::function<void()> callback);
    void stop();
    bool isRunning() const;

private:
    friend class Node;

    /// A timer with an owner waits while that is off stage.
    void start(float interval, bool repeats, const Node* owner, Callback callback);
    void change(float interval, Callback callback);

    std::shared_ptr<TimerState> state_;
};

/// Moves time on, once a frame: first the actions of the nodes on stage, then timers in the order they were started,
/// then the calls posted. Whatever is started during a frame first advances in the next.
class Scheduler {
public:
    static Scheduler& get();
    ~Scheduler();

    /// Runs `task` on the GL thread in a later frame. Any thread may call this on a scheduler that it was handed.
    void post(std::function<void()> task);

    void advance(float seconds);
    /// Moves on only what the scene shows, for a frame that hurries it through more than one step: the actions and
    /// the nodes' timers. Timers without a node wait on the world outside, a transfer or a file, and calls posted
    /// come from it: both keep to the frames drawn.
    void advanceScene(float seconds);
    /// How often it has advanced.
    unsigned long frame() const { return frame_; }

private:
    friend class Node;
    friend class Timer;

    void addActor(Node& node);
    void removeActor(Node& node);
    void advanceActions(float seconds);
    void advanceTimers(float seconds, bool nodesOnly);

    std::vector<Node*> actors_; // nodes on stage that run actions; null where one has left
    std::vector<std::shared_ptr<TimerState>> timers_;
    unsigned long frame_ = 0;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

} // namespace engine
