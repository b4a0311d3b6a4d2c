#pragma once

#include "engine/Sprite.h"

namespace tollvane::slots {

/// The two window-sized pictures behind a machine that plays its free spins on the same reels. One shows at a time.
class FadingBackground : public engine::Node {
public:
    /// The pictures are named as in Assets.h.
    static FadingBackground* create(const std::string& normal, const std::string& free)
    {
        return engine::make<FadingBackground>(normal, free);
    }

    using Node::init;
    bool init(const std::string& normal, const std::string& free);

    /// Cross-fades in a second.
    void showFree();
    /// The free-spin picture goes at once, and the normal one fades in.
    void showNormal(float seconds);

private:
    engine::Sprite* normal_ = nullptr;
    engine::Sprite* free_ = nullptr;
};

} // namespace tollvane::slots
