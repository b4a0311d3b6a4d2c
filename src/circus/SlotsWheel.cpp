/*
 * Moves a ring of reused items down past a clipped window, and brings it to rest on a given
 * column. While `started` is set, each draw scrolls the loop and gives items that leave at the
 * bottom a new random symbol. Stopping puts all items back on their home places, deals the column
 * to those just above the window and slides the loop down. `bottomItem_` records which item rests
 * lowest, and the methods that address a row depend on it.
 */
#include "circus/SlotsWheel.h"

#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/Renderer.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

// The step is taken per draw and not per second: at 60 draws a second the loop moves 20 cells.
constexpr float kCellsPerFrame = 1.0f / 3;
constexpr float kSlideTime = 0.3f;
constexpr float kFastSlideTime = 0.2f;
/// Symbols may spill to the right of their column, but not above or below it.
constexpr float kClipWidthFactor = 1.7f;
constexpr int kZPerDepth = 100;

} // namespace

bool SlotsItem::init(const std::string& frameName, const std::string& backgroundFile)
{
    if (!backgroundFile.empty())
        setBackground(backgroundFile);
    image = add(Sprite::fromFrame(frameName), 1);
    return true;
}

void SlotsItem::setBackground(const std::string& file)
{
    if (background)
        background->setPicture(file);
    else
        background = add(Sprite::fromFile(file));
}

bool SlotsItem::reachesBetween(float bottom, float top) const
{
    const Transform toWheel = toParentTransform();
    return std::ranges::any_of(std::array<const Sprite*, 2>{background, image}, [&](const Sprite* picture) {
        // A missing background gives an empty rectangle, which never counts. A picture that merely
        // touches an edge of the range does not count either.
        const Rect spot = picture ? toWheel.apply(picture->bounds()) : Rect();
        return !spot.isEmpty() && spot.y < top && spot.top() > bottom;
    });
}

void SlotsItem::drawBackground(Renderer& renderer, const Transform& wheelWorld)
{
    if (background)
        background->visit(renderer, wheelWorld * toParentTransform());
}

void SlotsItem::drawSymbol(Renderer& renderer, const Transform& wheelWorld)
{
    image->visit(renderer, wheelWorld * toParentTransform());
}

bool SlotsWheel::init(Size size, int rows, Images symbolImages, const std::string& backgroundFile)
{
    setSize(size);
    setPlacedByAnchor(true);
    rowCount = rows;
    images = std::move(symbolImages);
    for (const auto& [id, image] : images)
        symbolIds.push_back(id);
    cellWidth = size.width;
    cellHeight = size.height / rows;

    // Three rows make seven items: three in the window, three above it to receive the next column,
    // and one more. After a stop that last one rests just above the window, and fills the gap when
    // the overshoot carries the loop too low.
    for (int index = 0; index <= 2 * rows; ++index) {
        const WheelImageData& image = randomImage();
        items.push_back(addAt(SlotsItem::create(image.frameName, backgroundFile), home(index), image.depth + 1));
    }
    return true;
}

const WheelImageData& SlotsWheel::randomImage() const
{
    // There must be at least one image, since the number of ids is the divisor.
    return images.at(symbolIds[Util::randNum() % symbolIds.size()]);
}

void SlotsWheel::start()
{
    started = true;
    stopEverything();
}

void SlotsWheel::stop(const Column& column, float delay)
{
    stopAllActions();
    // The delayed call keeps its own copy of the column, because the caller's may be gone by then.
    if (delay > 0)
        after(delay, [this, column] { stopInMain(column); });
    else
        stopInMain(column);
}

// The column is dealt to the items just above the window, and the whole loop slides down by the window's height.
void SlotsWheel::stopInMain(const Column& column)
{
    started = false;
    if (willStopCallBack)
        willStopCallBack();

    const float seconds = speedUp ? kFastSlideTime : kSlideTime;
    for (int index = 0; index < std::ssize(items); ++index) {
        // Scrolling has left the items anywhere in the loop, so each jumps to its home before it
        // slides. With three rows, item 3 moves from home 3 to home 0, and items 0 to 2 go out
        // below the window.
        items[index]->setPosition(home(index));
        items[index]->setZOrder(0);
        items[index]->run(backOut(moveTo(seconds, home(index - rowCount))));
    }
    // This must come before the loop, as itemIn counts from it. With three rows, row 0 is now item
    // 3 + 3 - 1 - 0 = 5, which slides from home 5 to home 2, the top of the window.
    bottomItem_ = rowCount;
    for (int row = 0; row < rowCount; ++row) {
        const WheelImageData& image = images.at(column[row]);
        itemIn(row)->setImage(image.frameName);
        // Depth counts first, then the row, so of two symbols of equal depth the lower is in
        // front. Depth 1 in row 2 gives 104; items outside the column stay at 0.
        itemIn(row)->setZOrder(kZPerDepth * image.depth + row + 2);
    }
    if (stopedCallBack)
        after(seconds, stopedCallBack);
}

// Here the column goes to items 0 to rowCount - 1, which are in the window without any slide.
// Hidden items are shown again, and neither callback is called.
void SlotsWheel::reset(const Column& column)
{
    for (int index = 0; index < std::ssize(items); ++index) {
        items[index]->stopAllActions();
        items[index]->setPosition(home(index));
        items[index]->show();
    }
    bottomItem_ = 0;
    for (int row = 0; row < rowCount; ++row) {
        const WheelImageData& image = images.at(column[row]);
        itemIn(row)->setImage(image.frameName);
        itemIn(row)->setZOrder(kZPerDepth * image.depth + 1);
    }
}

void SlotsWheel::showAllItem()
{
    for (SlotsItem* item : items)
        item->show();
}

void SlotsWheel::setItemsColor(Color color)
{
    for (SlotsItem* item : items)
        item->setItemColor(color);
}

void SlotsWheel::setBackground(const std::string& file)
{
    for (SlotsItem* item : items)
        item->setBackground(file);
}

void SlotsWheel::scroll()
{
    for (SlotsItem* item : items) {
        item->setY(item->y() - cellHeight * kCellsPerFrame);
        // The item is now wholly below the window. It goes up by the length of the loop, which
        // keeps the spacing: with seven items, from -0.6 cells to 6.4.
        if (item->y() + cellHeight / 2 < 0) {
            item->setY(item->y() + cellHeight * items.size());
            item->setImage(randomImage().frameName);
        }
    }
}

// Since scrolling happens here, a wheel that is not drawn stands still, and drawing it twice in a
// frame would move it twice.
void SlotsWheel::drawTree(Renderer& renderer, const Transform& world)
{
    if (started)
        scroll();
    // Only the items in the window are drawn: the others would be clipped away. Symbols and backgrounds fill their
    // cells and no more, so no item covers another's: all backgrounds go first and all symbols after, in two draw calls
    // rather than two for each item.
    std::vector<SlotsItem*> shown;
    for (Node* child : children()) {
        auto* item = dynamic_cast<SlotsItem*>(child);
        if (item && item->parent() == this && item->isVisible() && item->reachesBetween(0, height()))
            shown.push_back(item);
    }
    renderer.drawClipped(world.apply(Rect(0, 0, width() * kClipWidthFactor, height())), [&] {
        for (SlotsItem* item : shown)
            item->drawBackground(renderer, world);
        for (SlotsItem* item : shown)
            item->drawSymbol(renderer, world);
    });
}
