#include "slots/math/CascadingLogic.h"

#include "core/Random.h"

namespace tollvane::slots {
namespace {

/// A wild on top stays with a chance of 0.7, out of the draw's 2^32 values.
constexpr std::uint32_t kTopWildStays = 3006477107; // 0.7 * 2^32

using Rows = std::array<bool, kMostRows>;

Rows winningRows(const SpinResult& result, int reel)
{
    Rows rows{};
    for (const Outcome& outcome : result.outcomes)
        if (outcome.matched && outcome.looks[reel])
            rows[outcome.line.rows[reel]] = true;
    return rows;
}

/// The survivors keep their order and land at the bottom; above them the strip continues upwards.
void refill(SymbolReel& column, const Reel& strip, const Rows& gone, int rowCount)
{
    int lowestGap = rowCount - 1;
    for (int row = rowCount - 1; row >= 0; --row)
        if (!gone[row])
            column.cells[lowestGap--] = column.cells[row];
    for (; lowestGap >= 0; --lowestGap) {
        column.stop = strip.wrap(column.stop - 1);
        column.cells[lowestGap] = strip.at(column.stop);
    }
}

} // namespace

SymbolReel CascadingLogic::drawReel(int reel) const
{
    // Whether the wild stays decides the outcome, so both draws come from the money source.
    const SymbolReel drawn = MachineLogic::drawReel(reel);
    if (!drawn.cells[0].isWild() || randomness::draw() <= kTopWildStays)
        return drawn;
    return reels[reel].genSymbolResult(rules.rowCount);
}

void CascadingLogic::cascade(std::int64_t bet, SpinResult& result, PayLine& removed, int wildId) const
{
    Board board = boardOf(result, wildId);
    for (int reel = 0; reel < kReelCount; ++reel) {
        const Rows gone = winningRows(result, reel);
        for (int row = 0; row < rules.rowCount; ++row)
            if (gone[row])
                removed.at(row, reel) = 1;
        refill(board[reel], reels[reel], gone, rules.rowCount);
    }
    show(board, result);
    evaluate(bet, board, result);
}

} // namespace tollvane::slots
