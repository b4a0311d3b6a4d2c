#pragma once

#include "server/base/LineGame.h"
#include "server/circus/CircusRules.h"

namespace server::circus {

/// One spin from the reels' stop to its wins, whoever plays it and at whatever bet.
struct CircusSpin {
    /// Plays on from where the reels have stopped.
    CircusSpin(Board stopped, Dice& dice);
    static CircusSpin draw(Dice& dice) { return {spinStrips(dice, kStrips, kAlphabet, kRows), dice}; }

    bool usedTarget() const { return landed != board; }
    bool winsFreeSpins() const { return countOn(board, kScatter) >= kScattersToWin; }
    /// In bets per line, before the factor of free spins.
    int pay() const;

    Board landed;
    Board board; ///< The one that is paid: the same, but for what the target has hit.
    std::vector<LineWin> wins;
};

} // namespace server::circus
