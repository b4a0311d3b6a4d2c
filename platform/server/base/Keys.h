#pragma once

#include <filesystem>
#include <string>

namespace server {

/// The server's secrets. Each is made at the first start and kept in a file that only its owner can read.
struct Keys {
    explicit Keys(const std::filesystem::path& folder);

    std::filesystem::path tlsIdentityFile; ///< private key and certificate
    std::filesystem::path certificateFile; ///< the certificate alone, for players to trust
    std::string gameKey;                   ///< signs the game's requests
    std::string storeKey;                  ///< signs the pretend store's receipts
};

} // namespace server
