#pragma once

#include "server/Player.h"

#include <string>
#include <vector>

namespace server {

class Database;
class Players;

/// What players have at stake in rounds that the server holds only in memory: the cards of a bingo round, the power-ups
/// used in it, the round spins of a contest. A restart ends such a round unplayed, so each stake is kept in the
/// players' database, written in the same transaction as the charge, and given back, once, when the server starts
/// again. A round that settles, or a part of it that has been played out, removes what it no longer owes.
class Stakes {
public:
    struct Stake {
        Money coins = 0;
        std::int64_t gems = 0;
        /// Counts to add back to the player's note of that name, a JSON array of counts, such as a stock of power-ups.
        std::string stockNote;
        std::vector<int> stock;

        bool isEmpty() const;
        bool operator==(const Stake&) const = default;
    };

    Stakes(Database& database, Players& players);

    /// What the player has at stake in the round held at `place` ("bingo/egypt", say), in place of what was kept there;
    /// an empty stake settles it.
    void hold(const Player& player, const std::string& place, const Stake& stake);
    void settle(const Player& player, const std::string& place);
    /// Gives every kept stake back and forgets it. The server calls it as it starts, before any request.
    void refundAll();

private:
    Database& database_;
    Players& players_;
};

} // namespace server
