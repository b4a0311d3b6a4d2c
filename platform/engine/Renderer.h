#pragma once

#include "engine/Geometry.h"
#include "engine/Image.h"
#include "engine/Material.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Device;
struct RenderState;

struct Vertex {
    Vec2 position;
    float z = 0; ///< toward the viewer, seen in perspective; there is no depth test
    Color color; ///< premultiplied
    Vec2 uv;     ///< (0, 0) is the texture's top left corner
};

/// Column by column, as GL has it.
using Matrix4 = std::array<float, 16>;

inline constexpr Rect kWholeTexture{0, 0, 1, 1};
/// A texture filled by `Renderer::copyFrameInto` lies bottom row first.
inline constexpr Rect kCopiedFrame{0, 1, 1, -1};

/// A picture of the whole window that can be drawn into (`Renderer::drawInto`) and then used as any other texture.
class Offscreen : public Object {
public:
    static Offscreen* create() { return make<Offscreen>(); }
    Offscreen();
    ~Offscreen() override;

    /// As large as the window in design points, and as fine as the screen.
    Texture* texture() const { return texture_; }

private:
    friend class Device;
    struct RenderState;

    Ref<Texture> texture_;
    Size pixels_;
    unsigned framebuffer_ = 0;
    unsigned stencil_ = 0;
    unsigned context_ = 0;
};

struct MaskOptions {
    bool inverted = false;    ///< show what lies outside the mask instead
    float alphaThreshold = 0; ///< above 0, only pixels of the mask more opaque than this (0 to 1) count
};

/// What the last frame took. Frames that are not rasterised count the same.
struct FrameStatistics {
    int drawCalls = 0;
    int quads = 0;
};

/// Collects the triangles of a frame in window coordinates and sends them to OpenGL ES 2 in as few calls as their order
/// allows. Clipping, masks, off-screen targets and 3D transforms each last for one callback, and nest.
class Renderer {
public:
    using Drawing = std::function<void()>;

    static Renderer& get();
    Renderer();
    ~Renderer();

    // ---- Shapes, in the coordinates that `world` takes to the window's ---------------------------------------------

    /// `uv` counts from the texture's top left corner; a negative width or height mirrors. `color` is premultiplied.
    void drawQuad(const Material& material, const Transform& world, const Rect& rect, const Rect& uv, Color color);
    /// Four vertices each, in order round the edge.
    void drawQuads(const Material& material, const Transform& world, std::span<const Vertex> vertices);
    /// Three vertices each.
    void drawTriangles(const Material& material, const Transform& world, std::span<const Vertex> vertices);

    // ---- Settings ----------------------------------------------------------------------------------------------

    /// Shows only what falls in `worldRect`.
    void drawClipped(const Rect& worldRect, const Drawing& content);
    /// Shows only what falls on the shapes that `mask` draws, which are not seen themselves.
    void drawMasked(const Drawing& mask, const Drawing& content, MaskOptions options = {});
    /// Clears `target` and draws there, free of the clipping, masks and 3D transforms around the call.
    void drawInto(Offscreen& target, const Drawing& content);
    /// Applies `matrix` to window coordinates. The eye looks at the middle of the window from `eyeDistance` in front,
    /// so that what stays at z = 0 keeps its place.
    void drawTransformed(const Matrix4& matrix, const Drawing& content);
    float eyeDistance() const;

    // ---- Frames ------------------------------------------------------------------------------------------------

    /// One whole frame: `viewport` is the part of the surface, in pixels, that shows the design area.
    void drawFrame(Size surface, const Rect& viewport, Size design, const Drawing& content);

    /// While off, the draw pass runs as ever but GL is never called, so no context is needed. Off until switched on;
    /// the choice survives `shutdown`.
    static void setRasterising(bool rasterising);
    static bool isRasterising();
    /// Forgets everything held in the old GL context. Textures and shaders come back as they are next drawn.
    static void contextRecreated();

    /// Pixels of the surface for each design point: how finely text is worth painting.
    float pixelsPerPoint() const;
    /// The surface as the last frame left it, which must have been rasterised.
    Image capture() const;
    /// Copies the design area as this frame has drawn it so far into `picture`, which becomes an opaque texture to draw
    /// with `kCopiedFrame`. False, and nothing copied, while frames are not rasterised.
    bool copyFrameInto(Texture& picture);
    const FrameStatistics& statistics() const { return statistics_; }

private:
    /// True when a quad with these corners, in window coordinates, would leave no pixel on the frame: folded flat, as
    /// by a scale of 0, or wholly outside the window or the clip. Under a 3D transform nothing is left out.
    bool isOutOfSight(std::span<const Vec2, 4> corners) const;
    Vertex* appendQuad(const Material& material);
    void startBatch(const Material& material);
    void flush();
    void drawWith(const RenderState& state, const Drawing& content);

    std::unique_ptr<Device> device_;
    std::unique_ptr<RenderState> state_;
    std::vector<Vertex> vertices_;
    std::size_t quadCount_ = 0;
    Ref<Texture> texture_;
    Blend blend_ = Blend::Normal;
    int program_ = 0;
    Size design_{960, 640};
    FrameStatistics statistics_;
};

} // namespace engine
