/*
 * Draws boards, decides which sticky wilds are held, and pays the lines with expanding wilds
 * spread over their reels. spin starts with no held cells, while reCaculate first puts the held
 * ones into the new board; both then go through expandAndEvaluate.
 */
#include "slots/Candy/SlotLogic.h"

#include <algorithm>

namespace tollvane::slots::Candy {
namespace {

using HeldColumn = HeldGrid::value_type;

/// Puts a reel's held cells in place, from the top, and answers the stickies that have landed beside them.
HeldColumn holdStickies(SymbolReel& reel, const HeldColumn& held)
{
    HeldColumn next{};
    for (int row = 0; row < kRules.rowCount; ++row) {
        Symbol& cell = reel.cells[row];
        if (held[row] != 0) {
            // The held wild replaces whatever was drawn here. It is not entered in `next`, so it
            // lasts for one re-spin.
            cell = {held[row], SymbolType::kWild};
        } else if (cell.id == kExpandingSticky) {
            // Takes the whole reel, and overwrites any sticky already noted further up.
            next.fill(kExpandingSticky);
            break;
        } else if (kStickyWilds.contains(cell.id)) {
            next[row] = cell.id;
        }
    }
    return next;
}

/// A sticky wild below an expanding one is covered before it is seen.
bool showsSticky(const SymbolReel& reel)
{
    for (int row = 0; row < kRules.rowCount; ++row) {
        // Must come before the expanding test, because an expanding sticky wild is in both sets
        // and does count.
        if (kStickyWilds.contains(reel.cells[row].id))
            return true;
        if (kExpandingWilds.contains(reel.cells[row].id))
            break;
    }
    return false;
}

} // namespace

void SlotLogic::spin(std::int64_t bet, SpinResult& result)
{
    // Needs no initial value, because the call below sets each reel's column before anything reads
    // it.
    HeldGrid held;
    spin(bet, result, held);
}

void SlotLogic::spin(std::int64_t bet, SpinResult& result, HeldGrid& held)
{
    Board board = drawBoard();
    for (int reel = 0; reel < kReelCount; ++reel)
        held[reel] = holdStickies(board[reel], {});
    expandAndEvaluate(bet, board, result);
    result.reSpin = std::ranges::any_of(board, showsSticky);
}

void SlotLogic::reCaculate(std::int64_t bet, SpinResult& result, HeldGrid& held)
{
    Board board = drawBoard();
    for (int reel = 0; reel < kReelCount; ++reel)
        held[reel] = holdStickies(board[reel], held[reel]);
    expandAndEvaluate(bet, board, result);
    result.reSpin = held != HeldGrid{};
}

// The board is taken by value, so the reels turned wild here stay out of the caller's copy, in
// which spin still looks for stickies.
void SlotLogic::expandAndEvaluate(std::int64_t bet, Board board, SpinResult& result) const
{
    show(board, result);
    for (int reel = 0; reel < kReelCount; ++reel)
        if (result.window.countOnReel(kExpandingWilds, reel) > 0)
            turnWild(board[reel], kExpanding);
    evaluate(bet, board, result);
}

void SlotLogic::payLine(std::int64_t bet, Outcome& outcome) const
{
    MachineLogic::payLine(bet, outcome);
    if (isDoubled(outcome))
        outcome.win *= 2;
}

bool isDoubled(const Outcome& outcome)
{
    // The run ends at the first reel without a look, so a double wild beyond it does not count.
    for (int reel = 0; reel < kReelCount && outcome.looks[reel]; ++reel)
        if (kDoublingWilds.contains(outcome.symbols[reel].id))
            return true;
    return false;
}

} // namespace tollvane::slots::Candy
