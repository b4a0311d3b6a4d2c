#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace server {

using Duration = std::chrono::milliseconds;
using Time = std::chrono::sys_time<Duration>;

/// How a server is set up. Only the two folders have no useful default.
struct Options {
    std::filesystem::path dataFolder;  ///< players, certificate, game key and settings file; created when missing
    std::filesystem::path packsFolder; ///< holds <pack>.zip for every pack on offer
    int port = 0;                      ///< on the loopback interface; 0 takes any free one
    bool levelLocks = false;           ///< machines open by level, instead of all at once
    bool announcements = true;         ///< the lobby shows each player the standing alerts, once

    /// Keeps the certificate and the keys elsewhere than in the data folder. Making them takes a moment, so tests
    /// share.
    std::filesystem::path keysFolder;

    /// Replaces the system clock. It is read from the server's own threads.
    std::function<Time()> clock;
    /// Makes every draw repeat from run to run.
    std::optional<std::uint64_t> seed;
};

} // namespace server
