#pragma once

#include "engine/Sprite.h"
#include "slots/TheJurassic/JurassicEgg.h"
#include "slots/math/Rules.h"

namespace engine {
class Label;
}

namespace tollvane::slots::TheJurassic {

/// The word by which the pictures of an egg's kind are named: "free", "coin", "w" or "random".
std::string shellOf(JurassicEgg kind);

/// An egg with what it holds written on it. `EGG_NONE` shows nothing.
class Egg : public engine::Sprite {
public:
    static Egg* create(JurassicEgg kind) { return engine::make<Egg>(kind); }

    using Sprite::init;
    bool init(JurassicEgg kind);
    void setType(JurassicEgg kind);

private:
    engine::Label* label_ = nullptr;
};

/// The belt above the reels, with a slot over each, and the mechanical hand that fills the last one. It knows which
/// egg lies where; when one is placed or breaks is decided by the machine that owns it.
class EggRow : public engine::Node {
public:
    static EggRow* create() { return engine::make<EggRow>(); }
    bool init() override;

    const PerReel<JurassicEgg>& kinds() const { return eggKinds_; }
    bool isEmpty() const { return eggKinds_ == PerReel<JurassicEgg>{}; }

    /// Carries every egg one slot to the left, in a second. The first one rolls off.
    void moveEggs();
    /// Has the hand lay an egg in the last slot, which takes a second and a half.
    void putEgg(JurassicEgg kind);
    void removeEgg(int slot);

private:
    void moveEgg(int slot, JurassicEgg kind);

    PerReel<JurassicEgg> eggKinds_{};
    PerReel<Egg*> frontEggs_{}; ///< the eggs at rest
    PerReel<Egg*> backEggs_{};  ///< stand in for them while they move
    std::vector<engine::Node*> gears_;
    engine::Sprite* machineHand_ = nullptr;
};

} // namespace tollvane::slots::TheJurassic
