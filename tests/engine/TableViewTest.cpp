/*
 * Drives the scrolling table with simulated touches while the fixture itself serves as its data
 * source. A test adds a table, then taps, drags and runs frames. The table asks the fixture for
 * rows, and touched rows and pressed buttons come back as indices in two lists to compare. World y
 * grows upward, so an upward drag raises the scroll and brings in later rows.
 */
#include "EngineTest.h"

#include "engine/Menu.h"
#include "engine/TableView.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The table shows four rows between y 100 and 300. Each has a button at its right end.
class TableViewTest : public EngineTest, public TableSource {
protected:
    TableView* addTable(int rows, TableView::Fill fill = TableView::Fill::TopDown)
    {
        rowCount = rows;
        return scene->addAt(TableView::create(this, {400, 200}, fill), {100, 100});
    }

    void drag(Vec2 from, float distance, int frames)
    {
        press(from);
        for (int frame = 1; frame <= frames; ++frame) {
            dragTo(from + Vec2(0, distance * frame / frames));
            runFrames();
        }
    }

    int numberOfCellsInTableView(TableView*) override { return rowCount; }
    Size cellSizeForTable(TableView*) override { return {400, 50}; }
    void tableCellTouched(TableView*, TableCell* cell) override { tapped.push_back(cell->index()); }

    TableCell* tableCellAtIndex(TableView* table, int index) override
    {
        EXPECT_TRUE(index >= 0 && index < rowCount) << index;
        if (TableCell* spare = table->dequeueCell())
            return spare;
        ++cellsMade;
        TableCell* cell = TableCell::create();
        // A reused cell keeps the button it was made with. The callback therefore asks the cell
        // for its index when pressed, not when built.
        const auto buy = [this, cell] { bought.push_back(cell->index()); };
        cell->add(Menu::create())->addAt(MenuItem::create({100, 50}, buy), {350, 25});
        return cell;
    }

    int rowCount = 0;
    int cellsMade = 0;
    std::vector<int> tapped;
    std::vector<int> bought;
};

TEST_F(TableViewTest, BothFillOrdersStartAtTheTopAndShortListsHangFromIt)
{
    for (const auto fill : {TableView::Fill::TopDown, TableView::Fill::BottomUp}) {
        for (const int rows : {10, 2, 0}) {
            TableView* table = addTable(rows, fill);
            tap({150, 275});
            tap({150, 125});
            table->removeFromParent();
        }
    }
    // The taps hit the first and fourth visible rows. Ten rows give 0 and 3 from the top down, 9
    // and 6 from the bottom up; with two rows the lower tap meets empty space, and with none both
    // do.
    EXPECT_THAT(tapped, ElementsAre(0, 3, 0, 9, 6, 1));
}

TEST_F(TableViewTest, ReusesItsCellsAndKeepsItsPlaceOverAReload)
{
    TableView* table = addTable(100);
    for (int scroll = 0; scroll <= 2000; scroll += 20)
        table->scrollTo(scroll);
    table->reloadData();
    // At scroll 20 the window covers 20 to 220 and touches rows 0 to 4, so five cells are the most
    // needed at once.
    EXPECT_EQ(cellsMade, 5);
    EXPECT_EQ(table->cellAt(40)->worldPosition(), Vec2(100, 250));
    EXPECT_EQ(table->cellAt(39), nullptr);

    rowCount = 6;
    table->reloadData();
    // Six rows are 300 high, so the scroll falls from 2000 to its limit of 100, and rows 2 to 5
    // fill the table.
    EXPECT_EQ(table->cellAt(5)->worldPosition(), Vec2(100, 100));
    EXPECT_EQ(table->content()->childCount(), 4);
}

TEST_F(TableViewTest, AFlickGlidesOnButAHeldDragDoesNot)
{
    TableView* table = addTable(100);
    drag({150, 120}, 120, 6);
    // Holding still before the lift lets the drag's speed die away, so nothing glides on from 120.
    runFor(0.5f);
    lift({150, 240});
    runFor(1);
    EXPECT_NEAR(table->scroll(), 120, 0.01);

    drag({150, 120}, 120, 6);
    lift({150, 240});
    runFor(3);
    EXPECT_GT(table->scroll(), 400);
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_F(TableViewTest, SpringsBackFromBeyondEitherEnd)
{
    TableView* table = addTable(6);
    for (const float distance : {-300.0f, 300.0f}) {
        drag({150, 290}, distance, 10);
        EXPECT_TRUE(table->scroll() < 0 || table->scroll() > 100);
        lift({150, 290 + distance});
        runFor(1);
        EXPECT_EQ(table->scroll(), distance < 0 ? 0 : 100);
    }
}

TEST_F(TableViewTest, ARowsButtonIgnoresDragsAndTapsOnItsHiddenPart)
{
    TableView* table = addTable(10);
    table->setTouchPriority(Menu::kTouchPriority - 1);
    drag({450, 125}, 25, 5);
    runFor(0.5f);
    lift({450, 150});
    ASSERT_NEAR(table->scroll(), 25, 0.01);
    // Scrolled by 25, row 0 spans y 275 to 325. Its button reaches y 310, but the table ends at
    // 300, so only the later tap at 290 may count.
    tap({450, 310});
    EXPECT_THAT(bought, IsEmpty());

    tap({450, 290});
    EXPECT_THAT(bought, ElementsAre(0)) << "the table does not swallow";
}

} // namespace
} // namespace engine
