#pragma once

#include "journeys/monkey/PackGremlin.h"
#include "server/Options.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <string>

namespace server {
class Server;
}

/// Sits in the server and, while awake, spoils some of the requests that pass: it delays, drops, refuses or garbles,
/// or holds a request back past the game's time limit and serves it after all.
/// What befalls a request depends only on the seed, its route and how many took that route before it, so that the order
/// in which two of them arrive does not matter.
class Gremlin {
public:
    Gremlin(server::Server& server, std::uint64_t seed);
    ~Gremlin();

    std::atomic<bool> awake = false;
    /// Whether it also garbles answers, which may mislead the game with figures that look right.
    std::atomic<bool> garbles = true;
    /// Whether it drops or cuts off answers; when it does not, it serves late in their stead, after which every counter
    /// that the game shows must follow the server's.
    std::atomic<bool> losesAnswers = true;
    /// Whether the server has fallen silent: no request is served or answered, whether or not the gremlin is awake.
    std::atomic<bool> silent = false;

    /// Its hand in the fetching of packs, which takes their requests while it is awake.
    PackGremlin packs;

    /// The longest that it holds a request back before serving it late.
    static const server::Duration kLongestLateServing;

    int mishaps() const { return mishaps_; }
    /// Forgets what befell the requests of the bout before.
    void startBout()
    {
        misled_ = false;
        heldBack_ = false;
        heldStoreCheck_ = false;
        heldOther_ = false;
        lostAnswers_ = false;
    }
    /// Whether, in this bout, it has garbled an answer, whose figures may look right to the game.
    bool hasMisled() const { return misled_; }
    /// Whether, in this bout, it has held a request back to serve it late.
    bool hasHeldBack() const { return heldBack_; }
    /// Whether the requests held back in this bout are store checks of purchases alone.
    bool hasHeldOnlyStoreChecks() const { return heldStoreCheck_ && !heldOther_; }
    /// Whether, in this bout, the game may have missed the answer to a request that was served: a game that learns
    /// the outcome only when it acts again may show the counters of before until then. An answer that comes late, or a
    /// request served after the game has sent it again, is no lost answer unless it moves money and the game learns its
    /// outcome only when the player acts again: elsewhere it is sent again until an answer comes and the resend is
    /// answered as the first, or it moves nothing.
    bool hasLostAnswers() const { return lostAnswers_; }

private:
    void onRequest(const std::string& path);

    server::Server& server_;
    std::uint64_t seed_;
    std::map<std::string, int> requestsByRoute_;
    std::atomic<int> mishaps_ = 0;
    std::atomic<bool> misled_ = false;
    std::atomic<bool> heldBack_ = false;
    std::atomic<bool> heldStoreCheck_ = false;
    std::atomic<bool> heldOther_ = false;
    std::atomic<bool> lostAnswers_ = false;
};
