#pragma once

#include "journeys/slots/MachineJourney.h"

/// A spin whose wins all lie on the top row: the board that lands, and the top rows that drop in one after another.
struct Chain {
    Rows landing;
    Rows nextTops;

    /// What shows when it has ended, if only the first three reels have won.
    Rows last() const
    {
        Rows board = landing;
        std::copy_n(nextTops.back().begin(), 3, board[0].begin());
        return board;
    }
};

/// The boards for `MachineJourney::open`: `first`, and then each chain with its next top rows stacked above it.
inline std::vector<Rows> boardsOf(const Rows& first, const std::vector<Chain>& chains)
{
    std::vector<Rows> boards{first};
    for (const Chain& chain : chains) {
        Rows above = chain.nextTops;
        while (above.size() % first.size() != 0)
            above.push_back(above.back());
        for (auto row = above.rbegin(); row != above.rend(); row += std::ssize(first))
            boards.emplace_back(row, row + std::ssize(first));
        boards.push_back(chain.landing);
    }
    return boards;
}
