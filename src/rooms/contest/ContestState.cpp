/*
 * Validates and decodes spin results, turning chest cells into a symbol plus their contents, and
 * keeps the bet index inside the list on offer.
 */
#include "rooms/contest/ContestState.h"

#include "net/JsonReader.h"

namespace {
constexpr int kChestBase = 100;
}

bool ContestSpin::hasColumns(int count) const
{
    return std::ssize(matrix) == count &&
           std::ranges::all_of(matrix, [](const std::vector<int>& cells) { return cells.size() == kRows; });
}

bool ContestSpin::canShow(const combination& line) const
{
    return line.winLine.size() >= matrix.size() &&
           std::all_of(line.winLine.begin(), line.winLine.begin() + std::ssize(matrix),
                       [](int lineRow) { return lineRow >= 0 && lineRow < kRows; });
}

ContestSpin readContestSpin(const JsonReader& json)
{
    ContestSpin spin{readSpinData(json)};
    for (int column = 0; column < std::ssize(spin.matrix); ++column) {
        for (int row = 0; row < std::ssize(spin.matrix[column]); ++row) {
            int& cell = spin.matrix[column][row];
            if (cell <= kChestBase)
                continue;
            // A cell of 103 becomes symbol 11 with value 3; 100 itself is no chest.
            spin.special = true;
            spin.row = row;
            spin.column = column;
            spin.value = cell - kChestBase;
            cell = ContestSpin::kChestSymbol;
        }
    }
    return spin;
}

void ContestState::chooseBet(int index)
{
    // With no bets the upper bound is -1, which max lifts to 0; the cast keeps the unsigned size
    // from wrapping.
    betIndex = std::max(0, std::min(index, static_cast<int>(room.betrange.size()) - 1));
}

void ContestState::offerBets(std::vector<int> bets)
{
    room.betrange = std::move(bets);
    // An index of 4 falls to 2 when only three bets are offered.
    chooseBet(betIndex);
}
