#pragma once

#include "engine/Action.h"

namespace engine {

/// A corner of a grid's cell, in window coordinates; z is toward the viewer.
struct GridVertex {
    float x = 0;
    float y = 0;
    float z = 0;
};

/// The base of actions that distort their target: it is drawn off screen, and that picture of the window is shown on a
/// grid of cells whose corners `update` moves. The target stays as the last update left it.
class GridAction : public Action {
public:
    GridAction(float duration, int columns, int rows);
    ~GridAction() override;

    int columns() const { return columns_; }
    int rows() const { return rows_; }

    /// Vertices are counted from the lower left, up to `columns` and `rows` inclusive.
    GridVertex originalVertex(int column, int row) const;
    GridVertex vertex(int column, int row) const;

protected:
    void start() override;
    /// A vertex that is not finite is ignored.
    void setVertex(int column, int row, GridVertex vertex);

private:
    class Grid;

    int columns_;
    int rows_;
    Ref<Grid> grid_;
};

} // namespace engine
