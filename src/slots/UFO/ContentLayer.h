#pragma once

#include "engine/Node.h"

namespace tollvane::slots::UFO {

/// A window-sized layer that shows its children only in the band that the reels fill. The machine redraws the stopped
/// reels in it, so that their symbols can slide in from above and below.
class ContentLayer : public engine::Node {
public:
    static ContentLayer* create() { return engine::make<ContentLayer>(); }
    bool init() override;

    void drawTree(engine::Renderer& renderer, const engine::Transform& world) override;
};

} // namespace tollvane::slots::UFO
