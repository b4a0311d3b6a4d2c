/*
 * Shows a long list with few cells: rows that scroll out of sight give up their cells, which wait
 * in a queue until the source asks for one to fill again. Scrolling works out the range of rows in
 * sight, retires those outside it and then fetches the ones not yet shown. Contents are measured
 * upwards from the bottom, so the row number depends on the fill direction.
 */
#include "engine/TableView.h"

namespace engine {

TableView::TableView(TableSource* source, Size size, Fill fill) : ScrollView(size), source_(source), fill_(fill) {}

void TableView::reloadData()
{
    loaded_ = true;
    // An empty range, so every row is retired and will be asked for afresh.
    retireRowsOutside(0, -1);
    cellSize_ = source_->cellSizeForTable(this);
    // Without a height there are no rows, which also keeps `rowAt` from dividing by zero.
    rowCount_ = cellSize_.height > 0 ? std::max(0, source_->numberOfCellsInTableView(this)) : 0;
    setContentHeight(cellSize_.height * static_cast<float>(rowCount_));
}

void TableView::onEnter()
{
    ScrollView::onEnter();
    if (!loaded_)
        reloadData();
}

void TableView::onScrolled()
{
    if (rowCount_ == 0)
        return;

    // A row that only touches the view's edge is not in sight.
    constexpr float kSliver = 0.01f;
    // With ten rows of 100, a view of 300 and no scroll, the heights tested are 999.99 and 700.01.
    // Filled from the top, these are rows 0 and 2; an exact 1000 would give row -1.
    const float viewTop = content()->height() - scroll();
    const auto [lowest, highest] = std::minmax({rowAt(viewTop - kSliver), rowAt(viewTop - height() + kSliver)});
    retireRowsOutside(lowest, highest);
    // The range can go past the rows, for instance when the content is shorter than the view.
    for (int index = std::max(lowest, 0); index <= std::min(highest, rowCount_ - 1); ++index) {
        if (!shown_.contains(index))
            showRow(index);
    }
}

void TableView::onTapped(Vec2 point)
{
    if (TableCell* cell = rowCount_ > 0 ? cellAt(rowAt(point.y)) : nullptr)
        source_->tableCellTouched(this, cell);
}

int TableView::rowAt(float contentY) const
{
    // Rounds down, not towards zero, so a point just below the content gives -1 and not the bottom
    // row.
    const int fromBottom = static_cast<int>(std::floor(contentY / cellSize_.height));
    return fill_ == Fill::BottomUp ? fromBottom : rowCount_ - 1 - fromBottom;
}

void TableView::showRow(int index)
{
    TableCell* cell = source_->tableCellAtIndex(this, index);
    if (!cell)
        return;
    const int fromBottom = fill_ == Fill::BottomUp ? index : rowCount_ - 1 - index;
    cell->index_ = index;
    cell->setSize(cellSize_);
    shown_[index] = content()->addAt(cell, {0, cellSize_.height * static_cast<float>(fromBottom)});
}

void TableView::retireRowsOutside(int first, int last)
{
    for (auto row = shown_.begin(); row != shown_.end();) {
        if (row->first >= first && row->first <= last) {
            ++row;
            continue;
        }
        row->second->detach();
        spares_.push_back(row->second);
        row = shown_.erase(row);
    }
}

TableCell* TableView::takeSpare()
{
    if (spares_.empty())
        return nullptr;
    TableCell* cell = spares_.front();
    // Must come before `pop_front`, which drops the queue's Ref to the cell.
    keepForThisFrame(cell);
    spares_.pop_front();
    return cell;
}

} // namespace engine
