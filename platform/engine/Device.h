#pragma once

#include "engine/Renderer.h"

#include <map>
#include <optional>

namespace engine {

inline constexpr Matrix4 kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

/// As many quads as 16-bit indices reach.
inline constexpr std::size_t kMaxQuadsPerCall = 65536 / 4;

/// Where triangles go and what limits them.
struct RenderState {
    Offscreen* target = nullptr; ///< null: the surface
    Rect viewport;               ///< pixels of the surface from its top left corner; also the size of every target
    std::optional<Rect> clip;
    Matrix4 transform = kIdentity;
    int maskDepth = 0;               ///< each mask in force has one bit of the stencil buffer
    std::optional<MaskOptions> mask; ///< set while the shapes of the next mask are drawn
};

/// The renderer's OpenGL ES 2 side, and the only code that calls GL. It is internal to the engine.
class Device {
public:
    static constexpr int kStandardProgram = 0;

    /// The number under which `draw` knows the program with this fragment shader.
    static int programFor(const std::string& fragmentSource);
    static float eyeDistance(Size design);
    static void contextRecreated();
    static void discard(Texture& texture);
    static void discard(Offscreen& offscreen);

    ~Device();

    void beginFrame(Size surface, Size design);
    /// Clears the state's target: the surface to black, any other to nothing.
    void clear(const RenderState& state);
    /// Resets the stencil bit of the mask that the state is about to draw.
    void clearMask(const RenderState& state);
    void drawQuads(const RenderState& state, Texture* texture, Blend blend, int program,
                   std::span<const Vertex> vertices);
    Image readSurface() const;
    void copyViewport(const RenderState& state, Texture& picture);

private:
    struct Program {
        unsigned handle = 0;
        int matrixUniform = -1;
        int thresholdUniform = -1;
    };

    const Program& program(int number);
    bool bindTexture(Texture& texture);
    void bindTarget(const RenderState& state);
    void allocate(Offscreen& offscreen, Size pixels);
    void applyClip(const RenderState& state);
    Rect glViewportOf(const RenderState& state) const;
    Matrix4 projection(const RenderState& state) const;

    std::map<int, Program> programs_;
    std::vector<std::uint16_t> indices_;
    Ref<Texture> white_;
    Size surface_;
    Size design_;
    unsigned context_ = 0;
};

} // namespace engine
