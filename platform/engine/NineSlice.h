#pragma once

#include "engine/Node.h"

namespace engine {

class SpriteFrame;

/// A picture that takes any size (`setSize`) without distorting its rim: the corners stay as they are, the edges
/// stretch one way and the centre both. It is anchored at its middle; a missing picture is reported and draws nothing.
class NineSlice : public Node {
public:
    /// `picture` is a frame of a loaded sheet or else a file, and its middle third stretches. Without a size it is as
    /// large as the picture.
    static NineSlice* create(const std::string& picture, Size size = {}) { return make<NineSlice>(picture, size); }

    NineSlice();
    ~NineSlice() override;

    using Node::init;
    bool init(const std::string& picture, Size size = {});
    /// Uses only `region` of the picture, in which `center` stretches. Both count from the top left corner.
    bool init(const std::string& picture, Rect region, Rect center);

    /// Shows another picture at the same size.
    void setPicture(const std::string& picture);
    bool hasPicture() const { return frame_ != nullptr; }
    std::string pictureName() const override;

    void draw(Renderer& renderer, const Transform& world) override;

private:
    Ref<SpriteFrame> frame_;
    Rect region_; // of the texture
    Rect center_; // of the region
};

} // namespace engine
