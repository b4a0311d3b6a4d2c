#pragma once

#include "server/Player.h"

#include <map>
#include <span>
#include <string_view>
#include <vector>

namespace server {

class Database;

/// Every account: the people, kept in the database, and a fixed cast of computer players, which starts afresh with the
/// server. A reference to a player stays valid for as long as the server runs.
class Players {
public:
    /// The first person to sign in gets `firstPersonId`.
    Players(Database& database, PlayerId firstPersonId);

    /// Gives the newcomer the next id. Refuses when the last id that can be stored has been given.
    Player& add(Player newcomer);

    Player* find(PlayerId id);
    Player* findByToken(std::string_view token);
    Player* findByDevice(std::string_view device);
    /// Refuses the request with "user not found" for an unknown id.
    Player& get(PlayerId id);
    /// The same for an id as a request gives it, where text that is no id of this server's is an unknown id too.
    Player& get(std::string_view id);

    std::span<Player> computers() { return computers_; }

    /// Stores the people who have changed since the last call.
    void save();

    static constexpr PlayerId kFirstComputerId = 20001;
    const PlayerId firstPersonId;

private:
    struct Account {
        Player current;
        Player stored;
    };

    Database& database_;
    std::map<PlayerId, Account> people_;
    std::vector<Player> computers_;
};

} // namespace server
