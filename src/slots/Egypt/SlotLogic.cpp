/*
 * Draws one tall column per reel from two strips that share a stop, then scores the spin with
 * full-wild reels widened. Loading has to come first, since it fills the right-hand strips that
 * drawing reads.
 */
#include "slots/Egypt/SlotLogic.h"

#include <algorithm>

namespace tollvane::slots::Egypt {

void SlotLogic::loadSymbol()
{
    MachineLogic::loadSymbol();
    // The left strips come first in the configuration, so right reel 0 loads column 5 and right
    // reel 4 loads column 9.
    for (int reel = 0; reel < kReelCount; ++reel)
        loadStrip(rightReels[reel], source().normalColumns.at(kReelCount + reel));
}

SymbolReel SlotLogic::drawReel(int reel) const
{
    SymbolReel drawn = reels[reel].genSymbolResult(kLeftRows);
    // Rows keep their board number on the second strip: at stop 10, row 4 reads index 14.
    for (int row = kLeftRows; row < rules.rowCount; ++row)
        drawn.cells[row] = rightReels[reel].at(drawn.stop + row);
    return drawn;
}

void SlotLogic::spin(std::int64_t bet, SpinResult& result)
{
    Board board = drawBoard();
    show(board, result);
    for (int reel = 0; reel < kReelCount; ++reel) {
        result.wildReels[reel] = std::ranges::all_of(std::span(board[reel].cells).first(kLeftRows), &Symbol::isWild);
        if (result.wildReels[reel])
            turnWild(board[reel], kWild);
    }
    evaluate(bet, board, result);
}

/// A scatter is its two halves, one above the other, even across the join of the two windows.
int SlotLogic::countScatters(const PayLine& window, SymbolSet) const
{
    // Both halves must lie in the window, so a top half on the last row counts for nothing.
    int scatters = 0;
    for (int reel = 0; reel < kReelCount; ++reel)
        for (int row = 0; row + 1 < window.rowCount; ++row)
            scatters += window.at(row, reel) == kScatterTop && window.at(row + 1, reel) == kScatterBottom;
    return scatters;
}

} // namespace tollvane::slots::Egypt
