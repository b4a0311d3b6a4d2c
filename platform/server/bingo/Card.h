#pragma once

#include "server/bingo/Rules.h"

#include <json/value.h>

#include <functional>
#include <optional>
#include <vector>

namespace server {
class Dice;
}

namespace server::bingo {

struct Cell {
    int col = 0;
    int row = 0;
    int number = 0;
    std::optional<Powerup> prop; ///< what daubing it wins
    bool hasBag = false;
    bool hidesBag = false; ///< the game was dealt a bag here, and has not shown it yet
    bool daubed = false;
    Json::Value receipt; ///< how its daub was answered, for a request that comes again
};

/// One card as the server knows it, which is what claims are judged by.
class Card {
public:
    enum class Verdict { Open, Won, Lost };
    using IsCalled = std::function<bool(int number)>;

    Card(int id, const Game& game, Dice& dice);

    Cell* find(int number);
    bool hasBingo() const;
    /// Lets a power-up fall on the card, and answers the "props" that tell the game where.
    Json::Value receive(Powerup kind, const IsCalled& isCalled, Dice& dice);
    /// As dealt, for the game.
    Json::Value describe() const;

    int id;
    Verdict verdict = Verdict::Open;

private:
    /// Null when all that fit are daubed.
    Cell* pickOpen(Dice& dice, const std::function<bool(const Cell&)>& fits);
    void daubForFree(Cell& cell, Dice& dice, Json::Value& props);

    const Game* game_;
    std::vector<Cell> cells_; ///< column by column
};

} // namespace server::bingo
