#pragma once

#include "server/Player.h"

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

    /// The id of the first person to sign in; those who follow get the next ones. Some servers count from numbers of
    /// 19 and 20 digits.
    PlayerId firstPersonId = 100001;
    /// Writes the players' ids in answers as texts, such as "100001", as some servers do, and not as numbers.
    bool playerIdsAsText = false;

    /// Keeps the certificate and the keys elsewhere than in the data folder. Making them takes a moment, so tests
    /// share.
    std::filesystem::path keysFolder;

    /// Replaces the system clock. It is read from the server's own threads.
    std::function<Time()> clock;
    /// Makes every draw repeat from run to run.
    std::optional<std::uint64_t> seed;
};

} // namespace server
