#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <string>

namespace server {
class Server;
}

/// Sits in the server and, while awake, spoils some of the requests that pass: it delays, drops, refuses or garbles.
/// What befalls a request depends only on the seed, its route and how many took that route before it, so that the order
/// in which two of them arrive does not matter.
class Gremlin {
public:
    Gremlin(server::Server& server, std::uint64_t seed);
    ~Gremlin();

    std::atomic<bool> awake = false;

    int mishaps() const { return mishaps_; }

private:
    void onRequest(const std::string& path);

    server::Server& server_;
    std::uint64_t seed_;
    std::map<std::string, int> requestsByRoute_;
    std::atomic<int> mishaps_ = 0;
};
