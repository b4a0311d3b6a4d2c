/*
 * Draws a picture at any size as three by three slices, whose corners keep their size while the
 * edges and the middle stretch. Setting a picture chooses a region of its texture and a centre
 * within that region. Drawing cuts the node and the region by the same caps, so that their slices
 * correspond one to one.
 */
#include "engine/NineSlice.h"

#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace engine {
namespace {

/// The four edges of the three slices along one axis.
using Cuts = std::array<float, 4>;

/// The caps keep their lengths unless there is no room for them, when they shrink alike.
Cuts cut(float start, float length, float firstCap, float lastCap)
{
    // Caps of 20 and 20 in a length of 30 shrink by 30 / 40 = 0.75, giving the edges 0, 15, 15 and
    // 30 with nothing between the caps.
    const float fit = firstCap + lastCap > length ? length / (firstCap + lastCap) : 1;
    return {start, start + firstCap * fit, start + length - lastCap * fit, start + length};
}

Rect middleThird(Size size)
{
    // Rounded down to whole units, with the middle taking the rest: a width of 10 splits into 3, 4
    // and 3.
    const Vec2 cap(std::floor(size.width / 3), std::floor(size.height / 3));
    return {cap.x, cap.y, size.width - 2 * cap.x, size.height - 2 * cap.y};
}

} // namespace

NineSlice::NineSlice()
{
    setAnchor(anchors::kCenter);
}

NineSlice::~NineSlice() = default;

bool NineSlice::init(const std::string& picture, Size size)
{
    setPicture(picture);
    setSize(size.isEmpty() ? region_.size() : size);
    return true;
}

bool NineSlice::init(const std::string& picture, Rect region, Rect center)
{
    setPicture(picture);
    // The given region counts from the frame's corner and is clipped to the frame. In a frame of
    // 40 by 40 at (100, 50), a region of 20 by 20 at (30, 0) becomes 10 by 20 at (130, 50).
    region_ = Rect(region_.origin() + region.origin(), region.size()).intersection(region_);
    // The centre counts from the region's corner, not the texture's. Clipping it keeps the caps
    // from being negative.
    center_ = center.intersection({{}, region_.size()});
    setSize(region.size());
    return true;
}

void NineSlice::setPicture(const std::string& picture)
{
    frame_ = SpriteFrame::named(picture);
    // Without a frame the region is empty, and draw does nothing.
    region_ = frame_ ? frame_->region() : Rect();
    center_ = middleThird(region_.size());
}

std::string NineSlice::pictureName() const
{
    return frame_ ? frame_->name() : std::string();
}

void NineSlice::draw(Renderer& renderer, const Transform& world)
{
    if (!frame_ || size().isEmpty())
        return;

    // Rows count downwards, as the texture's do.
    const float rightCap = region_.width - center_.x - center_.width;
    const float bottomCap = region_.height - center_.y - center_.height;
    const Cuts x = cut(0, width(), center_.x, rightCap);
    const Cuts y = cut(0, height(), center_.y, bottomCap);
    const Cuts u = cut(region_.x, region_.width, center_.x, rightCap);
    const Cuts v = cut(region_.y, region_.height, center_.y, bottomCap);
    const Size sheet = frame_->texture()->size();

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The node's y grows upwards while rows count down. At height 100, a top row from 0 to
            // 20 starts at 100 - 20 = 80.
            const Rect slice(x[column], height() - y[row + 1], x[column + 1] - x[column], y[row + 1] - y[row]);
            // Texture coordinates are fractions of the whole sheet, not of the frame.
            const Rect uv(u[column] / sheet.width, v[row] / sheet.height, (u[column + 1] - u[column]) / sheet.width,
                          (v[row + 1] - v[row]) / sheet.height);
            renderer.drawQuad({.texture = frame_->texture()}, world, slice, uv, vertexColor());
        }
    }
}

} // namespace engine
