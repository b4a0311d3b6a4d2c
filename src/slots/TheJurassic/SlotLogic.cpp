#include "slots/TheJurassic/SlotLogic.h"

namespace tollvane::slots::TheJurassic {

void SlotLogic::spin(std::int64_t bet, SpinResult& result, const PerReel<JurassicEgg>& eggs)
{
    Board board = drawBoard();
    show(board, result);
    for (int reel = 0; reel < kReelCount; ++reel)
        if (eggs[reel] == JurassicEgg::EGG_W && result.window.countOnReel(kWild, reel) > 0)
            turnWild(board[reel], kWild);
    evaluate(bet, board, result);
}

} // namespace tollvane::slots::TheJurassic
