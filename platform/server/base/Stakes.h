#pragma once

#include "server/Options.h"
#include "server/Player.h"

#include <optional>
#include <string>
#include <vector>

namespace server {

class Database;
class Players;

/// What players have at stake in rounds that the server holds only in memory: the cards of a bingo round, the power-ups
/// used in it, the round spins of a contest. A restart ends such a round unplayed, so each stake is kept in the
/// players' database, written in the same transaction as the charge, and given back, once, when the server starts
/// again. A round that settles, or a part of it that has been played out, removes what it no longer owes; so does the
/// time, for a round that ends by itself when nobody asks its room: a stake whose round was over before the server's
/// last request is not owed, though nothing caught that round up before the restart.
class Stakes {
public:
    struct Stake {
        Money coins = 0;
        std::int64_t gems = 0;
        /// Counts to add back to the player's note of that name, a JSON array of counts, such as a stock of power-ups.
        std::string stockNote;
        std::vector<int> stock;
        /// When the round is over at the latest if nothing more is asked of it; none while that is not known.
        std::optional<Time> until;

        bool isEmpty() const;
        bool operator==(const Stake&) const = default;
    };

    Stakes(Database& database, Players& players);

    /// What the player has at stake in the round held at `place` ("bingo/egypt", say), in place of what was kept there;
    /// an empty stake settles it.
    void hold(const Player& player, const std::string& place, const Stake& stake);
    void settle(const Player& player, const std::string& place);
    /// Forgets the stakes of rounds that are over by `now`: the server calls it as it serves each request.
    void forgetEnded(Time now);
    /// Gives every kept stake back and forgets it. The server calls it as it starts, before any request.
    void refundAll();

private:
    Database& database_;
    Players& players_;
};

} // namespace server
