/*
 * Turns a pay line's rows into points on the machine's grid.
 */
#include "slots/SlotLine.h"

namespace tollvane::slots {

void SlotLine::addLine(engine::Color color, const LineData& line, const LineGeometry& grid,
                       const PerReel<float>& offsets)
{
    std::vector<engine::Vec2> points;
    for (int reel = 0; reel < kReelCount; ++reel) {
        // With offset 0, row 1 lies 1.5 cells down; offset 1 makes that 2.
        const float cellsDown = line.rows[reel] + (offsets[reel] + 1) / 2;
        points.emplace_back(grid.left + (reel + 0.5f) * grid.cell.width, grid.top - cellsDown * grid.cell.height);
    }
    addLine(color, std::move(points));
}

} // namespace tollvane::slots
