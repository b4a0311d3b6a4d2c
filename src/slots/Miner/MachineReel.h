#pragma once

#include "slots/MachineReel.h"

namespace tollvane::slots::Miner {

/// Miner's reel: a full one of four rows, or one cell of the panel. A full reel can carry the wilds of wild land, which
/// lie over its symbols as temporary items.
class MachineReel : public slots::MachineReel {
public:
    using slots::MachineReel::MachineReel;

    /// The measures of a view that shows only this row of a full reel.
    static ReelGeometry singletoned(ReelGeometry full, int row);

    /// Turns the symbol of one row over into a wild.
    void setOneWild(int row);
    /// Slides a whole reel of wilds in from above, which pushes the symbols out.
    void showWildland();

private:
    ReelItem* addWild(engine::Vec2 position);
};

} // namespace tollvane::slots::Miner
