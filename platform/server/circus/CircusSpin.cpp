/*
 * Turns stopped reels into a scored spin: if a wild has landed on the middle reel, two to four
 * ordinary symbols on a copy of the board become wild, and the line wins are read from that copy.
 */
#include "server/circus/CircusSpin.h"

#include <algorithm>

namespace server::circus {
namespace {

void shootAtTarget(Board& board, Dice& dice)
{
    std::vector<int*> ordinary;
    for (auto& reel : board)
        for (int& cell : reel)
            if (cell != kWild && cell != kScatter)
                ordinary.push_back(&cell);

    const std::size_t shots = dice.between(kFewestShots, kMostShots);
    dice.shuffle(ordinary);
    // If there are fewer ordinary cells than shots, they all turn wild.
    for (int* cell : std::span(ordinary).first(std::min(shots, ordinary.size())))
        *cell = kWild;
}

} // namespace

CircusSpin::CircusSpin(Board stopped, Dice& dice) : landed(std::move(stopped)), board(landed)
{
    if (std::ranges::count(landed[kTargetReel], kWild) > 0)
        shootAtTarget(board, dice);
    wins = winningLines(board, kLines, kPays, kWild);
}

int CircusSpin::pay() const
{
    int total = 0;
    for (const LineWin& win : wins)
        total += win.pay;
    return total;
}

} // namespace server::circus
