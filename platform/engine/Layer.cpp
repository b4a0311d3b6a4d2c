/*
 * Sets the layers' starting size and placement, fills coloured ones with a single quad, and keeps
 * Input's list of back key listeners in step with each layer's own flag.
 */
#include "engine/Layer.h"

#include "engine/Input.h"
#include "engine/Renderer.h"

namespace engine {

Layer::Layer()
{
    setSize(windowSize());
    setAnchor(anchors::kCenter);
    setPlacedByAnchor(false);
}

Layer::~Layer()
{
    // Input holds plain pointers, so a layer has to leave the list before it is gone.
    setBackKeyEnabled(false);
}

void Layer::setBackKeyEnabled(bool enabled)
{
    // Stopping when nothing changes keeps a layer from being listed twice.
    if (std::exchange(backKeyEnabled_, enabled) == enabled)
        return;
    auto& layers = Input::get().backKeyLayers_;
    if (enabled)
        layers.push_back(this);
    else
        std::erase(layers, this);
}

bool ColorLayer::init(Color color, Size size)
{
    setColor(color);
    setOpacity(color.a);
    setSize(size);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const Transform& world)
{
    renderer.drawQuad({}, world, {{}, size()}, kWholeTexture, vertexColor());
}

Scene* Scene::create(Node* content, int tag)
{
    Scene* scene = create();
    scene->setTag(tag);
    scene->add(content);
    return scene;
}

} // namespace engine
