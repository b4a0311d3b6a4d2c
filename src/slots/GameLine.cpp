/*
 * Stores coloured polylines and works out anew at each `draw` which of them to paint, from three
 * settings that `shownLines` ranks. `drawLine` goes another way: it puts segments into a child
 * node, which later choices do not touch.
 */
#include "slots/GameLine.h"

#include "engine/DrawNode.h"

using namespace engine;

namespace {
constexpr float kLineWidth = 10;
constexpr float kSegmentRadius = 4;
} // namespace

bool GameLine::init()
{
    drawNode_ = add(DrawNode::create());
    return true;
}

void GameLine::addLine(Color color, std::vector<Vec2> points)
{
    lines_.push_back({std::move(points), color});
}

void GameLine::setShowLineNum(int count)
{
    selected_ = kNone;
    shownCount_ = count;
    chosen_.clear();
}

void GameLine::setLine(int index)
{
    // An index of -1 equals `kNone`, so it brings back the first `shownCount_` lines.
    selected_ = index;
    chosen_.clear();
}

std::vector<int> GameLine::shownLines() const
{
    // The chosen set comes first, then the single line, then the count. A set whose indices are
    // all out of range shows nothing and does not fall back to the others.
    std::vector<int> shown = chosen_;
    if (chosen_.empty() && selected_ != kNone) {
        shown.push_back(selected_);
    } else if (chosen_.empty()) {
        for (int index = 0; index < shownCount_ && hasLine(index); ++index)
            shown.push_back(index);
    }
    std::erase_if(shown, [this](int index) { return !hasLine(index); });
    return shown;
}

void GameLine::draw(Renderer& renderer, const Transform& world)
{
    for (const int index : shownLines())
        doDrawLine(renderer, world, index);
}

void GameLine::doDrawLine(Renderer& renderer, const Transform& world, int index) const
{
    drawPolyline(renderer, world, lines_[index].points, kLineWidth, lines_[index].color);
}

void GameLine::drawLine(int index)
{
    if (!hasLine(index))
        return;
    const auto& [points, color] = lines_[index];
    // Starting at 1 joins each point to the one before it; a line with fewer than two points adds
    // nothing.
    for (std::size_t end = 1; end < points.size(); ++end)
        drawNode_->addSegment(points[end - 1], points[end], kSegmentRadius, color);
}
