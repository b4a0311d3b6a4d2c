#pragma once

#include "engine/Node.h"

#include <span>

// Groups of the same make that lie side by side (seat cards, report rows, fighters) can be drawn part by part: the
// first part of every group, then the second of every group, and so on down through the parts they hold. Each group
// keeps the order of its own parts, so the picture is the one that group after group would give, while parts that
// share a texture (every card's background, every row's figures) go to the screen in one draw call. While two groups
// overlap they are drawn group after group, and a part that clips or has an effect is drawn whole.

/// `groups` are children of the node whose world this is.
void drawPartwise(engine::Renderer& renderer, const engine::Transform& world, std::span<engine::Node* const> groups);

/// Draws `node`'s tree as the engine would, but for `groups`, which follow one another among its children and are
/// drawn part by part where the first of them comes.
void drawTreeWithPartwise(engine::Node& node, engine::Renderer& renderer, const engine::Transform& world,
                          std::span<engine::Node* const> groups);

/// A node whose children are such groups.
class PartwiseNode : public engine::Node {
public:
    static PartwiseNode* create(engine::Size size) { return engine::make<PartwiseNode>(size); }
    explicit PartwiseNode(engine::Size size) { setSize(size); }

    void drawTree(engine::Renderer& renderer, const engine::Transform& world) override
    {
        drawPartwise(renderer, world, children());
    }
};
