/*
 * Reads a reel's visible cells off its ring, which must hold symbols because its size is a
 * divisor.
 */
#include "slots/math/Reel.h"

#include "core/Random.h"

namespace tollvane::slots {

SymbolReel Reel::genSymbolResult(int rowCount) const
{
    return genSymbolResultWithIndex(rowCount, static_cast<int>(randomness::draw() % symbols.size()));
}

SymbolReel Reel::genSymbolResultWithIndex(int rowCount, int stop) const
{
    SymbolReel drawn;
    drawn.stop = wrap(stop);
    for (int row = 0, position = drawn.stop; row < rowCount; ++row) {
        drawn.cells[row] = symbols[position];
        // On 30 symbols, stop 29 shows positions 29, 0 and 1 in three rows.
        if (++position == size())
            position = 0;
    }
    return drawn;
}

} // namespace tollvane::slots
