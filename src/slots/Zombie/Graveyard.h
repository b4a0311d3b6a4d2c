#pragma once

#include "engine/Node.h"
#include "slots/Zombie/Rules.h"

namespace engine {
class Label;
class MenuItem;
class Sprite;
} // namespace engine

namespace tollvane::slots::Zombie {

/// The screen of the pick bonus: ten gravestones, each over a multiplier or a hand. It tells the machine, which owns it
/// and does the paying, what each pick has found. The first hand opens every grave and ends the picking.
class Graveyard : public engine::Node {
public:
    static constexpr int kHand = 0;
    using Listener = std::function<void(int multiplier)>;

    static Graveyard* create(Listener onOpened) { return engine::make<Graveyard>(std::move(onOpened)); }

    using Node::init;
    bool init(Listener onOpened);

    /// Closes the graves over a new order of prizes, and clears the score.
    void shuffle();
    void setPickable(bool pickable);
    /// Opens one of the graves that can be picked, as the player would.
    void pickAny();

private:
    struct Grave {
        engine::Sprite* stone = nullptr;
        engine::Sprite* coin = nullptr;
        engine::Sprite* hand = nullptr;
        engine::Label* label = nullptr;
        engine::MenuItem* item = nullptr;
        int multiplier = kHand;
    };

    void build(Grave& grave, engine::Vec2 place, engine::Node& menu);
    void chooseRipAction(Grave& grave);
    void reveal(Grave& grave);
    void endOnHand(Grave& grave);

    Listener onOpened_;
    std::array<Grave, kGravestones.size()> graves_;
    engine::Label* scoreLabel_ = nullptr;
    int totalMultiplier_ = 0;
};

} // namespace tollvane::slots::Zombie
