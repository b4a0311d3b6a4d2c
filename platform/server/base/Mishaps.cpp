/*
 * Lets a planned mishap take the place of the proper answer to a request, and parks requests until
 * a clock that others move says they are due. A request passes the listener, then the record, then
 * the search for a plan; the mishap it finds may park its thread in the list of held requests.
 * Calls that release requests wake those threads, and some wait until the late ones have been
 * served. One mutex guards the plans, the held requests and the record; a second one, taken first,
 * orders arrivals.
 */
#include "server/base/Mishaps.h"

#include <algorithm>

namespace server {
namespace {

/// Nobody announces that the system clock has moved.
constexpr Duration kClockPoll{50};

// Matches any part of the path, so a plan for "spin" also catches "/game/spin/5".
bool concerns(const Incoming& incoming, std::string_view path)
{
    return incoming.path().find(path) != std::string_view::npos;
}

} // namespace

void Mishaps::plan(std::string path, Mishap mishap)
{
    const std::lock_guard lock(mutex_);
    planned_.push_back({std::move(path), std::move(mishap)});
}

void Mishaps::setListener(std::function<void(const std::string&)> listener)
{
    const std::lock_guard lock(arrivalMutex_);
    listener_ = std::move(listener);
}

std::optional<Answer> Mishaps::pass(const Incoming& incoming, const Serve& serve)
{
    // The mishap runs after `take` has let go of both locks, so it may block in `hold` without
    // stopping other requests.
    const Mishap mishap = take(incoming);
    return mishap ? mishap(incoming, serve) : serve();
}

Mishaps::Mishap Mishaps::take(const Incoming& incoming)
{
    // Locked before `mutex_`, which is still free while the listener runs, so the listener can
    // call `plan`. It must not call `setListener`, which would lock this same mutex again.
    const std::lock_guard arrival(arrivalMutex_);
    if (listener_)
        listener_(std::string(incoming.path()));

    const std::lock_guard lock(mutex_);
    if (record_)
        record_->push_back({incoming.target, incoming.body});

    const auto next =
        std::ranges::find_if(planned_, [&](const Planned& plan) { return concerns(incoming, plan.path); });
    if (next == planned_.end())
        return nullptr;
    // Each plan is used up by one request; of several that match, the earliest planned goes first.
    Mishap mishap = std::move(next->mishap);
    planned_.erase(next);
    return mishap;
}

void Mishaps::hold(const Incoming& incoming, Duration delay)
{
    std::unique_lock lock(mutex_);
    // The list keeps this iterator valid while other threads add and erase entries. The entry only
    // refers to the request, which must outlive the wait.
    const auto held = held_.insert(held_.end(), {incoming, clock_() + delay});
    while (mustWait(*held))
        clockMoved_.wait_for(lock, kClockPoll);
    held_.erase(held);
}

Answer Mishaps::serveLate(const Incoming& incoming, Duration delay, const Serve& serve)
{
    std::unique_lock lock(mutex_);
    return serveHeldLate(lock, held_.insert(held_.end(), {incoming, clock_() + delay, true}), serve);
}

Answer Mishaps::serveWhenReleased(const Incoming& incoming, const Serve& serve)
{
    std::unique_lock lock(mutex_);
    return serveHeldLate(lock, held_.insert(held_.end(), {incoming, clock_(), true, true}), serve);
}

Answer Mishaps::serveHeldLate(std::unique_lock<std::mutex>& lock, std::list<Held>::iterator late, const Serve& serve)
{
    while (mustWait(*late))
        clockMoved_.wait_for(lock, kClockPoll);
    // Serving goes on without the lock, but the entry stays in the list until it is done, so
    // `waitUntilServedLate` still sees it as unfinished.
    lock.unlock();
    Answer answer = serve();
    lock.lock();
    held_.erase(late);
    servedLate_.notify_all();
    return answer;
}

int Mishaps::serveHeld()
{
    std::unique_lock lock(mutex_);
    int released = 0;
    // Adds 1 for an entry that was still waiting for release and 0 for the others, so a second
    // call does not count it again.
    for (Held& held : held_)
        released += std::exchange(held.untilReleased, false);
    clockMoved_.notify_all();
    waitUntilServedLate(lock);
    return released;
}

void Mishaps::waitUntilServedLate(std::unique_lock<std::mutex>& lock)
{
    servedLate_.wait(lock, [&] {
        return std::ranges::none_of(held_, [&](const Held& held) { return held.isLate && !mustWait(held); });
    });
}

bool Mishaps::mustWait(const Held& held) const
{
    // Closing ends every wait. Otherwise an entry waits for its release or its due time, and one
    // that is not late also stops waiting when its client leaves.
    return !closing_ && (held.untilReleased || clock_() < held.due) && (held.isLate || !held.incoming.clientHasLeft());
}

int Mishaps::releaseDue()
{
    std::unique_lock lock(mutex_);
    const auto mustWait = std::bind_front(&Mishaps::mustWait, this);
    if (!std::ranges::all_of(held_, mustWait))
        clockMoved_.notify_all();
    // What is served late belongs to the moment that it falls due, like any other request.
    waitUntilServedLate(lock);
    // A late request whose client has left stays held, but is not counted.
    const auto isWaitedFor = [&](const Held& held) { return mustWait(held) && !held.incoming.clientHasLeft(); };
    return static_cast<int>(std::ranges::count_if(held_, isWaitedFor));
}

void Mishaps::releaseAll()
{
    const std::lock_guard lock(mutex_);
    // Never reset, so whatever is held after this returns at once.
    closing_ = true;
    clockMoved_.notify_all();
}

void Mishaps::startRecording()
{
    const std::lock_guard lock(mutex_);
    // Starting again discards the earlier record.
    record_.emplace();
}

std::vector<std::string> Mishaps::recorded(std::string_view path) const
{
    const std::lock_guard lock(mutex_);
    std::vector<std::string> requests;
    // Throws `std::bad_optional_access` if recording was never started.
    for (const Incoming& incoming : record_.value()) {
        // A target "/a/b" with the body "x=1" is listed as "a/b?x=1".
        if (concerns(incoming, path))
            requests.push_back(incoming.target.substr(1) + (incoming.body.empty() ? "" : '?' + incoming.body));
    }
    return requests;
}

} // namespace server
