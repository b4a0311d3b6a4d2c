#pragma once

#include "engine/Sprite.h"
#include "slots/math/Reel.h"

namespace tollvane::slots {

class ReelView;

/// One symbol on a reel.
class ReelItem : public engine::Sprite {
public:
    static ReelItem* withFrameName(const std::string& name) { return engine::make<ReelItem>(name); }
};

/// The first machines' name for it.
using HotItem = ReelItem;

/// The measures of a reel view.
struct ReelGeometry {
    engine::Size size;
    int step = 0;         ///< the height of a cell
    int rowCount = 3;     ///< the cells that show
    int itemCount = 5;    ///< the sprites: the cells, and the spares above them that scroll into view
    float clipFactor = 1; ///< symbols may reach this many widths to the right of the reel's left edge
    float speed = 60;     ///< points a frame
    float bounce = 150;   ///< how far the symbols overshoot when the reel stops
    float itemScale = 1;
    int firstRow = 0; ///< the row of the window that its top cell shows
};

/// What a reel view needs of its machine.
class ReelOwner {
public:
    virtual const SpinResult* getLastRsult() const = 0;
    virtual const Reel& stripOf(int column) const = 0;
    virtual const std::string& symbolFrame(int id) const = 0;

    /// Symbols with a higher value pass over their neighbours.
    virtual int symbolZOrder(int /*id*/) const { return 0; }

    /// The reel has just laid out the result: the moment for special sounds and for suspense on the next reel.
    virtual void onReelLanded(ReelView&) {}
    /// The reel has finished bouncing.
    virtual void onReelRested(ReelView&) {}

protected:
    ~ReelOwner() = default;
};

/// A clipped column of symbols that shows one column of its machine's window. How it gets from one result to the next,
/// by scrolling or by dropping, is up to the subclass. It is placed by its lower left corner. Rows are rows of the
/// window, 0 at the top, whereas `items` run from the bottom up.
class ReelView : public engine::Node {
public:
    ReelView(ReelOwner& machine, int column, const ReelGeometry& geometry);

    /// Fills the reel for the first time.
    bool init() override;

    /// Shows a random stretch of the strip on new items.
    virtual void fill();

    /// Readies the reel for a spin, and sets it moving if it is of the kind that moves before the result is known.
    virtual void start();

    /// Brings the reel to rest on the machine's last result, beginning after `delay`.
    virtual void test(float delay) = 0;

    /// Shows the last result at once; with `effects` the machine hears of it through `onReelLanded`.
    void reset() { reset2(true); }
    void reset2(bool effects);

    bool showsRow(int row) const { return row >= geometry.firstRow && row < geometry.firstRow + geometry.rowCount; }
    /// Null for a row that this view does not show.
    ReelItem* getItem(int row) const { return showsRow(row) ? items[itemIndex(row)] : nullptr; }
    /// The middle of the row's cell in window coordinates.
    engine::Vec2 getItemPosition(int row) const { return toWorld(restingPlace(itemIndex(row))); }
    void hideItem(int row) { items[itemIndex(row)]->setVisible(false); }
    void setAllItemsVisible(bool visible);

    /// Lays a node over the symbols until `clearTempItems`.
    void addTempItem(engine::Node* item);
    void clearTempItems();

    void drawTree(engine::Renderer& renderer, const engine::Transform& world) override;

    const int column;
    const int reelNo; ///< the column counted from 1
    const ReelGeometry geometry;

protected:
    /// Puts every item in its place, and the last result on those that show.
    virtual void layOutResult();
    virtual void showSymbol(ReelItem& item, int id);

    int itemIndex(int row) const { return geometry.firstRow + geometry.rowCount - 1 - row; }
    /// The centre of item `index` when the reel stands still.
    engine::Vec2 restingPlace(int index) const;
    const Reel& strip() const { return machine.stripOf(column); }

    ReelOwner& machine;
    std::vector<ReelItem*> items;
    std::vector<engine::Ref<engine::Node>> tempItems;
    int cursor = 0; ///< the strip position last brought into view
};

using ReelSet = std::vector<ReelView*>;

} // namespace tollvane::slots
