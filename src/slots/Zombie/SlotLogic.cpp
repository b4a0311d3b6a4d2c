/*
 * Deals the pick bonus's prizes and draws the reels of a spin, laying held wilds over the drawn
 * cells before the board is shown and evaluated.
 */
#include "slots/Zombie/SlotLogic.h"

#include "core/Random.h"

#include <vector>

namespace tollvane::slots::Zombie {

Gravestones dealGravestones()
{
    std::vector<int> left(kGravestones.begin(), kGravestones.end());
    Gravestones dealt{};
    for (int& stone : dealt) {
        const auto chosen = left.begin() + randomness::draw() % left.size();
        stone = *chosen;
        // Removing the drawn prize means each entry is dealt exactly once.
        left.erase(chosen);
    }
    return dealt;
}

void SlotLogic::spin(std::int64_t bet, SpinResult& result)
{
    // This grid is discarded, so no hold outlasts the spin.
    HeldGrid nothingHeld{};
    spin(bet, result, nothingHeld);
}

void SlotLogic::spin(std::int64_t bet, SpinResult& result, HeldGrid& heldGrid)
{
    Board board;
    for (int reel = 0; reel < kReelCount; ++reel) {
        board[reel] = drawReel(reel);
        for (int row = 0; row < rules.rowCount; ++row) {
            Symbol& cell = board[reel].cells[row];
            int& hold = heldGrid[reel][row];
            if (hold > 0) {
                cell = {kWild, SymbolType::kWild};
                --hold;
            } else if (cell.isWild()) {
                // A hold of 2 keeps the cell wild for the next two spins. A wild drawn under a
                // held cell doesn't renew the hold.
                hold = static_cast<int>(randomness::draw() % (kLongestHold + 1));
            }
        }
    }
    show(board, result);
    evaluate(bet, board, result);
}

} // namespace tollvane::slots::Zombie
