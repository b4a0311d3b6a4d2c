#pragma once

#include "engine/Node.h"

namespace engine {
class Sprite;
}

/// The wooden cover over the battle's wheels, and the clock that crashes onto it and counts down until it lifts. It
/// lies in the machine's frame, which owns it.
class BattleCountDown : public engine::Node {
public:
    static BattleCountDown* create() { return engine::make<BattleCountDown>(); }
    BattleCountDown();

    /// `onOpen` is called as the cover begins to lift.
    void showCountDown(std::function<void()> onOpen);
    void openAtOnce();

private:
    void showCountDownCrash();
    void countDown(int number);
    void hideCountDown();

    engine::Sprite* cover_;
    engine::Sprite* crack_;
    engine::Sprite* pan_;
    engine::Sprite* number_;
};
