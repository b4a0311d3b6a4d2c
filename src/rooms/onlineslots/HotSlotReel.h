#pragma once

#include "engine/ClippingNode.h"
#include "engine/Sprite.h"
#include "rooms/onlineslots/SlotLogic.h"

namespace tollvane::onlineslots {

class HotSlotMachine;

/// One symbol on a reel.
class HotItem : public engine::Sprite {
public:
    static HotItem* create(const std::string& frame) { return engine::make<HotItem>(frame); }
};

/// One reel of the online machine, which owns it: five symbols that scroll down behind a window three high. Rows count
/// from the top of that window, and the items from the bottom.
class HotSlotReel : public engine::ClippingNode {
public:
    static constexpr float kRestingY = 180;

    static HotSlotReel* create(HotSlotMachine& machine, int column)
    {
        return engine::make<HotSlotReel>(machine, column);
    }
    HotSlotReel(HotSlotMachine& machine, int column);

    /// Shows random symbols.
    void fill();
    void start();
    /// After `delay`, stops on the machine's window and bounces.
    void test(float delay);
    void stop();
    void reset();

    HotItem* getItem(int row) const { return items_[kRowCount - 1 - row]; }
    void hideItem(int row) { getItem(row)->setVisible(false); }
    void showAllItems();
    /// In the machine's coordinates.
    engine::Vec2 getItemPosition(int row) const { return position() + getItem(row)->position(); }

    void update(float seconds) override;
    void drawTree(engine::Renderer& renderer, const engine::Transform& world) override;

private:
    HotSlotMachine& machine_;
    const int column_;
    const Reel& strip_;
    int stripPosition_ = 0;
    std::vector<HotItem*> items_;
};

} // namespace tollvane::onlineslots
