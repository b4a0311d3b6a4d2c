#pragma once

#include "server/Server.h"
#include "server/bingo/Seat.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

/// The monkey's own record, apart from every answer, of what the game asked the bingo rooms for against what the
/// server charged for it: each request with the coins, gems, tickets and power-ups that serving it moved. A request
/// that the game has given up waiting for (held back or its answer delayed past the game's time-out) is still
/// unanswered to the game; one sent again with the same route and values while an earlier one is unanswered is a
/// resend of it, and of one request and all its resends at most one may move anything. The record is taken from the
/// accounts while the server serves, so a game whose figures heal from later answers after a double charge is still
/// caught.
class Ledger {
public:
    explicit Ledger(server::Server& server);
    ~Ledger();

    /// Fails the test with every request that, with its resends, has moved anything more than once, each told once.
    void expectEachChargedOnce(const std::string& when);

private:
    struct Balance {
        server::Money coins = 0;
        std::int64_t gems = 0;
        int tickets = 0;
        server::bingo::Stock stock{};

        bool operator==(const Balance&) const = default;
    };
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
        bool open = true; ///< the game has seen the end of none of its requests yet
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

    void follow(const server::Incoming& incoming, server::Server::Step step);
    void arrive(const server::Incoming& incoming);
    std::optional<Balance> balanceOf(server::PlayerId id);

    server::Server& server_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Group>> groups_;
    /// The open groups by the whole request, path and values.
    std::map<std::string, Group*> open_;
    std::map<const server::Incoming*, Passage> passing_;
};
