#pragma once

#include "server/base/Service.h"

#include <optional>

namespace server {

/// The machines that a device plays by itself: the server hands out the strips and the bet steps, and books each
/// reported spin exactly once. A report is signed over the number of spins booked before it, so none can be replayed.
class Machines : public Service {
public:
    explicit Machines(Casino& casino);

    using Strips = std::vector<std::vector<std::string>>;

    /// Replaces a machine's strips; without `free`, the free spins use the normal ones.
    void setStrips(int gameId, const Strips& normal, const Strips& free = {});
    /// A machine's whole configuration as it is sent, to read or change.
    Json::Value& configuration(int gameId);

    /// How many of the player's booked spins won something.
    int spinsWon(const Player& player);

private:
    struct Report {
        int gameId;
        Money stake;
        Money win;
        int collected;
    };

    Answer configure(const Request& request);
    Answer playerInfo(const Request& request);
    Answer spin(const Request& request);

    /// The player's count of spins before the report with this key, if it was booked.
    std::optional<int> countWhenBooked(const Player& player, const std::string& key);
    Json::Value book(Player& player, const Report& report, const std::string& key);
    bool opensMachine(int levelBefore, int levelNow);

    std::map<int, Json::Value> configurations_;
};

} // namespace server
