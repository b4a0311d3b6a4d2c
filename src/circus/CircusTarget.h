#pragma once

#include "engine/Sprite.h"

/// The knife thrower's target: it turns, gathers a board's symbols onto two rings, and holds still while some of them
/// become wilds. The machine shows it for real and the pay table as a demonstration; either owns it as a child.
class CircusTarget : public engine::Sprite {
public:
    /// It starts turning at once, by that many degrees each tenth of a second.
    static CircusTarget* create(float degrees) { return engine::make<CircusTarget>(degrees); }

    bool init(float degrees);

    /// Takes on the symbol of a cell, which starts at a point of the world and flies to the next free place in a
    /// second.
    engine::Sprite* gather(int reel, int row, int symbol, engine::Vec2 from);
    /// Null for the cell that the target itself stands for.
    engine::Sprite* symbolOf(int reel, int row) const { return childByTag<engine::Sprite>(tagOf(reel, row)); }

    /// Fades a cell's symbol, if it is on the target, into a glowing wild.
    void turnWild(int reel, int row, float seconds);

private:
    static int tagOf(int reel, int row) { return 100 * reel + row; }

    float degrees_ = 0;
    int gathered_ = 0;
};
