#pragma once

#include "server/Server.h"
#include "server/bingo/Seat.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

/// The monkey's own record, apart from every answer, of what the game asked the bingo rooms, the reward centre, the
/// battle's and the race's rounds, the machines and the store for against what the server charged for it: each request
/// with the coins, gems, tickets, experience, reports booked, power-ups and cards that serving it moved, less the round
/// prizes that it happened to settle. Requests that carry the same key (the game's
/// "req", a report's signed "key") are one request and its resends, by the game's own word, however long apart they
/// come. A request without a key is grouped by its route and values: one that the game has given up waiting for (held
/// back or its answer delayed past the game's time-out) is still unanswered to the game, and one sent again with the
/// same values while an earlier one is unanswered is a resend of it. Of one request and all its resends at most one may
/// move anything. The record is taken from the accounts while the server serves, so a game whose figures heal from
/// later answers after a double charge is still caught.
class Ledger {
public:
    /// What the player holds, as far as one request can move it.
    struct Balance {
        server::Money coins = 0;
        std::int64_t gems = 0;
        int tickets = 0;
        int level = 1;
        server::Money experience = 0;
        int spins = 0; ///< the machines' reports booked
        server::bingo::Stock stock{};
        std::vector<int> cards; ///< the ids held in the room of the request

        bool operator==(const Balance&) const = default;
    };
    /// Reads, within the server's turn, the balance of the player that a request to `path` names; none when there is
    /// no such player.
    using Reader = std::function<std::optional<Balance>(server::PlayerId player, std::string_view path)>;

    /// Follows every request that `server` serves.
    explicit Ledger(server::Server& server);
    /// Follows only the steps given to `follow`, reading balances through `reader`.
    explicit Ledger(Reader reader);
    ~Ledger();

    /// One step of a request, as the server tells it.
    void follow(const server::Incoming& incoming, server::Server::Step step);

    /// Each request that, with its resends, has moved anything more than once, with its account, each told once.
    std::vector<std::string> doubleCharges();
    /// Fails the test with each of `doubleCharges`.
    void expectEachChargedOnce(const std::string& when);

private:
    /// What serving one request of a group moved, and what became of it.
    struct Move {
        int sent;   ///< the place of the request among those of its group, in the order they arrived
        int served; ///< among the group's requests that have been served
        std::string change;
        std::string fate = "on its way";
    };
    /// A request and its resends.
    struct Group {
        std::string route;
        bool keyed = false; ///< its requests carry the game's key, and it stays open for good
        /// The server keeps the first outcome of its key, a refusal too. A receipt or a machine's report is paid once
        /// instead, whatever its earlier checks were refused for.
        bool firstDecides = false;
        bool open = true; ///< the game has seen the end of none of its requests yet, or it is keyed
        int sent = 0;
        int served = 0;
        int passing = 0; ///< of its requests, those that have not ended
        std::vector<Move> moves;
        bool told = false;
    };
    /// A request between its arrival and its end.
    struct Passage {
        Group* group;
        int sent;
        server::PlayerId player;
        std::optional<Balance> before;
        std::optional<std::size_t> move;
    };

    void arrive(const server::Incoming& incoming);
    /// Whether the server lets the request reach the player's account: its token, where it has one, is the player's.
    bool admits(const server::Incoming& incoming, server::PlayerId player);
    void close(Group& group);

    server::Server* server_ = nullptr;
    Reader reader_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Group>> groups_;
    /// The open groups, by the request's key or, without one, by the whole request, path and values.
    std::map<std::string, Group*> open_;
    std::map<const server::Incoming*, Passage> passing_;
};
