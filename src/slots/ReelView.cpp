/*
 * Keeps a column of symbol sprites and puts the machine's result on them. fill() makes the items
 * from a random place on the strip, start() clears what the last spin left on them, and reset2()
 * lays them out on the last result, after which the machine may hear that the reel has landed.
 */
#include "slots/ReelView.h"

#include "core/Random.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace tollvane::slots {

using namespace engine;

ReelView::ReelView(ReelOwner& machine, int column, const ReelGeometry& geometry)
    : column(column), reelNo(column + 1), geometry(geometry), machine(machine)
{}

bool ReelView::init()
{
    setSize(geometry.size);
    fill();
    return true;
}

void ReelView::fill()
{
    cursor = static_cast<int>(static_cast<std::size_t>(randomness::cosmetic()) % strip().symbols.size());
    removeAllChildren();
    items.clear();
    tempItems.clear();
    for (int index = 0; index < geometry.itemCount; ++index) {
        // Items run upwards and the strip downwards: with three items, item 0 at the foot gets
        // cursor + 3 and item 2 gets cursor + 1.
        const int id = strip().at(cursor + geometry.itemCount - index).id;
        ReelItem* item = addAt(ReelItem::withFrameName(machine.symbolFrame(id)), restingPlace(index));
        item->setScale(geometry.itemScale);
        items.push_back(item);
    }
}

void ReelView::start()
{
    stopAllActions();
    for (ReelItem* item : items) {
        item->stopAllActions();
        item->setScale(geometry.itemScale);
        item->setVisible(true);
        item->removeAllChildren();
    }
}

void ReelView::reset2(bool effects)
{
    layOutResult();
    if (effects)
        machine.onReelLanded(*this);
}

void ReelView::layOutResult()
{
    for (int index = 0; index < geometry.itemCount; ++index)
        items[index]->setPosition(restingPlace(index));
    // Spare items keep their old symbols, since only the rows that show are set from the window.
    for (int row = geometry.firstRow; showsRow(row); ++row)
        showSymbol(*getItem(row), machine.getLastRsult()->window.at(row, column));
}

void ReelView::showSymbol(ReelItem& item, int id)
{
    const std::string& frame = machine.symbolFrame(id);
    // Without a frame the item keeps its former picture.
    if (frame.empty())
        logLine("aaa");
    else
        item.setPicture(frame);

    if (const int z = machine.symbolZOrder(id); z != item.zOrder())
        item.setZOrder(z);
}

Vec2 ReelView::restingPlace(int index) const
{
    // With a step of 144, items 0, 1 and 2 rest at 72, 216 and 360.
    return {geometry.size.width / 2, geometry.step / 2 + index * geometry.step};
}

void ReelView::setAllItemsVisible(bool visible)
{
    for (ReelItem* item : items)
        item->setVisible(visible);
}

void ReelView::addTempItem(Node* item)
{
    tempItems.push_back(add(item));
}

void ReelView::clearTempItems()
{
    for (Node* item : tempItems)
        item->removeFromParent();
    tempItems.clear();
}

void ReelView::drawTree(Renderer& renderer, const Transform& world)
{
    const Rect clip{0, 0, width() * geometry.clipFactor, height()};
    renderer.drawClipped(world.apply(clip), [&] { Node::drawTree(renderer, world); });
}

} // namespace tollvane::slots
