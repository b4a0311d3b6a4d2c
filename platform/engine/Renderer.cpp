/*
 * Gathers quads in one vertex buffer and sends them to the device in batches that share a texture,
 * a blend and a program. Shapes are moved to world coordinates, tested for visibility and
 * appended; another material or a full batch sends what has gathered. Clip, mask, target and
 * matrix apply to a whole batch, so changes to them go through `drawWith`, which flushes on both
 * sides. With rasterising off the same paths run and count their quads, but the device draws none.
 */
#include "engine/Renderer.h"

#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/Lifetime.h"
#include "engine/Texture.h"

#include <glm/gtc/type_ptr.hpp>

#include <bit>

namespace engine {
namespace {

constexpr int kMaxMaskDepth = 8;

bool rasterising = false;

int programOf(const Material& material)
{
    return material.shader ? material.shader->program() : Device::kStandardProgram;
}

Vertex moved(Vertex vertex, const Transform& world)
{
    vertex.position = world.apply(vertex.position);
    return vertex;
}

/// Twice the area that the corners enclose, in order round the edge.
float doubleArea(std::span<const Vec2, 4> corners)
{
    // The sign tells the direction of the corners, positive for counter-clockwise; a unit square
    // gives 2 or -2.
    float sum = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % corners.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

} // namespace

Shader::Shader(const std::string& fragmentSource) : program_(Device::programFor(fragmentSource)) {}

Offscreen::Offscreen() : texture_(Texture::create(windowSize(), nullptr)) {}

Offscreen::~Offscreen()
{
    Device::discard(*this);
}

Renderer& Renderer::get()
{
    return service<Renderer>();
}

Renderer::Renderer() : device_(std::make_unique<Device>()), state_(std::make_unique<RenderState>()) {}

Renderer::~Renderer() = default;

// ---- Shapes ----------------------------------------------------------------------------------------------------

void Renderer::drawQuad(const Material& material, const Transform& world, const Rect& rect, const Rect& uv, Color color)
{
    // A shader may make something of a clear colour, and a quad drawn for a mask may matter
    // whatever its colour, so those go through.
    if (color == colors::kClear && !material.shader && !state_->mask)
        return;
    const Vec2 corner = world.apply(rect.origin());
    // The edges leave out the world's translation, which is already in the corner.
    const Vec2 across = world.xAxis * rect.width;
    const Vec2 up = world.yAxis * rect.height;
    if (isOutOfSight(std::array{corner, corner + across, corner + across + up, corner + up}))
        return;
    Vertex* quad = appendQuad(material);
    // Positions run upwards and texture coordinates downwards, so the bottom corners take the
    // larger v.
    quad[0] = {corner, 0, color, {uv.x, uv.y + uv.height}};
    quad[1] = {corner + across, 0, color, {uv.x + uv.width, uv.y + uv.height}};
    quad[2] = {corner + across + up, 0, color, {uv.x + uv.width, uv.y}};
    quad[3] = {corner + up, 0, color, {uv.x, uv.y}};
}

void Renderer::drawQuads(const Material& material, const Transform& world, std::span<const Vertex> vertices)
{
    // Fewer than four vertices left at the end are ignored.
    for (; vertices.size() >= 4; vertices = vertices.subspan(4)) {
        std::array<Vertex, 4> corners;
        for (int corner = 0; corner < 4; ++corner)
            corners[corner] = moved(vertices[corner], world);
        if (isOutOfSight(
                std::array{corners[0].position, corners[1].position, corners[2].position, corners[3].position}))
            continue;
        std::ranges::copy(corners, appendQuad(material));
    }
}

/// Each travels as a quad whose last two corners are the same, so that one index list serves everything.
void Renderer::drawTriangles(const Material& material, const Transform& world, std::span<const Vertex> vertices)
{
    for (; vertices.size() >= 3; vertices = vertices.subspan(3))
        drawQuads(material, world, std::array{vertices[0], vertices[1], vertices[2], vertices[2]});
}

bool Renderer::isOutOfSight(std::span<const Vec2, 4> corners) const
{
    // Under a matrix the flat positions do not tell where the corners end up on screen, so nothing
    // is left out.
    if (state_->transform != kIdentity)
        return false;
    if (doubleArea(corners) == 0)
        return true;
    // The quad's bounding box is compared, so a slanted quad may pass without being visible, but a
    // visible one is not dropped. Touching the edge counts as outside: with a design 480 wide, a
    // quad that begins at x = 480 is skipped.
    const Rect seen = state_->clip.value_or(Rect({}, design_));
    const auto [left, right] = std::ranges::minmax(corners, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &Vec2::y);
    return right.x <= seen.x || left.x >= seen.right() || top.y <= seen.y || bottom.y >= seen.top();
}

// The pointer holds only until the next call, which may move the vertices. The caller must fill
// all four, since old values may still stand there.
Vertex* Renderer::appendQuad(const Material& material)
{
    if (material.texture != texture_ || material.blend != blend_ || programOf(material) != program_ ||
        quadCount_ == kMaxQuadsPerCall)
        startBatch(material);
    // Starts with room for 1024 vertices, or 256 quads, and doubles from there. The room is kept
    // from batch to batch.
    if (4 * quadCount_ == vertices_.size())
        vertices_.resize(std::max<std::size_t>(2 * vertices_.size(), 1024));
    return &vertices_[4 * quadCount_++];
}

void Renderer::startBatch(const Material& material)
{
    // Must come first, as the waiting quads still need the old texture, blend and program.
    flush();
    texture_ = material.texture;
    blend_ = material.blend;
    program_ = programOf(material);
}

void Renderer::flush()
{
    if (quadCount_ == 0)
        return;
    if (rasterising)
        device_->drawQuads(*state_, texture_, blend_, program_, {vertices_.data(), 4 * quadCount_});
    ++statistics_.drawCalls;
    // Sets the count back to 0, which empties the batch.
    statistics_.quads += static_cast<int>(std::exchange(quadCount_, 0));
}

// ---- Settings --------------------------------------------------------------------------------------------------

void Renderer::drawWith(const RenderState& state, const Drawing& content)
{
    // Quads gathered so far belong to the outer settings and must be sent before these change.
    flush();
    const RenderState outer = std::exchange(*state_, state);
    content();
    // Likewise the content's last quads must go out before the outer settings return.
    flush();
    *state_ = outer;
}

void Renderer::drawClipped(const Rect& worldRect, const Drawing& content)
{
    // A scissor rectangle cannot turn in space with what it clips.
    if (state_->transform != kIdentity) {
        // The rectangle is already in world coordinates and needs no further transform. Drawn as a
        // shape, it follows the matrix in force.
        drawMasked([&] { drawQuad({}, {}, worldRect, kWholeTexture, colors::kWhite); }, content);
        return;
    }
    RenderState clipped = *state_;
    // A nested clip can only narrow the one around it.
    clipped.clip = worldRect.intersection(state_->clip.value_or(Rect({}, design_)));
    drawWith(clipped, content);
}

void Renderer::drawMasked(const Drawing& mask, const Drawing& content, MaskOptions options)
{
    // At the greatest depth the content is drawn without the new mask but still under the ones
    // around it.
    if (state_->maskDepth == kMaxMaskDepth) {
        content();
        return;
    }
    RenderState masking = *state_;
    masking.mask = options;
    drawWith(masking, [&] {
        // Done inside `drawWith`, so that earlier quads are already sent, and before the mask's
        // own shapes are drawn.
        if (rasterising)
            device_->clearMask(masking);
        mask();
    });
    // By now the outer state is back, so the mask option is not carried over. The content differs
    // from it only by one more level of depth.
    RenderState masked = *state_;
    ++masked.maskDepth;
    drawWith(masked, content);
}

void Renderer::drawInto(Offscreen& target, const Drawing& content)
{
    // Starts from a fresh state that keeps only the viewport, so a clip, mask or matrix outside
    // does not reach into the picture.
    drawWith({.target = &target, .viewport = state_->viewport}, [&] {
        if (rasterising)
            device_->clear(*state_);
        content();
    });
}

void Renderer::drawTransformed(const Matrix4& matrix, const Drawing& content)
{
    RenderState turned = *state_;
    // Multiplied on the right, the new matrix acts on the vertices first and the enclosing ones
    // after it.
    turned.transform = std::bit_cast<Matrix4>(glm::make_mat4(state_->transform.data()) * glm::make_mat4(matrix.data()));
    drawWith(turned, content);
}

float Renderer::eyeDistance() const
{
    return Device::eyeDistance(design_);
}

// ---- Frames ----------------------------------------------------------------------------------------------------

void Renderer::drawFrame(Size surface, const Rect& viewport, Size design, const Drawing& content)
{
    // Set before the content runs, since the visibility test and `drawClipped` fall back on it.
    design_ = design;
    *state_ = {.viewport = viewport};
    statistics_ = {};
    if (rasterising) {
        device_->beginFrame(surface, design);
        device_->clear(*state_);
    }
    content();
    startBatch({}); // sends the last batch and lets go of its texture
}

void Renderer::setRasterising(bool on)
{
    rasterising = on;
}

bool Renderer::isRasterising()
{
    return rasterising;
}

void Renderer::contextRecreated()
{
    Device::contextRecreated();
}

float Renderer::pixelsPerPoint() const
{
    const Director& director = Director::get();
    // A viewport 1280 high for a design 640 high gives 2.
    return director.viewport().height / director.designSize().height;
}

Image Renderer::capture() const
{
    return device_->readSurface();
}

bool Renderer::copyFrameInto(Texture& picture)
{
    // Without this the copy would lack the quads that are still waiting. When rasterising is off,
    // the picture is left alone and the answer is false.
    flush();
    if (rasterising)
        device_->copyViewport(*state_, picture);
    return rasterising;
}

} // namespace engine
