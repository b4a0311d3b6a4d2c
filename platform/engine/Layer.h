#pragma once

#include "engine/Node.h"

namespace engine {

/// A node that starts out as large as the window and can hear the back key. It turns and scales about its middle but
/// is placed by its lower left corner, until `setPlacedByAnchor(true)`.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }

    Layer();
    ~Layer() override;

    void setBackKeyEnabled(bool enabled);
    virtual void keyBackClicked() {}

private:
    bool backKeyEnabled_ = false;
};

/// A layer filled with its colour. The alpha of the colour given becomes its opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color) { return make<ColorLayer>(color); }
    static ColorLayer* create(Color color, Size size) { return make<ColorLayer>(color, size); }

    using Layer::init;
    bool init(Color color) { return init(color, windowSize()); }
    bool init(Color color, Size size);

    void draw(Renderer& renderer, const Transform& world) override;
};

/// The root of one screen. The director owns the one that is running.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
    /// A scene holding `content`.
    static Scene* create(Node* content, int tag = kNoTag);
};

} // namespace engine
