/*
 * Shows the fighter's items, either at once on the panel or first in chests for the introduction.
 * For the latter the calls are showTreasures, openTreasures and putTreasures, in this order; the
 * last one moves the icons to the panel places. Each accepted item also gets a hidden light at its
 * panel place from the start, and showLight flashes those whose item has the given type. The
 * methods only start actions and return, so the caller does the timing between the steps.
 */
#include "battle/BattleEquipment.h"

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "resources/ResManager.h"
#include "rooms/RoomLayout.h"
#include "rooms/RoomRecords.h"
#include "rooms/contest/Stagecraft.h"
#include "ui/Layout.h"

using namespace engine;
using namespace contest;

namespace {

constexpr int kFirstItem = 101;
constexpr int kFirstDefenceItem = 105;
constexpr int kEvasionItem = 107;

constexpr float kChestScale = 0.6f;
constexpr float kPanelScale = 0.3f;

// The evasion item is tested first, because 107 also lies above the first defence item. That
// leaves 101 to 104 for attack and 105 and 106 for defence.
WowEquipmentType typeOf(int item)
{
    if (item == kEvasionItem)
        return WowEquipmentType::Evasion;
    return item < kFirstDefenceItem ? WowEquipmentType::Attack : WowEquipmentType::Defence;
}

// There is room for three; whatever has none goes to the origin.

Vec2 panelPlace(int index)
{
    return entryAt(std::vector<Vec2>{{472, 385}, {472, 325}, {472, 269}}, index);
}

// The number of chests picks the layout and the index a place in it, so that any number up to
// three is spread around the middle: the second of two stands at (200, 470), the second of three
// at (200, 320).
Vec2 chestPlace(int index, int count)
{
    const std::vector<std::vector<Vec2>> layouts = {
        {{200, 320}}, {{200, 170}, {200, 470}}, {{200, 120}, {200, 320}, {200, 520}}};
    return entryAt(entryAt(layouts, count - 1), index);
}

Sprite* iconOf(int item)
{
    // The pictures are numbered from 0, so item 101 uses wow_equipment_0.png and item 107
    // wow_equipment_6.png.
    return Sprite::fromFrame(format("wow_equipment_%d.png", item - kFirstItem));
}

} // namespace

BattleEquipment::BattleEquipment(std::vector<int> items, Start start) : dimmer_(add(createVeil(0)))
{
    // Has to come before the count, since the layout depends on how many items remain, and a
    // dropped item would otherwise leave a gap.
    std::erase_if(items, [](int item) { return item < kFirstItem || item > kEvasionItem; });
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
        if (start == Start::InChests)
            addTreasure(items[i], chestPlace(i, count));
        else
            addAt(iconOf(items[i]), panelPlace(i))->setScale(kPanelScale);

        // Made for both ways of starting, and always at the panel place, even while the icon is
        // still in its chest. The tag carries the item, from which showLight finds the type.
        lights_.push_back(addAt(asLight(iconOf(items[i])), panelPlace(i), 1, items[i]));
        lights_.back()->setVisible(false);
    }
}

void BattleEquipment::addTreasure(int item, Vec2 position)
{
    Treasure& treasure = treasures_.emplace_back();
    treasure.chest = addAt(packSprite("wow/wow_treasure_close.png"), position);
    treasure.chest->setScale(kChestScale);
    treasure.shine = addAt(asLight(Sprite::fromFile("ui/images/shine.png")), position);
    treasure.shine->setScale(kChestScale);
    treasure.icon = addAt(iconOf(item), position);
    treasure.tips =
        ui::addPicture(this, "wow_equipment_tips.png", ui::anchored(anchors::kLeft, position + Vec2(50, 0)));
    // A child of the tips, so it is shown, hidden and scaled along with them and is missing from
    // the loop below.
    treasure.description = ui::addPicture(treasure.tips, format("wow_equipment_intro_%d.png", item - kFirstItem),
                                          treasure.tips->middle() + Vec2(10, 0));
    for (Sprite* part : {treasure.chest, treasure.shine, treasure.icon, treasure.tips})
        part->setVisible(false);
}

void BattleEquipment::showTreasures()
{
    dimmer_->run(fadeTo(0.2f, 127));
    for (int i = 0; i < std::ssize(treasures_); ++i) {
        Sprite* chest = treasures_[i].chest;
        chest->setVisible(true);
        chest->setOpacity(0);
        // Each chest starts a tenth of a second after the one before it, so the third begins at
        // 0.2 seconds.
        chest->run(sequence(delay(0.1f * static_cast<float>(i)), fadeIn(0.2f)));
    }
}

void BattleEquipment::openTreasures()
{
    for (const Treasure& treasure : treasures_) {
        treasure.chest->setPicture(ResManager::getResPath("wow/wow_treasure_open.png"));
        treasure.shine->setVisible(true);
        treasure.shine->run(forever(rotateBy(0.5f, 45)));
        // The tips unfold sideways from no width, while the icon grows in both directions; the
        // same action brings both to full size.
        treasure.tips->setScaleX(0);
        treasure.icon->setScale(0);
        for (Sprite* part : {treasure.tips, treasure.icon}) {
            part->setVisible(true);
            part->run(elastic(scaleTo(0.5f, 1)));
        }
    }
}

void BattleEquipment::putTreasures()
{
    dimmer_->run(fadeTo(1, 0));
    for (int i = 0; i < std::ssize(treasures_); ++i) {
        const Treasure& treasure = treasures_[i];
        // Here the description is listed beside its parent, as the fade is run on each picture by
        // itself.
        for (Sprite* part : {treasure.chest, treasure.shine, treasure.tips, treasure.description})
            part->run(fadeOut(1));
        // The icon waits until the rest has faded, then shrinks on its way to the panel. It
        // arrives after 2.2 seconds and stays as the panel's picture, at the same place and scale
        // as its light.
        treasure.icon->run(sequence(delay(1.2f), spawn(moveTo(1, panelPlace(i)), scaleTo(1, kPanelScale))));
    }
}

void BattleEquipment::showLight(WowEquipmentType type)
{
    for (Sprite* light : lights_) {
        if (typeOf(light->tag()) != type)
            continue;
        // A light may be asked for again before its half second is over. Stopping it and restoring
        // scale and opacity lets the flash begin anew instead of running against the old one.
        light->stopAllActions();
        light->setVisible(true);
        light->setScale(kPanelScale);
        light->setOpacity(255);
        light->run(spawn(scaleTo(0.5f, 0.8f), fadeOut(0.5f)));
    }
}
