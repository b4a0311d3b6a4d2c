#pragma once

#include "slots/GameLine.h"
#include "slots/math/Rules.h"

namespace tollvane::slots {

/// The grid that a machine's pay lines are drawn on: its top left corner and the size of a cell.
struct LineGeometry {
    float left = 0;
    float top = 0;
    engine::Size cell;
};

/// The painter of a machine's pay lines, which it takes as rows of the window.
class SlotLine : public GameLine {
public:
    static SlotLine* create() { return engine::make<SlotLine>(); }

    using GameLine::addLine;
    /// Adds a line through the middles of its cells. `offsets` lower each point by so many half cells.
    void addLine(engine::Color color, const LineData& line, const LineGeometry& grid,
                 const PerReel<float>& offsets = {});
};

} // namespace tollvane::slots
