/*
 * Rolls a column of item sprites and settles it on given symbols. start lifts the items a little
 * and then sets rolling, after which each draw moves them down and wraps them round; stop ends the
 * rolling, lays the items out afresh and drops the result into view. WheelRow draws its wheels
 * under one shared clip where it can.
 */
#include "rooms/contest/WowWheel.h"

#include "engine/Actions.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "rooms/RoomRecords.h"
#include "rooms/contest/Stagecraft.h"

using namespace engine;

namespace {
constexpr float kFramesPerItem = 3;
constexpr float kItemsToSettle = 3;
constexpr float kClipWidths = 1.7f;
} // namespace

bool WowWheel::init(Size size, int rowCount, Symbols symbols)
{
    if (rowCount <= 0 || symbols.empty())
        return false;
    rows = rowCount;
    symbolFrames = std::move(symbols);
    itemHeight = size.height / static_cast<float>(rows);
    setSize(size);
    setPlacedByAnchor(true);
    // Three rows make 7 items: slots 0 to 2 fill the box, 3 to 5 receive the result, and slot 6 is
    // a spare that covers the top when the bounce overshoots.
    for (int slot = 0; slot <= 2 * rows; ++slot)
        items.push_back(addAt(Sprite::fromFrame(randomFrame()), slotCentre(slot)));
    return true;
}

void WowWheel::start()
{
    stopAllActions();
    for (Sprite* item : items) {
        item->stopAllActions();
        item->run(sequence(moveBy(0.2f, {0, itemHeight / 4}), call(this, &WowWheel::startInMain)));
    }
}

void WowWheel::draw(Renderer&, const Transform&)
{
    if (!rolling)
        return;
    for (Sprite* item : items) {
        // The step is per drawn frame, not per second: an item takes three draws to move one
        // place.
        item->setY(item->y() - itemHeight / kFramesPerItem);
        if (item->y() + itemHeight / 2 < 0) {
            item->setY(item->y() + itemHeight * static_cast<float>(items.size()));
            item->setPicture(randomFrame());
        }
    }
}

void WowWheel::stop(std::vector<int> result, float wait)
{
    stopAllActions();
    if (wait == 0)
        stopInMain(result);
    else
        run(sequence(delay(wait), call(this, &WowWheel::stopInMain, std::move(result))));
}

void WowWheel::stopInMain(const std::vector<int>& result)
{
    rolling = false;
    for (int slot = 0; slot < std::ssize(items); ++slot) {
        Sprite* item = items[slot];
        const bool endsInView = slot >= rows && slot < 2 * rows;
        // The result counts from the top and the slots from the bottom: with three rows, slot 5
        // takes entry 0 and slot 3 takes entry 2. The drop of three heights then brings them to
        // slots 2 and 0.
        const std::string frame = endsInView ? frameOf(entryAt(result, 2 * rows - 1 - slot, -1)) : "";
        if (!frame.empty())
            item->setPicture(frame);
        item->setZOrder(endsInView ? 1 : 0);

        // Cancels a lift from start that is still running; its end would set rolling again under
        // the result.
        item->stopAllActions();
        item->setPosition(slotCentre(slot));
        // The callback hangs on the last item alone, so it runs once for the column.
        item->run(sequence(elastic(moveBy(0.5f, {0, -kItemsToSettle * itemHeight})),
                           item == items.back() && stopCallback ? call(stopCallback) : nullptr));
    }
}

std::string WowWheel::frameOf(int symbol) const
{
    const auto found = symbolFrames.find(symbol);
    return found == symbolFrames.end() ? "" : found->second;
}

Vec2 WowWheel::slotCentre(int slot) const
{
    return {width() / 2, itemHeight * (static_cast<float>(slot) + 0.5f)};
}

const std::string& WowWheel::randomFrame() const
{
    return std::next(symbolFrames.begin(), contest::randomBelow(static_cast<int>(symbolFrames.size())))->second;
}

Rect WowWheel::window(const Transform& parentWorld) const
{
    return (parentWorld * toParentTransform()).apply(Rect(0, 0, width() * kClipWidths, height()));
}

void WowWheel::drawTree(Renderer& renderer, const Transform& world)
{
    const Rect box(0, 0, width() * kClipWidths, height());
    renderer.drawClipped(world.apply(box), [&] { Layer::drawTree(renderer, world); });
}

void WheelRow::drawTree(Renderer& renderer, const Transform& world)
{
    std::vector<WowWheel*> shown;
    for (Node* child : children()) {
        auto* wheel = dynamic_cast<WowWheel*>(child);
        if (!child->isVisible())
            continue;
        // Another kind of child, or a wheel with an effect, sends the whole row back to ordinary
        // drawing, where each wheel clips itself.
        if (!wheel || wheel->effect())
            return Node::drawTree(renderer, world);
        shown.push_back(wheel);
    }
    if (shown.empty())
        return;
    Rect together = shown.front()->window(world);
    for (const WowWheel* wheel : shown) {
        const Rect box = wheel->window(world);
        if (box.y != together.y || box.height != together.height)
            return Node::drawTree(renderer, world);
        const float left = std::min(together.x, box.x);
        together = {left, box.y, std::max(together.right(), box.right()) - left, box.height};
    }
    renderer.drawClipped(together, [&] {
        // The qualified call bypasses WowWheel::drawTree, which would clip each wheel again.
        for (WowWheel* wheel : shown)
            wheel->Layer::drawTree(renderer, world * wheel->toParentTransform());
    });
}
