#pragma once

#include "server/bingo/Card.h"
#include "server/bingo/Round.h"

#include <memory>

namespace server::bingo {

/// How many a player owns of each kind of power-up.
using Stock = std::array<int, kOwnedKinds>;

/// A player's part in one round: the cards, the power-up meter and the winnings. It lasts until the next purchase of
/// cards, so that the result can be asked for until then. A daub or a claim asked twice changes nothing the second
/// time; a repeated use or purchase is told apart by the key that the game sends with it (`Resends`).
class Seat {
public:
    struct Winnings {
        int bingos = 0;
        Money coins = 0;
        int gems = 0;
        int experience = 0;
    };

    Seat(Player& player, std::vector<Card> cards) : cards(std::move(cards)), player_(&player) {}

    /// Refuses the request for a card that is not the player's.
    Card& card(int id);
    /// Answers the number's entry in "oknums"; null when it is not on the card or has not been called.
    Json::Value daub(Card& card, int number, bool chargesMeter, Time now);
    /// Gives an open card its verdict.
    void claim(Card& card, Time now);

    /// The meter's state. A full one is first loaded with one of the power-ups in stock, if there is any.
    Json::Value describeMeter(const Stock& stock, Dice& dice);
    /// Answers where it fell; refuses when no power-up is ready.
    Json::Value usePowerup(Stock& stock, Dice& dice, Time now);

    std::shared_ptr<Round> round;
    std::vector<Card> cards;
    Winnings winnings;
    Stock powerupsUsed{};    ///< in its round, given back with the cards if a restart ends the round unplayed
    bool isWatching = false; ///< it was last told of the round before its own

private:
    void collect(Cell& cell);
    void award(Card& card, Time now);
    void pay(Money coins, int gems, int experience);
    bool hasOpenCard() const;

    Player* player_;
    int charge_ = 0;
    std::optional<Powerup> loaded_;
    Time frozenUntil_;
    bool paysDouble_ = false;
};

} // namespace server::bingo
