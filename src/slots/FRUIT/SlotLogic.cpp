/*
 * Copies one drawn reel over its right-hand neighbour before the board is shown and scored, so
 * both see the pair.
 */
#include "slots/FRUIT/SlotLogic.h"

#include "core/Random.h"

namespace tollvane::slots::FRUIT {

void SlotLogic::spin(std::int64_t bet, SpinResult& result)
{
    Board board = drawBoard();
    // The remainder runs from 0 to 3, so the reel written to is at most 4, the last one.
    const auto copied = randomness::draw() % (kReelCount - 1);
    board[copied + 1].cells = board[copied].cells;
    show(board, result);
    evaluate(bet, board, result);
}

} // namespace tollvane::slots::FRUIT
