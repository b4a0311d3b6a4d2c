#pragma once

#include "engine/Node.h"
#include "engine/Ref.h"
#include "ui/Layout.h"

#include <memory>
#include <vector>

namespace engine {
class TextLayout;
class Texture;
} // namespace engine

/// Numbers that look like labels of one style but are painted together on one texture, so that, drawn one after
/// another, they all cost a single draw call. Each is a node of its own, placed by its middle, with its own tint,
/// opacity and visibility. The sheet is painted again whenever the screen shows text more or less finely.
class NumberSheet : public engine::Node {
public:
    static NumberSheet* create(ui::TextStyle style) { return engine::make<NumberSheet>(style); }
    explicit NumberSheet(ui::TextStyle style);
    ~NumberSheet() override;

    engine::Node* addNumber(int number, engine::Vec2 position);

private:
    class Number;
    struct Entry {
        std::shared_ptr<engine::TextLayout> layout;
        engine::Rect pixels;  ///< the part of the layout that is painted
        engine::Vec2 corner;  ///< of those pixels in the texture, from its top left corner
        engine::Rect painted; ///< where they lie in the number's node
        engine::Rect uv;
    };

    void paint(float pixelsPerPoint);

    ui::TextStyle style_;
    std::vector<Entry> entries_;
    engine::Ref<engine::Texture> texture_;
    float paintedResolution_ = 0;
};
