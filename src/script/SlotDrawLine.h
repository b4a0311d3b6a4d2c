#pragma once

#include "script/PointArray.h"
#include "slots/GameLine.h"

/// The painter of pay lines, for scripts: they give it each line as a `PointArray`.
class SlotDrawLine : public GameLine {
public:
    static SlotDrawLine* create() { return engine::make<SlotDrawLine>(); }

    /// Copies the points up to the array's first empty slot.
    void addLineLua(engine::Color color, PointArray* points) { addLine(color, points->leadingPoints()); }
};
