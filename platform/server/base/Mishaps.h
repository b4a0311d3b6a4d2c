#pragma once

#include "server/Options.h"
#include "server/base/Routes.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <vector>

namespace server {

/// Stands between the listener and the services, and spoils the requests that a test has asked it to. It also keeps
/// the record of requests. Any thread may call it.
class Mishaps {
public:
    /// Serves the request properly.
    using Serve = std::function<Answer()>;
    /// Decides what a client gets instead; no answer breaks the connection.
    using Mishap = std::function<std::optional<Answer>(const Incoming&, const Serve&)>;

    explicit Mishaps(std::function<Time()> clock) : clock_(std::move(clock)) {}

    void plan(std::string path, Mishap mishap);
    /// Hears of each request before a mishap is looked for, and may plan one.
    void setListener(std::function<void(const std::string& path)> listener);
    std::optional<Answer> pass(const Incoming& incoming, const Serve& serve);

    /// Blocks a mishap until the clock has moved on by `delay`, the client has left, or `releaseAll`.
    void hold(const Incoming& incoming, Duration delay);
    /// Serves the request once the clock has moved on by `delay`, or at `releaseAll`, whether its client still waits
    /// or not.
    Answer serveLate(const Incoming& incoming, Duration delay, const Serve& serve);
    /// Serves the request only at `serveHeld` or `releaseAll`, whether its client still waits or not.
    Answer serveWhenReleased(const Incoming& incoming, const Serve& serve);
    /// Serves what `serveWhenReleased` holds, returns once it has been served, and counts it.
    int serveHeld();
    /// Lets go what is due, waits until the requests due to be served late have been, and counts what is still held
    /// for clients that wait.
    int releaseDue();
    void releaseAll();

    void startRecording();
    std::vector<std::string> recorded(std::string_view path) const;

private:
    struct Planned {
        std::string path;
        Mishap mishap;
    };

    struct Held {
        const Incoming& incoming;
        Time due;
        bool isLate = false;        ///< a request that is served when due, rather than an answer held back
        bool untilReleased = false; ///< due only at `serveHeld`
    };

    Mishap take(const Incoming& incoming);
    Answer serveHeldLate(std::unique_lock<std::mutex>& lock, std::list<Held>::iterator late, const Serve& serve);
    /// Until no request that is due to be served late waits any more.
    void waitUntilServedLate(std::unique_lock<std::mutex>& lock);
    bool mustWait(const Held& held) const;

    std::function<Time()> clock_;
    std::mutex arrivalMutex_; ///< keeps a request and the mishap that the listener plans for it together
    std::function<void(const std::string&)> listener_;
    mutable std::mutex mutex_;
    std::condition_variable clockMoved_;
    std::condition_variable servedLate_;
    std::list<Planned> planned_;
    std::list<Held> held_;
    bool closing_ = false;
    std::optional<std::vector<Incoming>> record_;
};

} // namespace server
