#pragma once

#include "journeys/slots/MachineJourney.h"

#include <algorithm>

/// For each themed machine a board that wins nothing, from which journeys make the boards that do.
namespace boards {

// clang-format off
inline const Rows kEismeerLoss = {{1, 2, 8, 3, 3}, {3, 6, 2, 7, 7}, {4, 7, 1, 8, 8}};
inline const Rows kElfLoss     = {{0, 1, 9, 7, 7}, {3, 5, 0, 8, 8}, {6, 7, 3, 9, 9}};
inline const Rows kVikingLoss  = {{2, 6, 9, 4, 4}, {4, 7, 10, 8, 8}, {5, 8, 2, 6, 6}};
inline const Rows kFruitLoss   = {{0, 3, 6, 1, 1}, {1, 4, 6, 2, 2}, {2, 5, 0, 3, 3}};
inline const Rows kArthurLoss  = {{6, 10, 14, 7, 7}, {7, 11, 15, 8, 8}, {8, 12, 6, 9, 9}, {9, 13, 14, 10, 10}};
inline const Rows kUfoLoss     = {{0, 1, 8, 5, 5}, {2, 3, 0, 1, 1}, {4, 5, 2, 7, 7}, {6, 7, 4, 3, 3}};
// clang-format on

/// The board with these symbols on its top row, from the left.
inline Rows withTopRow(Rows board, const std::vector<int>& ids)
{
    std::ranges::copy(ids, board.front().begin());
    return board;
}

/// The board with these symbols on one of its reels, from the top.
inline Rows withReel(Rows board, int column, const std::vector<int>& ids)
{
    for (std::size_t row = 0; row < ids.size(); ++row)
        board[row][column] = ids[row];
    return board;
}

} // namespace boards
