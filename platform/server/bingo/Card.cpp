/*
 * Deals a bingo card and keeps its state: which cells are daubed, which prizes lie on them and
 * where bags are buried. The constructor deals everything. Later, daubs reach a cell through
 * `find` and power-ups through `receive`, and both change the same `cells_`. `hasBingo` reads just
 * these cells, so a claim is judged by the server's own marks.
 */
#include "server/bingo/Card.h"

#include "server/base/Dice.h"
#include "server/base/Json.h"

#include <algorithm>
#include <numeric>

namespace server::bingo {
namespace {

constexpr int kGemChance = 30;

Json::Value propAt(const Cell& cell, Powerup kind)
{
    return object({{"cp", arrayOf(std::array{cell.col, cell.row})}, {"pe", keywordOf(kind)}});
}

bool isPlain(const Cell& cell)
{
    return !cell.prop && !cell.hasBag;
}

} // namespace

Card::Card(int id, const Game& game, Dice& dice) : id(id), game_(&game)
{
    // Each column draws from its own fifteen numbers, 1 to 15, then 16 to 30 and so on, so no
    // number is on a card twice. Filling column by column puts a cell at index side * col + row,
    // the order in which `kPatterns` counts its bits.
    for (int col = 0; col < game.side; ++col) {
        std::array<int, kNumbersPerColumn> numbers;
        std::iota(numbers.begin(), numbers.end(), col * kNumbersPerColumn + 1);
        dice.shuffle(numbers);
        for (int row = 0; row < game.side; ++row)
            cells_.push_back({.col = col, .row = row, .number = numbers[row]});
    }

    // The centre, index 12 of 25, counts as daubed from the start. Its prop makes `describe` list
    // it.
    if (game.goal == Goal::Pattern) {
        Cell& centre = cells_[cells_.size() / 2];
        centre.prop = Powerup::OneDaub;
        centre.daubed = true;
    }
    for (int bag = 0; game.goal == Goal::Bags && bag < kBagsBuried; ++bag) {
        Cell* cell = pickOpen(dice, isPlain);
        cell->hasBag = cell->hidesBag = true;
    }
    // The picks cannot be null with the halls as they are: ten bags leave 15 plain cells of 25,
    // and the smallest card has nine cells and no bags.
    pickOpen(dice, isPlain)->prop = Powerup::Experience;
    pickOpen(dice, isPlain)->prop = dice.chance(kGemChance) ? Powerup::Gem : Powerup::Chips;
}

Cell* Card::find(int number)
{
    const auto cell = std::ranges::find(cells_, number, &Cell::number);
    return cell == cells_.end() ? nullptr : &*cell;
}

Cell* Card::pickOpen(Dice& dice, const std::function<bool(const Cell&)>& fits)
{
    std::vector<Cell*> open;
    for (Cell& cell : cells_) {
        if (!cell.daubed && fits(cell))
            open.push_back(&cell);
    }
    return open.empty() ? nullptr : dice.pick(open);
}

bool Card::hasBingo() const
{
    // Shares its index with `cells_`. A card of three by three fills the first nine bits, which is
    // enough to count them.
    Pattern daubed;
    int bags = 0;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        daubed[i] = cells_[i].daubed;
        bags += cells_[i].daubed && cells_[i].hasBag;
    }
    switch (game_->goal) {
    case Goal::Bags: return bags >= kBagsToWin;
    case Goal::Coverall: return daubed.count() == cells_.size();
    default: return std::ranges::any_of(kPatterns, [&](Pattern pattern) { return (daubed & pattern) == pattern; });
    }
}

Json::Value Card::receive(Powerup kind, const IsCalled& isCalled, Dice& dice)
{
    // Where it does most good: on a number that is yet to come, and not on top of another prize.
    const auto pickTarget = [&] {
        Cell* best = pickOpen(dice, [&](const Cell& cell) { return isPlain(cell) && !isCalled(cell.number); });
        // Late in a round this may replace another prize or fall on a called number, but it still
        // spares the bags.
        return best ? best : pickOpen(dice, [](const Cell& cell) { return !cell.hasBag; });
    };

    Json::Value props(Json::arrayValue);
    const int targets = kind == Powerup::DoublePayout ? 0 : kind == Powerup::TwoDaubs ? 2 : 1;
    for (int i = 0; i < targets; ++i) {
        // Picked anew each time, since the first free daub takes its cell out of the choice.
        Cell* cell = pickTarget();
        if (!cell)
            break;
        if (kind == Powerup::OneDaub || kind == Powerup::TwoDaubs)
            daubForFree(*cell, dice, props);
        else
            cell->prop = kind;
        props.append(propAt(*cell, kind));
    }
    // A double payout falls on no cell, and a full card has no room; the answer still names the
    // kind.
    if (props.empty())
        props.append(object({{"pe", keywordOf(kind)}}));
    return props;
}

void Card::daubForFree(Cell& cell, Dice& dice, Json::Value& props)
{
    // Only the mark is set. `Seat::collect` does not run, so the cell pays nothing and keeps a
    // null receipt.
    cell.daubed = true;
    if (game_->goal != Goal::Bags)
        return;

    // The answer has no way to say that a free shot found a bag. So it hits bare ground, and instead gives one bag away
    // and buries one more.
    if (Cell* hiding = pickOpen(dice, &Cell::hidesBag)) {
        hiding->hidesBag = false;
        props.append(propAt(*hiding, Powerup::Bag));
    }
    // `hidesBag` stays false, because the game was not dealt this bag; a later free shot will not
    // give it away.
    if (Cell* further = pickOpen(dice, isPlain))
        further->hasBag = true;
}

Json::Value Card::describe() const
{
    Json::Value columns, props(Json::arrayValue);
    for (const Cell& cell : cells_) {
        columns[cell.col][cell.row] = cell.number;
        if (!isPlain(cell))
            props.append(propAt(cell, cell.prop.value_or(Powerup::Bag)));
    }
    return object({{"id", id}, {"data", columns}, {"initprops", props}});
}

} // namespace server::bingo
