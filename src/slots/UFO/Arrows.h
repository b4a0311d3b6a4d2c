#pragma once

#include "engine/Node.h"

namespace engine {
class Sprite;
}

namespace tollvane::slots::UFO {

/// An endless column of arrows, as large as a reel and placed by its lower left corner. It scrolls behind the reel
/// while a tall wild slides into view, and cannot be seen at any other time.
class Arrows : public engine::Node {
public:
    static Arrows* create() { return engine::make<Arrows>(); }
    bool init() override;

    /// Chooses the arrows' picture, and hides them.
    void setFreeSpin(bool free);
    void start(bool upwards);
    /// Fades the arrows out, if they are running.
    void stop();

    /// Moves the arrows on by one frame.
    void draw(engine::Renderer& renderer, const engine::Transform& world) override;
    void drawTree(engine::Renderer& renderer, const engine::Transform& world) override;

private:
    std::vector<engine::Sprite*> arrows;
    bool up = true;
    bool running = false;
};

} // namespace tollvane::slots::UFO
