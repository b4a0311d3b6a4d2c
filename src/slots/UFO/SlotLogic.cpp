/*
 * Prices a spin in two windows: `spin` shows the drawn board as the reels stop, then redraws each
 * reel at its stop plus `shiftOf` and pays lines and scatters from that second board. The shift
 * depends on the result alone, so `shiftedWindow` can rebuild the paid window later.
 */
#include "slots/UFO/SlotLogic.h"

#include <algorithm>

namespace tollvane::slots::UFO {
namespace {

/// 0 for a wild's top part, 1 and 2 for those below it, and -1 for any other symbol.
int wildPart(int id)
{
    const int part = id % kFreeTwinOffset - kWildTop;
    return part >= 0 && part < kWildHeight ? part : -1;
}

} // namespace

int SlotLogic::shiftOf(const PayLine& window, int reel)
{
    for (int row = 0; row < window.rowCount; ++row) {
        const int part = wildPart(window.at(row, reel));
        if (part < 0)
            continue;
        // Any part tells where its wild's top lies. A bottom part in row 0 puts it at row -2, so
        // the shift is -2; a top part in row 3 has to rise to row 1, so the shift is 2.
        const int top = row - part;
        const int shift = top - std::clamp(top, 0, window.rowCount - kWildHeight);
        if (shift != 0)
            return shift;
    }
    return 0;
}

void SlotLogic::spin(std::int64_t bet, SpinResult& result)
{
    show(drawBoard(), result);
    const Board shifted = shiftedBoard(result);
    payLines(bet, shifted, result);
    awardScatters(windowOf(shifted), result);
}

PayLine SlotLogic::shiftedWindow(const SpinResult& result) const
{
    return windowOf(shiftedBoard(result));
}

Board SlotLogic::shiftedBoard(const SpinResult& result) const
{
    Board board;
    for (int reel = 0; reel < kReelCount; ++reel)
        board[reel] =
            reels[reel].genSymbolResultWithIndex(rules.rowCount, result.stops[reel] + shiftOf(result.window, reel));
    return board;
}

} // namespace tollvane::slots::UFO
