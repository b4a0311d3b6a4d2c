#include "slots/BlackKnight/SlotLogic.h"

#include <algorithm>

namespace tollvane::slots::BlackKnight {
namespace {

/// The first two reels are marked for suspense, whether a bonus line comes of it or not.
PerReel<bool> markOpeningReels(const PayLine& window)
{
    PerReel<bool> marks{};
    for (int row = 0; row < window.rowCount; ++row) {
        marks[0] |= window.at(row, 0) == kBonus;
        marks[1] |= marks[0] && SymbolSet{kBonus, kWild}.contains(window.at(row, 1));
    }
    return marks;
}

bool paidForBonus(const Outcome& outcome)
{
    return outcome.matched && std::ranges::find_if_not(outcome.symbols, &Symbol::isWild)->id == kBonus;
}

} // namespace

void SlotLogic::spin(std::int64_t bet, SpinResult& result)
{
    PerReel<bool> bonusMarks;
    spin(bet, result, bonusMarks, {}, false);
}

void SlotLogic::spin(std::int64_t bet, SpinResult& result, PerReel<bool>& bonusMarks, const PerReel<bool>& wildReels,
                     bool inFree)
{
    Board board = drawBoard();
    for (int reel = 0; reel < kReelCount; ++reel)
        if (wildReels[reel])
            turnWild(board[reel], kWild);
    show(board, result);

    // A wild that has only just landed covers its reel for the lines, while the window still shows it alone.
    for (int reel = 0; reel < kReelCount; ++reel)
        if (inFree && result.window.countOnReel(kWild, reel) > 0)
            turnWild(board[reel], kWild);
    evaluate(bet, board, result);

    bonusMarks = markOpeningReels(result.window);
    for (const Outcome& outcome : result.outcomes)
        if (paidForBonus(outcome))
            std::fill_n(bonusMarks.begin(), outcome.markedCount(), true);
}

} // namespace tollvane::slots::BlackKnight
