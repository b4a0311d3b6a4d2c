#pragma once

#include "journeys/Tour.h"

#include <optional>
#include <string>
#include <vector>

/// Sets what the game shows of the player's wallet and stock beside what the server keeps: coins, gems and tickets,
/// in a bingo room the power-ups owned and the cards held, and the reward centre's open hat deal. A counter may lag
/// while a request is on its way, so the books are taken at rest: they must agree at some moment of a quiet spell,
/// while the game plays on by itself.
///
/// A request that the game sends again until an answer comes (in a bingo room, the store's check of a purchase, a move
/// in the reward centre) and that is served late, after its resend, is answered as the first was, so then too all must
/// agree.
/// A game that has missed an answer may show the wallet and the power-ups of before until it acts again; so after a
/// lost answer only the cards that a bingo room shows and the hat deal on show are compared.
/// Numbers as the books tell them: "{1 2 3}".
template <class Numbers>
std::string listed(const Numbers& numbers)
{
    std::string text;
    for (const auto number : numbers)
        text += (text.empty() ? "" : " ") + std::to_string(number);
    return "{" + text + "}";
}

class Books {
public:
    explicit Books(Tour& tour) : tour_(tour) {}

    /// The counters that differ at this moment, each as "what: shown x, kept y"; empty when all agree.
    std::vector<std::string> differences(bool answersLost);
    /// Plays until the books agree, and fails the test with the last differences if they never do.
    void expectToAgreeAtRest(bool answersLost);
    /// Between the inputs of a bout in which no answer has been lost: the power-ups that a bingo room shows may lag
    /// the server's while a request is on its way, but not for longer than the slowest answer and its resends take.
    /// Fails the test with the lag once it has lasted that long; `forgetLag` starts the watch afresh.
    void watchPowerups();
    void forgetLag() { lagSince_.reset(); }
    /// The game's own player as the server keeps it; none once the game has ended.
    std::optional<server::Player> keptPlayer();

private:
    void compareBingo(const server::Player& player, bool answersLost, std::vector<std::string>& differences);

    Tour& tour_;
    std::optional<double> lagSince_;
};
