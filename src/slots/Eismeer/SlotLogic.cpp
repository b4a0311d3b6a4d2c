/*
 * Draws a spin and scores it with wild reels widened. The result's window must be filled first,
 * since it decides which reels turn.
 */
#include "slots/Eismeer/SlotLogic.h"

namespace tollvane::slots::Eismeer {

void SlotLogic::spin(std::int64_t bet, SpinResult& result)
{
    Board board = drawBoard();
    show(board, result);
    for (int reel = 0; reel < kReelCount; ++reel)
        if (result.window.countOnReel(kWild, reel) > 0)
            turnWild(board[reel], kWild);
    evaluate(bet, board, result);
}

} // namespace tollvane::slots::Eismeer
