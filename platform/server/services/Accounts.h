#pragma once

#include "server/base/Service.h"

#include <set>

namespace server {

/// The sign-in. A device has one player, and a player one session token for good, so that a game that is still running
/// never loses its session.
class Accounts : public Service {
public:
    explicit Accounts(Casino& casino);

    static constexpr int kCurrentVersion = 62;

    /// What the next new player starts with: enough to try everything.
    Player newcomer{.coins = 100'000 * kCoin, .gems = 200, .tickets = 25};
    bool maintenance = false;
    int availableVersion = kCurrentVersion;
    int oldestAllowedVersion = kCurrentVersion;
    /// The sign-in's "config": which ads and offer walls the game may start.
    Json::Value config;

    /// For tests: the session token of everybody who has signed in.
    std::vector<std::string> tokens() const { return {issuedTokens_.begin(), issuedTokens_.end()}; }

private:
    Answer create(const Request& request);
    Answer retrieve(const Request& request);

    void checkOpen() const;
    Player& addPlayer(const std::string& device);
    Json::Value signIn(Player& player, const std::string& device);

    std::set<std::string> issuedTokens_;
};

/// Wallet, level and spin count, as the sign-in and every machine's answers carry them.
Json::Value totalsOf(const Player& player);

} // namespace server
