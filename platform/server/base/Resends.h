#pragma once

#include "server/Player.h"
#include "server/base/Routes.h"

#include <functional>
#include <string_view>

namespace server {

class Database;
class Stamps;

/// The answers given to the requests that move money or stock, by player, by kind of request and by the key that the
/// game made when the player acted. The game sends that key with the request and with every resend of it, so a repeat,
/// however late it comes and whatever has happened in between, a restart of the server included, is answered as the
/// first was and changes nothing. The answers are kept in the players' database, with the money that they moved.
class Resends {
public:
    /// The name of the request value that carries the key. A request without one is served each time it comes.
    static constexpr const char* kField = "req";

    Resends(Database& database, Stamps& stamps);

    /// Writes the player's balances as they stand now into a kept answer, where it tells them.
    using BringUpToDate = std::function<void(Json::Value& answer)>;

    /// Serves `serve` once for each key of this `kind` of request; a repeat gets the first outcome. A refusal that
    /// `serve` throws is that outcome too: a repeat is refused alike, and the refusal names the key ("req"), so the
    /// game knows that no copy of the request will ever be served. The balances in a repeated answer are those of now,
    /// not of the first answer: the game takes its balances from every answer, and has often heard newer ones since.
    /// Its `Stamps` number is that of the balances it tells: of now where they are brought up to date, else the first.
    Answer once(const Player& player, std::string_view kind, const Request& request,
                const std::function<Answer()>& serve, const BringUpToDate& bringUpToDate = {});

private:
    /// Of each kind, far more than a game has on its way at once. Counted by kind, so that the many daubs of a long
    /// session never push out a purchase of cards that the game may still send again.
    static constexpr int kKeptPerKind = 256;

    Database& database_;
    Stamps& stamps_;
};

} // namespace server
