#pragma once

#include "engine/Node.h"

namespace engine {
class DrawNode;
}

/// One coloured polyline, in its painter's coordinates.
struct LinePoint {
    std::vector<engine::Vec2> points;
    engine::Color color;
};

/// Paints pay lines over the reels. Of the lines that it has been given it shows the first few, a single one, or a
/// chosen set; an index that names no line shows nothing.
class GameLine : public engine::Node {
public:
    bool init() override;

    void addLine(engine::Color color, std::vector<engine::Vec2> points);
    void addLine(engine::Color color, engine::Vec2 from, engine::Vec2 to) { addLine(color, {from, to}); }

    /// Shows the first `count` lines; 0 shows none.
    void setShowLineNum(int count);
    /// Shows only this line.
    void setLine(int index);
    /// Adds a line to the chosen set, which is shown in place of any other choice.
    void addShowLine(int index) { chosen_.push_back(index); }

    /// The lines that show, in the order they are painted.
    std::vector<int> shownLines() const;

    /// Paints a line once and for good, whatever is chosen later.
    void drawLine(int index);

    void draw(engine::Renderer& renderer, const engine::Transform& world) override;

private:
    static constexpr int kNone = -1;

    bool hasLine(int index) const { return index >= 0 && index < std::ssize(lines_); }
    void doDrawLine(engine::Renderer& renderer, const engine::Transform& world, int index) const;

    engine::DrawNode* drawNode_ = nullptr;
    std::vector<LinePoint> lines_;
    int shownCount_ = 0;
    int selected_ = kNone;
    std::vector<int> chosen_;
};
