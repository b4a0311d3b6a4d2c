/*
 * Draws a picture frame as one quad of the frame's size. A new picture goes through setFrame,
 * which changes frame and node size together, while flips only alter the texture coordinates at
 * drawing time.
 */
#include "engine/Sprite.h"

#include "engine/Renderer.h"
#include "engine/TextureCache.h"

namespace engine {

Sprite::Sprite()
{
    setAnchor(anchors::kCenter);
}

bool Sprite::init(SpriteFrame* frame)
{
    setFrame(frame);
    return true;
}

bool Sprite::setPicture(const std::string& picture)
{
    SpriteFrame* frame = SpriteFrame::named(picture);
    if (frame)
        setFrame(frame);
    return frame != nullptr;
}

void Sprite::setFrame(SpriteFrame* frame)
{
    frame_ = frame;
    setSize(frame ? frame->size() : Size());
}

void Sprite::draw(Renderer& renderer, const Transform& world)
{
    if (!frame_)
        return;
    Rect uv = frame_->uv();
    // A region at x 0.25 with width 0.5 becomes one at 0.75 with width -0.5: the same part, read
    // backwards.
    if (flippedX_)
        uv = {uv.right(), uv.y, -uv.width, uv.height};
    if (flippedY_)
        uv = {uv.x, uv.top(), uv.width, -uv.height};
    renderer.drawQuad({frame_->texture(), blend_, shader_}, world, {{}, frame_->size()}, uv, vertexColor());
}

bool SpriteBatch::init(const std::string& textureFile)
{
    texture_ = TextureCache::get().load(textureFile);
    return true;
}

} // namespace engine
