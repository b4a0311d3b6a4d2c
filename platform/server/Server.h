#pragma once

#include "server/Options.h"
#include "server/Player.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace server {

class Service;
struct Incoming;

/// Borrows a part of a running server. No request is served while it lives, so use it within one statement or block.
template <class T>
class Locked {
public:
    Locked(std::shared_ptr<void> turn, T& target) : turn_(std::move(turn)), target_(&target) {}

    T* operator->() const { return target_; }
    T& operator*() const { return *target_; }

private:
    std::shared_ptr<void> turn_;
    T* target_;
};

/// The game, room, bingo, leaderboard and circus servers in one: HTTPS on the loopback interface, served from its own
/// threads between construction and destruction. The launcher, the journeys and `vellamora-server` each own one.
class Server {
public:
    /// Throws `std::runtime_error`, with a line fit for the player, when the data folder or the port cannot be used.
    explicit Server(Options options);
    ~Server();

    /// "https://127.0.0.1:<port>/"
    std::string url() const;
    /// The settings with which a game reaches this server; written at every start.
    std::filesystem::path settingsFile() const;
    std::filesystem::path certificateFile() const;
    std::string gameKey() const;

    // What follows is for tests. None of it can be reached over the network.

    /// A service with its own hooks: `server.service<Machines>()->setStrips(...)`.
    template <class S>
    Locked<S> service()
    {
        auto turn = takeTurn();
        return {std::move(turn), static_cast<S&>(findService(typeid(S)))};
    }

    /// A player's account, to read or change; without an id, that of the first person who signed in.
    Locked<Player> player(PlayerId id = 0);
    Money coins() { return player()->coins; }
    int spinsSettled() { return player()->lifetimeSpins; }

    // Each of these spoils the next request whose path contains `path`. They queue up, and each strikes once.

    /// The request is served at once, but its answer leaves only when the server's clock has moved on by `delay`.
    void delayNextAnswer(std::string path, Duration delay);
    /// The request is served, but the connection breaks before the answer.
    void dropNextAnswer(std::string path);
    /// The connection breaks before the request is served.
    void dropNextRequest(std::string path);
    /// The request is served only when the server's clock has moved on by `delay`, even if the client has given up
    /// waiting by then, as a request that lingers on its way may be.
    void delayNextRequest(std::string path, Duration delay);
    /// The request is served only at `serveHeldRequests`, even if the client has given up waiting by then.
    void holdNextRequest(std::string path);
    /// The request is not served and gets no answer: the connection breaks once the server's clock has moved on by
    /// `delay`, or when the client gives up first, as with a server that has fallen silent.
    void silenceNextRequest(std::string path, Duration delay);
    /// Serves the requests that `holdNextRequest` holds, and returns, with their count, once they have been served.
    int serveHeldRequests();
    /// The request is served, but only the first half of the answer's body is sent, as if it were whole.
    void garbleNextAnswer(std::string path);
    /// The request is not served, and is refused with this "msg" and "code".
    void refuseNextRequest(std::string path, std::string message = "refused", int code = 400);
    /// The request is not served, and gets this body and HTTP status.
    void replaceNextAnswer(std::string path, std::string body, int httpStatus = 200);
    /// The request is not served, and the client is sent on to `location`.
    void redirectNextAnswer(std::string path, std::string location);

    /// The request is served, and the answer's body becomes what `rewrite` makes of it.
    void rewriteNextAnswer(std::string path, std::function<std::string(const std::string&)> rewrite);
    /// Tells `listener` each request's path on arrival, in time to spoil that very request. It is called from the
    /// server's own threads, one at a time.
    void announceRequests(std::function<void(const std::string& path)> listener);

    /// The steps of a request that `followRequests` tells, each once: its arrival; the moments just before and just
    /// after it is served, within the server's turn, so that the accounts may be read between them; and its end, where
    /// either its client still waited and so has learnt how it went, from an answer or from the connection breaking,
    /// or its client had given up waiting for it.
    enum class Step { Arrived, Serving, Served, Ended, GivenUp };
    /// Tells `follower` each step of every request. It is called from the server's own threads, and the same
    /// `Incoming` stands for the same request from its arrival to its end.
    void followRequests(std::function<void(const Incoming& incoming, Step step)> follower);

    /// Lets the delayed answers go that are due, and counts those still held. Whoever moves the clock calls this, and
    /// knows by the count how many transfers are not worth waiting for.
    int heldAnswers();

    /// Shows `watcher` every answer in text that the server makes (JSON or plain text, not pictures or packs), with the
    /// route that it answers, before any spoiling of the above. It is called from the server's own threads, one at a
    /// time.
    void watchAnswers(std::function<void(std::string_view route, const std::string& body)> watcher);

    /// Forgets all that the server holds in memory and starts again from its data folder, on the same port, as after a
    /// crash; the spoiling and watching above go on. The requests on their way are served by the new start.
    void restart();

    /// Starts keeping every request, as "path?query" or "path?body".
    void recordRequests();
    /// The recorded requests whose path contains `path`, oldest first.
    std::vector<std::string> requests(std::string_view path = {}) const;

private:
    std::shared_ptr<void> takeTurn();
    /// Opens the services, once the listener knows its address.
    void openCasino();
    Service& findService(std::type_index type);

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace server
