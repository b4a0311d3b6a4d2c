#pragma once

#include <cstdint>
#include <string>

namespace server {

/// Any 64-bit number: a server may give out ids of 19 and 20 digits.
using PlayerId = std::uint64_t;

/// Money counts hundredths of a shown coin.
using Money = std::int64_t;
constexpr Money kCoin = 100;

/// Whole coins with thousands separators, as in "12,500".
inline std::string coinsText(Money amount)
{
    std::string text = std::to_string(amount / kCoin);
    for (auto group = std::ssize(text) - 3; group > 0; group -= 3)
        text.insert(text.begin() + group, ',');
    return text;
}

/// An account with the one wallet that serves all games. `Players` owns it, and stores whatever a request has changed.
struct Player {
    PlayerId id = 0;
    bool computer = false;
    std::string name;
    std::string avatar; ///< id of the picture; empty for none
    std::string tokenDigest;
    std::string device; ///< digest of the device id

    Money coins = 0;
    std::int64_t gems = 0;
    int tickets = 0;

    int level = 1;
    std::int64_t experience = 0; ///< earned since the last level
    int lifetimeSpins = 0;       ///< on the machines that the device plays itself
    Money biggestWin = 0;
    Money totalWinnings = 0;

    /// Takes the amount, or takes nothing and answers false when the wallet is short.
    [[nodiscard]] bool pay(Money amount);
    /// Pays out what a game was won for, and keeps the records.
    void win(Money amount);
    /// Adds the experience that a stake earns. Answers the bonus paid for any levels reached, else 0.
    Money gainExperience(Money stake);
    /// The experience at which the next level is reached.
    std::int64_t levelLimit() const;

    bool operator==(const Player&) const = default;
};

} // namespace server
