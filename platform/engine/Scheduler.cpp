/*
 * Advances node actions, timers and posted calls from one frame counter. A Timer and the
 * scheduler's list share one TimerState: starting appends it, stopping only clears its running
 * flag, and advanceTimers drops it after its loop. The list of actors works alike, with a slot
 * nulled when a node leaves and the gaps closed after the loop. So both lists may change while
 * callbacks run without shifting what the loops have yet to visit.
 */
#include "engine/Scheduler.h"

#include "engine/Action.h"
#include "engine/Lifetime.h"

namespace engine {

/// Shared by a Timer and the scheduler, which lets go of it (and so of the callback) only between calls.
struct TimerState {
    Timer::Callback callback;
    const Node* owner = nullptr;
    unsigned long startFrame = 0;
    double waited = 0;
    float interval = 0;
    bool repeats = true;
    bool running = true;
};

Timer& Timer::operator=(Timer&& other) noexcept
{
    stop();
    state_ = std::move(other.state_);
    return *this;
}

void Timer::start(float interval, Callback callback)
{
    start(interval, true, nullptr, std::move(callback));
}

void Timer::startOnce(float delay, std::function<void()> callback)
{
    start(delay, false, nullptr, [callback = std::move(callback)](float) { callback(); });
}

void Timer::start(float interval, bool repeats, const Node* owner, Callback callback)
{
    stop();
    auto& scheduler = Scheduler::get();
    state_ = std::make_shared<TimerState>(TimerState{.callback = std::move(callback),
                                                     .owner = owner,
                                                     .startFrame = scheduler.frame(),
                                                     .interval = interval,
                                                     .repeats = repeats});
    scheduler.timers_.push_back(state_);
}

// Swaps interval and callback but keeps the time waited: a timer that has waited 2 seconds and
// changes to 3 has 1 second to go. It must have been started and not stopped since, as its state
// is read without a test.
void Timer::change(float interval, Callback callback)
{
    const auto previous = state_;
    start(interval, true, previous->owner, std::move(callback));
    state_->waited = previous->waited;
    state_->startFrame = previous->startFrame;
}

void Timer::stop()
{
    if (const auto state = std::exchange(state_, nullptr))
        state->running = false;
}

bool Timer::isRunning() const
{
    return state_ && state_->running;
}

Scheduler& Scheduler::get()
{
    return service<Scheduler>();
}

Scheduler::~Scheduler()
{
    for (Node* actor : actors_) {
        if (actor)
            actor->actorSlot_ = -1;
    }
    // A callback may be all that keeps its own timer's holder alive, and the holder's destructor may come back here.
    while (!timers_.empty() || !posted_.empty()) {
        const auto posted = std::exchange(posted_, {});
        for (const auto& timer : std::exchange(timers_, {})) {
            timer->running = false;
            const auto callback = std::exchange(timer->callback, nullptr);
        }
    }
}

void Scheduler::post(std::function<void()> task)
{
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(task));
}

void Scheduler::advance(float seconds)
{
    ++frame_;
    std::vector<std::function<void()>> tasks;
    {
        // Taken before anything runs, so whatever actions, timers or tasks post now waits for the
        // next advance. The lock is dropped before the tasks run, or a task that posts would block
        // on it.
        const std::lock_guard lock(postedMutex_);
        tasks.swap(posted_);
    }
    advanceActions(seconds);
    advanceTimers(seconds, false);
    for (const auto& task : tasks)
        task();
}

void Scheduler::advanceScene(float seconds)
{
    ++frame_;
    advanceActions(seconds);
    advanceTimers(seconds, true);
}

void Scheduler::addActor(Node& node)
{
    if (node.actorSlot_ >= 0)
        return;
    node.actorSlot_ = static_cast<int>(actors_.size());
    actors_.push_back(&node);
}

// The node must hold a slot: -1 would index outside the list.
void Scheduler::removeActor(Node& node)
{
    actors_[std::exchange(node.actorSlot_, -1)] = nullptr;
}

void Scheduler::advanceActions(float seconds)
{
    for (std::size_t i = 0, count = actors_.size(); i < count; ++i) {
        if (Node* actor = actors_[i])
            actor->advanceActions(seconds, frame_);
    }
    if (std::erase(actors_, nullptr) == 0)
        return;
    // Closing the gaps has moved nodes down, and removeActor finds a node by its slot.
    for (std::size_t i = 0; i < actors_.size(); ++i)
        actors_[i]->actorSlot_ = static_cast<int>(i);
}

void Scheduler::advanceTimers(float seconds, bool nodesOnly)
{
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
        TimerState& timer = *timers_[i];
        // The running flag is tested first, so the owner of a stopped timer is not read. An owner
        // has to live as long as its timer runs.
        if (!timer.running || timer.startFrame == frame_ || (timer.owner && !timer.owner->isOnStage()) ||
            (nodesOnly && !timer.owner))
            continue;
        timer.waited += seconds;
        if (timer.waited + kTimeTolerance < timer.interval)
            continue;
        timer.running = timer.repeats;
        // The list's share in the state keeps the callback alive even if it destroys its own
        // Timer. A timer of 0.5 that has waited 0.6 is told 0.6 and starts again from 0; the 0.1
        // over is not carried on.
        timer.callback(static_cast<float>(std::exchange(timer.waited, 0)));
    }

    // The list is put in order first, because destroying a callback may start or stop timers.
    std::vector<Timer::Callback> spent;
    std::erase_if(timers_, [&](const auto& timer) {
        if (!timer->running)
            spent.push_back(std::exchange(timer->callback, nullptr));
        return !timer->running;
    });
}

} // namespace engine
