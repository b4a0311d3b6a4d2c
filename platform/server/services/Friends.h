#pragma once

#include "server/base/Service.h"

namespace server {

/// Friendships and invitations. A player who asks another has a link to them; two links that face each other are a
/// friendship, and a single one is a request. Computer players accept at once.
class Friends : public Service {
public:
    explicit Friends(Casino& casino);

    /// Paid to both players when a newcomer enters an invitation code.
    static constexpr Money kInviteBonus = 5'000 * kCoin;

    /// A few computer players befriend a newcomer, and a few more ask to.
    void welcome(const Player& newcomer);
    /// Asks, or accepts when the other has asked already.
    void ask(const Player& from, const Player& to);
    bool hasAsked(const Player& from, const Player& to);
    int requestCount(const Player& player);
    int likesOf(const Player& player);

    std::string inviteCodeOf(const Player& player);
    bool wasInvited(const Player& player);

private:
    Answer request(const Request& request);
    Answer accept(const Request& request);
    Answer ignore(const Request& request);
    Answer remove(const Request& request);
    Answer verifyInviteCode(const Request& request);

    enum class Link { Request, Friend };

    /// Who has a link of that kind to the player, oldest first.
    std::vector<const Player*> linkedTo(const Player& player, Link kind);
    Json::Value list(const Player& player, Link kind);
    const Player& otherPlayer(const Request& request);
    const Player& waitingAsker(const Request& request, const Player& player);
    void link(const Player& from, const Player& to);
    bool unlink(const Player& one, const Player& other);
    bool isOnline(const Player& player) const;
};

} // namespace server
