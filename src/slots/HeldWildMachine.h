#pragma once

#include "slots/Fog.h"
#include "slots/ThemedMachine.h"

namespace tollvane::slots {

/// What Zombie and Candy share. Their wilds can stay from one draw to the next, so the base game and the free spins
/// each have a grid of held cells, and a layer on which the pictures of those stand still over the turning reels. Fog
/// hides every switch of screens, and special symbols burst as they land while three of them can still be reached.
class HeldWildMachine : public ThemedMachine {
public:
    using ThemedMachine::ThemedMachine;

protected:
    struct HeldWilds {
        PerReel<std::array<int, 3>> grid{}; ///< by reel and row; what an entry above 0 means is up to the logic
        engine::Node* layer = nullptr;
    };

    /// Adds all that lies over the two screens: the held wilds, `winLayer`, the fog and the control pane.
    void addOverlays(const std::string& fogPicture = {});

    /// Those of the mode that is being played.
    HeldWilds& held() { return inFreeSpins ? freeHeld : baseHeld; }
    /// The cells whose entry in that grid is above 0, reel by reel.
    std::vector<Cell> heldCells();
    int holdOf(const Cell& cell) { return held().grid[cell.column][cell.row]; }

    /// The picture that stands for a held cell, or null.
    engine::Node* heldPicture(const Cell& cell);
    /// Adds that picture on the cell.
    engine::Sprite* addHeldPicture(const Cell& cell, const std::string& frame);

    /// The free-spin delays, held back after the reel that shows a second of the same special symbol, if that is one of
    /// the first three.
    StopDelays delaysAwaiting(std::initializer_list<int> symbols) const;
    /// Bursts these symbols on a reel that has landed, and sends the sparks on to the next when two of one have shown.
    void greetSpecialSymbols(ReelView& reel, std::initializer_list<int> symbols);

    /// Shows one screen with its held wilds, and hides the other.
    void showMode(bool free);
    void switchToFreeScreen() override;
    void switchToBaseScreen() override;
    /// What the fog into and out of free spins sounds like.
    virtual std::string fogSound() const { return {}; }

    HeldWilds baseHeld;
    HeldWilds freeHeld;
    Fog* fog = nullptr;

private:
    void burst(const Cell& cell);
};

} // namespace tollvane::slots
