#pragma once

#include "server/base/Service.h"

namespace server {

/// The reward centre's three games, played for tickets. The wheel and the chests charge when they pay; the hats charge
/// when they are dealt, and a deal can be claimed once, for one of its own prizes. Each play goes through `once`.
class Rewards : public Service {
public:
    explicit Rewards(Casino& casino);

    /// The prizes of the player's open hat deal; empty while none is open.
    std::vector<Money> openDeal(const Player& player);

private:
    Answer prices(const Request& request);
    Answer wheelValues(const Request& request);
    Answer spinWheel(const Request& request);
    Answer dealHats(const Request& request);
    Answer claimHat(const Request& request);
    Answer openChest(const Request& request);

    /// One small, one middling and one large prize, in any order.
    std::vector<Money> drawPrizes(int tickets);
};

} // namespace server
