/*
 * Draws a node's subtree into an off-screen canvas and shows that picture on a mesh whose vertices
 * can be moved. The action makes the mesh when it is constructed, and `start` hangs it on the
 * target as its effect. `draw` reads the vertices afresh, so a change through `setVertex` shows
 * the next time the target is drawn. Only positions change: texture coordinates stay those of the
 * undistorted grid, which is what bends the picture.
 */
#include "engine/GridAction.h"

#include "engine/Lifetime.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace engine {
namespace {

/// Each grid shows its picture right after drawing it, so one canvas serves them all.
struct SharedCanvas {
    Ref<Offscreen> offscreen = Offscreen::create();
};

} // namespace

/// The mesh through which the target is seen. The target retains it beyond the action's end.
class GridAction::Grid : public NodeEffect {
public:
    Grid(int columns, int rows) : columns_(columns), rows_(rows)
    {
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column)
                vertices_.push_back(original(column, row));
        }
    }

    GridVertex original(int column, int row) const
    {
        const Vec2 share = shareOfWindow(column, row);
        return {share.x * windowSize().width, share.y * windowSize().height, 0};
    }

    GridVertex& at(int column, int row)
    {
        // A row holds one vertex more than it has cells: with 4 columns, vertex (2, 1) is at index
        // 1 * 5 + 2 = 7.
        return vertices_.at(static_cast<std::size_t>(row * (columns_ + 1) + column));
    }

    void draw(Node& node, Renderer& renderer, const Transform& world) override
    {
        // A node scaled to nothing along an axis covers no area, so the off-screen pass is spared.
        if (world.xAxis == Vec2() || world.yAxis == Vec2())
            return;
        Offscreen& canvas = *service<SharedCanvas>().offscreen;
        renderer.drawInto(canvas, [&] { node.drawTree(renderer, world); });

        // Cells that are sure to be clear are left out, as filling the whole window for one small sprite is slow.
        const Rect covered = node.childCount() == 0 ? world.apply(Rect({}, node.size())) : Rect({}, windowSize());
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                // The undistorted cell is tested, not the moved one, because the picture was drawn
                // undistorted.
                if (!cellBounds(column, row).intersection(covered).isEmpty())
                    drawCell(renderer, canvas.texture(), column, row);
            }
        }
    }

private:
    // The factor 1.0 keeps the division from truncating: column 1 of 4 is 0.25, not 0.
    Vec2 shareOfWindow(int column, int row) const { return {1.0 * column / columns_, 1.0 * row / rows_}; }

    Rect cellBounds(int column, int row) const
    {
        const GridVertex corner = original(column, row);
        // Vertex (1, 1) lies one cell from the origin, so its position is also a cell's size.
        const GridVertex extent = original(1, 1);
        return {corner.x, corner.y, extent.x, extent.y};
    }

    Vertex corner(int column, int row)
    {
        const GridVertex vertex = at(column, row);
        const Vec2 share = shareOfWindow(column, row);
        // Window y runs up and the picture's v runs down, so the bottom row reads v = 1.
        return {.position = {vertex.x, vertex.y}, .z = vertex.z, .uv = {share.x, 1 - share.y}};
    }

    void drawCell(Renderer& renderer, Texture* picture, int column, int row)
    {
        const Vertex quad[] = {corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                               corner(column, row + 1)};
        renderer.drawQuads({.texture = picture}, {}, quad);
    }

    int columns_;
    int rows_;
    std::vector<GridVertex> vertices_;
};

// At least one cell each way keeps `shareOfWindow` from dividing by zero. The mesh gets the
// clamped counts, which are initialised before it.
GridAction::GridAction(float duration, int columns, int rows)
    : Action(duration), columns_(std::max(columns, 1)), rows_(std::max(rows, 1)), grid_(make<Grid>(columns_, rows_))
{}

GridAction::~GridAction() = default;

GridVertex GridAction::originalVertex(int column, int row) const
{
    return grid_->original(column, row);
}

GridVertex GridAction::vertex(int column, int row) const
{
    return grid_->at(column, row);
}

void GridAction::start()
{
    target()->setEffect(grid_);
}

void GridAction::setVertex(int column, int row, GridVertex vertex)
{
    if (std::isfinite(vertex.x) && std::isfinite(vertex.y) && std::isfinite(vertex.z))
        grid_->at(column, row) = vertex;
}

} // namespace engine
