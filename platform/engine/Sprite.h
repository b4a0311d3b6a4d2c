#pragma once

#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/SpriteFrame.h"

namespace engine {

/// A node that shows a picture, anchored at its middle and as large as the picture. A missing picture is reported and
/// gives an empty sprite, which draws nothing: the factories never answer null.
class Sprite : public Node {
public:
    static Sprite* create() { return make<Sprite>(); }
    /// `picture` is a frame of a loaded sheet or else a file.
    static Sprite* create(const std::string& picture) { return make<Sprite>(picture); }
    static Sprite* create(SpriteFrame* frame) { return make<Sprite>(frame); }
    static Sprite* create(Texture* texture) { return create(SpriteFrame::create(texture)); }
    /// For when it must be the one or the other.
    static Sprite* fromFile(const std::string& file) { return create(SpriteFrame::fromFile(file)); }
    static Sprite* fromFrame(const std::string& name) { return create(SpriteFrameCache::get().frame(name)); }

    Sprite();

    using Node::init;
    bool init(const std::string& picture) { return init(SpriteFrame::named(picture)); }
    bool init(SpriteFrame* frame);

    /// Shows another picture and takes its size; position, anchor, scale, children and actions stay. False, with
    /// nothing changed, when it is missing.
    bool setPicture(const std::string& picture);
    /// Null shows nothing.
    virtual void setFrame(SpriteFrame* frame);
    void setTexture(Texture* texture) { setFrame(SpriteFrame::create(texture)); }
    /// Shows only that part of the texture, counted from its top left corner.
    void setTextureRegion(Rect region) { setFrame(SpriteFrame::create(texture(), region)); }
    SpriteFrame* frame() const { return frame_; }
    Texture* texture() const { return frame_ ? frame_->texture() : nullptr; }
    std::string pictureName() const override { return frame_ ? frame_->name() : std::string(); }

    /// Mirrors the picture, but not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlend(Blend blend) { blend_ = blend; }
    Blend blend() const { return blend_; }
    /// Null restores the standard one.
    void setShader(Shader* shader) { shader_ = shader; }
    Shader* shader() const { return shader_; }

    void draw(Renderer& renderer, const Transform& world) override;

private:
    Ref<SpriteFrame> frame_;
    Ref<Shader> shader_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

/// A parent for sprites of one texture, which it loads and keeps. The renderer batches by itself, so all that this adds
/// is that no other texture comes between them.
class SpriteBatch : public Node {
public:
    static SpriteBatch* create(const std::string& textureFile) { return make<SpriteBatch>(textureFile); }

    using Node::init;
    bool init(const std::string& textureFile);
    Texture* texture() const { return texture_; }

private:
    Ref<Texture> texture_;
};

} // namespace engine
