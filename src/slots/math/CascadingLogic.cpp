#include "slots/math/CascadingLogic.h"

#include "core/Random.h"

namespace tollvane::slots {
namespace {

constexpr double kChanceThatTopWildStays = 0.7;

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
    const SymbolReel drawn = MachineLogic::drawReel(reel);
    if (!drawn.cells[0].isWild() || randomness::cosmeticFraction() <= kChanceThatTopWildStays)
        return drawn;
    const float stop = randomness::cosmeticFraction() * static_cast<float>(reels[reel].size());
    return reels[reel].genSymbolResultWithIndex(rules.rowCount, static_cast<int>(stop));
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
