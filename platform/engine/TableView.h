#pragma once

#include "engine/ScrollView.h"

#include <deque>
#include <map>

namespace engine {

class TableView;

/// One row of a table, placed by its lower left corner. The table owns its cells for as long as it lives, and hands
/// those that have scrolled out of sight back for other rows.
class TableCell : public Node {
public:
    static TableCell* create() { return make<TableCell>(); }

    /// The row that it shows, set once the source has handed it to the table.
    int index() const { return index_; }

private:
    friend class TableView;

    int index_ = -1;
};

/// Supplies a table's rows and hears of taps on them. It must outlive the table, as an ancestor of it does.
class TableSource {
public:
    virtual int numberOfCellsInTableView(TableView* table) = 0;
    /// The same for all rows.
    virtual Size cellSizeForTable(TableView* table) = 0;
    /// Fills in and answers `table->dequeueCell<MyCell>()`, or a new cell when that is null.
    virtual TableCell* tableCellAtIndex(TableView* table, int index) = 0;
    virtual void tableCellTouched(TableView* /*table*/, TableCell* /*cell*/) {}

protected:
    ~TableSource() = default;
};

/// A scrolling list of equally high rows, of which only those in sight have a cell. It asks its source on `reloadData`,
/// and by itself when it first comes on stage without having done so.
class TableView : public ScrollView {
public:
    /// Whether row 0 is at the top of the content or at its bottom. Either way the view starts at the top.
    enum class Fill { TopDown, BottomUp };

    static TableView* create(TableSource* source, Size size, Fill fill = Fill::TopDown)
    {
        return make<TableView>(source, size, fill);
    }
    TableView(TableSource* source, Size size, Fill fill);

    /// Asks for the rows again, staying as far from the top as it was.
    void reloadData();

    /// Null when the row is out of sight or its cell is not a T.
    template <class T = TableCell>
    T* cellAt(int index) const
    {
        const auto cell = shown_.find(index);
        return cell != shown_.end() ? dynamic_cast<T*>(cell->second.get()) : nullptr;
    }

    /// A spare cell; null when there is none.
    template <class T = TableCell>
    T* dequeueCell()
    {
        return dynamic_cast<T*>(takeSpare());
    }

    void onEnter() override;

private:
    void onScrolled() override;
    void onTapped(Vec2 point) override;

    int rowAt(float contentY) const;
    void showRow(int index);
    void retireRowsOutside(int first, int last);
    TableCell* takeSpare();

    TableSource* source_;
    Fill fill_;
    Size cellSize_;
    int rowCount_ = 0;
    bool loaded_ = false;
    std::map<int, Ref<TableCell>> shown_;
    std::deque<Ref<TableCell>> spares_;
};

} // namespace engine
