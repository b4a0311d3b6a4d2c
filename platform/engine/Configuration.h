#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What differs between deployments: where the servers are, and the keys shared with them. The host reads it from one
/// file of "name = value" lines before the game starts; from then on it is read-only, on any thread.
struct Configuration {
    std::string gameServer;   ///< game_server: root of the game server; like every root, "https://" to a final "/"
    std::string roomServer;   ///< room_server: root of the slot and bingo rooms (default: game_server)
    std::string circusServer; ///< circus_server: root of the circus machine's server (default: game_server)
    std::string packServer;   ///< pack_server: root of the resource packs (default: game_server)
    std::string webSite;      ///< web_site: root of the maker's web pages (default: game_server)
    std::string gameKey;      ///< game_key: the 32 letters and digits that sign requests
    std::string storeKey;     ///< store_key: the store's public key, Base64 of DER (may be empty)
    std::string textureKey;   ///< texture_key: the 32 hexadecimal digits that decrypt ".pvr" pictures (may be empty)
    std::string caFile;       ///< ca_file: the certificates that servers are checked against (default: the system's)

    /// Reads and checks a settings file, in which "#" starts a comment line. A relative ca_file lies beside the file.
    /// On failure `error` is one line for the player, which never holds a key.
    /// A `gameServer` that is not empty takes the place of the file's.
    static std::optional<Configuration> load(const std::string& path, std::string& error,
                                             const std::string& gameServer = "");
};

/// The configuration in force.
const Configuration& configuration();

/// Called by the host while the engine is not running.
void setConfiguration(Configuration configuration);

} // namespace engine
