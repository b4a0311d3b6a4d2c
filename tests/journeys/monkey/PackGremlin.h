#pragma once

#include "journeys/monkey/Chance.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace server {
class Server;
}
namespace httplib {
class Server;
}

/// The packs that the game fetches: the lobby machines' and the rooms'.
std::vector<std::string> fetchablePacks();
/// Whether it is a lobby machine's pack, which the game fetches with a size query first.
bool isMachinePack(const std::string& pack);

/// The gremlin's hand in the fetching of packs: now and then it serves a bad pack in place of the one asked for, cut
/// off, a bomb past the size limit, with another pack's files, sent on to plain http (where a pack with other art
/// waits), or of another size than the size query said; and, while the game is down, it leaves what an unpacking that
/// was stopped midway leaves. The gremlin owns it and hands it the pack requests while it is awake.
class PackGremlin {
public:
    /// What it serves in place of a pack.
    enum class Kind { CutOff, Bomb, OtherPacksFiles, PlainHttp, OtherSize };

    PackGremlin(server::Server& server, std::uint64_t seed);
    ~PackGremlin();

    /// For a request of a pack on its arrival: whether it serves a bad pack to it. A lobby machine's pack is fetched
    /// with a size query and then a download, which get the same bad pack, or the whole pack's size and then a
    /// smaller one.
    bool spoils(const std::string& route, Chance& chance);
    /// Called while the game is down: as if it had been stopped while it unpacked a pack in `base`, now and then.
    void stopAnUnpacking(const std::string& base);

    /// The packs whose fetching or unpacking it has spoiled since `forgetSpoiled`.
    std::set<std::string> spoiled() const;
    void forgetSpoiled();

private:
    struct Fetch;

    Fetch badFetchOf(Kind kind, const std::string& route, const std::string& pack, Chance& chance);
    const std::string& bombOf(const std::string& pack);
    std::string plainUrlOf(const std::string& pack);

    server::Server& server_;
    Chance kills_;
    mutable std::mutex mutex_;
    std::set<std::string> spoiled_;
    std::map<std::string, std::string> bombs_;
    /// What the next request of a pack gets, when it comes soon after the size query: the download of that fetch. An
    /// empty one leaves it alone.
    std::map<std::string, std::pair<std::function<void()>, std::chrono::steady_clock::time_point>> downloads_;
    std::unique_ptr<httplib::Server> plain_;
    std::thread plainThread_;
    int plainPort_ = 0;
};
