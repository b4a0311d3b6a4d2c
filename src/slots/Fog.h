#pragma once

#include "engine/Node.h"

namespace tollvane::slots {

/// Hides a machine's switch of screens: the window turns white for a moment, and a bank of fog may roll up before that
/// and sink again afterwards. It keeps its own time, so the machine's `stopAllActions` does not interrupt it.
class Fog : public engine::Node {
public:
    /// What the machine does as the fog goes by. Each moment comes a second after the one before.
    struct Cues {
        std::string sound; ///< played at `fogUp`
        std::function<void()> fogUp{};
        std::function<void()> fogWhite{}; ///< nothing can be seen
        std::function<void()> fogDown{};  ///< the white has cleared
        std::function<void()> fogGone{};
    };

    /// `bank` is the picture of the fog, if there is one.
    static Fog* create(const std::string& bank = {}) { return engine::make<Fog>(bank); }

    using Node::init;
    bool init(const std::string& bank);

    /// `fogUp` comes when the bank has risen, after two seconds, or after one without a bank.
    void roll(Cues cues);

private:
    void moveBank(float seconds, float y);

    engine::Node* fogLayer_ = nullptr;
    engine::Node* fogSprite_ = nullptr;
};

} // namespace tollvane::slots
