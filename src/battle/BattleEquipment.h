#pragma once

#include "engine/Node.h"

namespace engine {
class Sprite;
}

enum class WowEquipmentType { Attack = 0, Defence = 1, Evasion = 2 };

/// The own fighter's items on the battle's stage, which owns them. In the introduction they come out of their chests
/// and move to the panel beside the machine; there each lights up whenever it has helped.
class BattleEquipment : public engine::Node {
public:
    enum class Start { InChests, OnPanel };

    /// `items` are from 101 to 107; others are left out.
    static BattleEquipment* create(std::vector<int> items, Start start)
    {
        return engine::make<BattleEquipment>(std::move(items), start);
    }
    BattleEquipment(std::vector<int> items, Start start);

    bool isEmpty() const { return lights_.empty(); }

    void showTreasures();
    void openTreasures();
    void putTreasures();
    void showLight(WowEquipmentType type);

private:
    struct Treasure {
        engine::Sprite *chest, *shine, *icon, *tips, *description;
    };

    void addTreasure(int item, engine::Vec2 position);

    engine::Node* dimmer_;
    std::vector<Treasure> treasures_;
    std::vector<engine::Sprite*> lights_; ///< each tagged with its item
};
