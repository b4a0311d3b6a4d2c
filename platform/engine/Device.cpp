/*
 * Carries out drawing on OpenGL ES 2. beginFrame comes first, because it sets the sizes and
 * creates the white texture and the indices that drawQuads needs. Each draw then sets target,
 * texture, clip, masks, blending and program anew from the RenderState it is given. GL objects are
 * made on first use and tagged with the number of their context; when contextRecreated raises that
 * number, the old handles no longer match and are made again when next needed.
 */
#include "engine/Device.h"

#include "engine/Log.h"
#include "engine/Texture.h"

#include <GLES2/gl2.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <bit>

namespace engine {
namespace {

// program() ties these numbers to the shaders' attribute names, so that one vertex layout serves
// every program.
enum Attribute : GLuint { kPosition, kColor, kTexCoord };

constexpr const char* kVertexShader = R"(
    attribute vec4 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform mat4 u_matrix;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    void main()
    {
        gl_Position = u_matrix * a_position;
        v_color = a_color;
        v_texCoord = a_texCoord;
    })";

constexpr const char* kStandardShader = R"(
    precision highp float;
    uniform sampler2D u_texture;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; })";

// Discarding matters here because a discarded pixel writes no stencil either: the see-through
// parts of a picture stay out of the mask.
constexpr const char* kMaskShader = R"(
    precision highp float;
    uniform sampler2D u_texture;
    uniform float u_threshold;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    void main()
    {
        gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
        if (gl_FragColor.a <= u_threshold)
            discard;
    })";

// The place of kMaskShader in fragmentSources(); the two must change together.
constexpr int kMaskProgram = 1;

/// Counts GL contexts, so that a handle from an earlier one is neither used nor deleted.
unsigned currentContext = 1;

std::vector<std::string>& fragmentSources()
{
    // Grows only at its end, so a number that was given out stays valid, in later contexts too.
    static std::vector<std::string> sources{kStandardShader, kMaskShader};
    return sources;
}

void attachShader(GLuint program, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 512> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        // A failure is logged and the program is linked all the same, so drawing goes on without
        // this shader's effect.
        logLine("a shader does not compile: %s", message.data());
    }
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

/// A new texture, left bound. Null pixels leave its content undefined.
GLuint createTexture(Size size, const Color* pixels)
{
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    // The default filter expects mipmaps, and without them the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // ES 2 asks for clamping on textures whose sides are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return handle;
}

void applyBlend(Blend blend)
{
    // Both modes take the source colour unscaled, so it must already be multiplied by its alpha.
    glEnable(GL_BLEND);
    // Light leaves alpha alone, so that it still adds up when an off-screen picture is drawn over something.
    if (blend == Blend::Additive)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void applyMasks(const RenderState& state)
{
    // Each nested mask has a stencil bit of its own. At depth 2 a new mask writes bit 4, while
    // content is drawn where the bits under 3 are both set, that is, inside both masks.
    const GLint nextBit = 1 << state.maskDepth;
    // A mask leaves its mark in the stencil only, never in the picture.
    const GLboolean paints = state.mask ? GL_FALSE : GL_TRUE;
    glColorMask(paints, paints, paints, paints);
    (state.mask || state.maskDepth > 0 ? glEnable : glDisable)(GL_STENCIL_TEST);
    if (state.mask) {
        glStencilMask(nextBit);
        // An inverted mask writes 0 into a bit that clearMask has set beforehand, so content shows
        // where the mask was not drawn.
        glStencilFunc(GL_ALWAYS, state.mask->inverted ? 0 : nextBit, nextBit);
        glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    } else {
        glStencilFunc(GL_EQUAL, nextBit - 1, nextBit - 1);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
}

// Hands GL addresses in the caller's memory, not a buffer, so the vertices must stay in place
// until the draw call returns.
void pointAtVertices(const Vertex& first)
{
    // The position is read as three floats, which works only if z directly follows the two of the
    // Vec2.
    static_assert(sizeof(Vertex) == 24 && offsetof(Vertex, z) == sizeof(Vec2));
    for (const GLuint attribute : {kPosition, kColor, kTexCoord})
        glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
}

} // namespace

int Device::programFor(const std::string& fragmentSource)
{
    // The same source gets the same number again. Compiling waits until program() first needs it.
    auto& sources = fragmentSources();
    const auto number = std::ranges::find(sources, fragmentSource) - sources.begin();
    if (number == std::ssize(sources))
        sources.push_back(fragmentSource);
    return static_cast<int>(number);
}

float Device::eyeDistance(Size design)
{
    constexpr float kFieldOfView = 60;
    // At this distance the plane z = 0 exactly fills the view: a design 640 high gives 320 / tan
    // 30°, about 554.
    return design.height / 2 / std::tan(toRadians(kFieldOfView / 2));
}

void Device::contextRecreated()
{
    ++currentContext;
}

void Device::discard(Texture& texture)
{
    // Contexts count from 1, so 0 stands for no handle. A second call does nothing, and a handle
    // from an earlier context is dropped without deleting whatever now has its number.
    if (std::exchange(texture.context_, 0) == currentContext)
        glDeleteTextures(1, &texture.handle_);
}

void Device::discard(Offscreen& offscreen)
{
    // Leaves the texture alone; allocate discards that separately.
    if (std::exchange(offscreen.context_, 0) != currentContext)
        return;
    glDeleteFramebuffers(1, &offscreen.framebuffer_);
    glDeleteRenderbuffers(1, &offscreen.stencil_);
}

Device::~Device()
{
    if (context_ != currentContext)
        return;
    for (const auto& [number, program] : programs_)
        glDeleteProgram(program.handle);
}

void Device::beginFrame(Size surface, Size design)
{
    surface_ = surface;
    design_ = design;
    // Clears without deleting, since these programs belonged to the earlier context.
    if (std::exchange(context_, currentContext) != currentContext)
        programs_.clear();
    if (white_)
        return;
    white_ = Texture::create(Image{1, 1, {colors::kWhite}});
    // Two triangles for each quad: quad 1 gives 4, 5, 6 and 4, 6, 7. The indices have 16 bits, so
    // kMaxQuadsPerCall must not exceed 16384.
    for (std::size_t quad = 0; quad < kMaxQuadsPerCall; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices_.push_back(static_cast<std::uint16_t>(4 * quad + corner));
    }
}

void Device::clear(const RenderState& state)
{
    bindTarget(state);
    // glClear obeys both the scissor and the colour mask, so settings left by an earlier draw
    // would leave parts uncleared.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // An off-screen picture starts transparent, the window opaque black.
    glClearColor(0, 0, 0, state.target ? 0 : 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::clearMask(const RenderState& state)
{
    bindTarget(state);
    applyClip(state);
    // Confines the clearing to the new mask's bit, so the outer masks survive; of 0xff only that
    // bit is written. Needs state.mask to be set.
    glStencilMask(1 << state.maskDepth);
    glClearStencil(state.mask->inverted ? 0xff : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void Device::drawQuads(const RenderState& state, Texture* texture, Blend blend, int programNumber,
                       std::span<const Vertex> vertices)
{
    // Must precede bindTexture: allocating a target binds the target's own texture, which would
    // then be drawn instead. The vertices must not be empty, and they come in fours.
    bindTarget(state);
    if (!bindTexture(texture ? *texture : *white_))
        return;
    applyClip(state);
    applyMasks(state);
    applyBlend(blend);

    const float threshold = state.mask ? state.mask->alphaThreshold : 0;
    // A mask without a threshold keeps the caller's program and covers the whole of its quads.
    const Program& used = program(threshold > 0 ? kMaskProgram : programNumber);
    glUseProgram(used.handle);
    glUniformMatrix4fv(used.matrixUniform, 1, GL_FALSE, projection(state).data());
    // A program without this uniform has location -1, which GL ignores.
    glUniform1f(used.thresholdUniform, threshold);

    pointAtVertices(vertices.front());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, indices_.data());
}

Image Device::readSurface() const
{
    Image image{static_cast<int>(surface_.width), static_cast<int>(surface_.height), {}};
    std::vector<Color> bottomUp(static_cast<std::size_t>(image.width) * image.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL delivers the bottom row first, so the rows are appended from the last to the first.
    for (auto rowEnd = bottomUp.end(); rowEnd != bottomUp.begin(); rowEnd -= image.width)
        image.pixels.insert(image.pixels.end(), rowEnd - image.width, rowEnd);
    for (Color& pixel : image.pixels)
        pixel.a = 255;
    return image;
}

/// The window's pixels have no alpha, so the copy has none either.
void Device::copyViewport(const RenderState& state, Texture& picture)
{
    bindTarget(state);
    // The first copy needs just a handle; glCopyTexImage2D below gives the texture its real size
    // each time.
    if (picture.context_ != currentContext) {
        picture.handle_ = createTexture({1, 1}, nullptr);
        picture.context_ = currentContext;
    }
    glBindTexture(GL_TEXTURE_2D, picture.handle_);
    const Rect viewport = glViewportOf(state);
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, viewport.x, viewport.y, viewport.width, viewport.height, 0);
}

const Device::Program& Device::program(int number)
{
    // Compiles on first use in this context; later calls find the finished entry.
    const auto [entry, isNew] = programs_.try_emplace(number);
    if (isNew) {
        const GLuint handle = glCreateProgram();
        attachShader(handle, GL_VERTEX_SHADER, kVertexShader);
        attachShader(handle, GL_FRAGMENT_SHADER, fragmentSources()[number].c_str());
        // Takes effect at linking, so it has to come before glLinkProgram.
        glBindAttribLocation(handle, kPosition, "a_position");
        glBindAttribLocation(handle, kColor, "a_color");
        glBindAttribLocation(handle, kTexCoord, "a_texCoord");
        glLinkProgram(handle);
        entry->second = {handle, glGetUniformLocation(handle, "u_matrix"), glGetUniformLocation(handle, "u_threshold")};
    }
    return entry->second;
}

/// Paints and uploads the texture if this context does not hold it yet. False when it has nothing to show.
bool Device::bindTexture(Texture& texture)
{
    if (texture.context_ != currentContext) {
        if (!texture.painter_)
            return false;
        Image image = texture.painter_();
        // One clear pixel stands in for an empty picture, so the painter is not run again for each
        // draw.
        if (image.pixels.empty())
            image = {1, 1, {colors::kClear}};
        texture.handle_ = createTexture(image.size(), image.pixels.data());
        texture.context_ = currentContext;
    }
    glBindTexture(GL_TEXTURE_2D, texture.handle_);
    return true;
}

void Device::bindTarget(const RenderState& state)
{
    Offscreen* target = state.target;
    // A target is made anew after a change of context or size, and its content is undefined until
    // it is cleared.
    if (target && (target->context_ != currentContext || target->pixels_ != state.viewport.size()))
        allocate(*target, state.viewport.size());
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->framebuffer_ : 0);
    const Rect viewport = glViewportOf(state);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
}

void Device::allocate(Offscreen& offscreen, Size pixels)
{
    Texture& texture = *offscreen.texture_;
    discard(offscreen);
    discard(texture);
    texture.handle_ = createTexture(pixels, nullptr);
    texture.context_ = offscreen.context_ = currentContext;
    offscreen.pixels_ = pixels;

    glGenRenderbuffers(1, &offscreen.stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, offscreen.stencil_);
    // Eight bits of stencil leave room for eight nested masks.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, pixels.width, pixels.height);
    glGenFramebuffers(1, &offscreen.framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen.framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.handle_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, offscreen.stencil_);
}

void Device::applyClip(const RenderState& state)
{
    (state.clip ? glEnable : glDisable)(GL_SCISSOR_TEST);
    if (!state.clip)
        return;
    const Rect viewport = glViewportOf(state);
    const auto column = [&](float x) { return std::lround(viewport.x + x * viewport.width / design_.width); };
    const auto row = [&](float y) { return std::lround(viewport.y + y * viewport.height / design_.height); };
    const Rect& clip = *state.clip;
    // Off-screen pictures are upside down, so the clip is mirrored: in a design 640 high, one from
    // 100 to 150 starts at 490.
    const float bottom = state.target ? design_.height - clip.top() : clip.y;
    // Sizes are differences of rounded edges, so neighbouring clips meet exactly. At 1.5 pixels a
    // unit, the clips 0 to 1 and 1 to 2 get 2 pixels and 1; rounding each width would give 2 and
    // 2, an overlap.
    glScissor(column(clip.x), row(bottom), column(clip.right()) - column(clip.x),
              row(bottom + clip.height) - row(bottom));
}

Rect Device::glViewportOf(const RenderState& state) const
{
    // The viewport counts from the window's top, GL from the bottom: on a surface 800 high, one
    // from 0 to 600 gets its corner at 200.
    const Vec2 corner = state.target ? Vec2() : Vec2(state.viewport.x, surface_.height - state.viewport.top());
    return {corner, state.viewport.size()};
}

/// Off-screen targets are drawn upside down, which gives them their top row first like every other texture.
Matrix4 Device::projection(const RenderState& state) const
{
    glm::mat4 flat = state.target ? glm::ortho(0.0f, design_.width, design_.height, 0.0f)
                                  : glm::ortho(0.0f, design_.width, 0.0f, design_.height);
    // Replaces the column that multiplies z, so z reaches only w: at half the eye's distance w is
    // 0.5 and things look twice as large, spreading from the centre of the view.
    flat[2] = {0, 0, 0, -1 / eyeDistance(design_)}; // all that z does is to magnify what is nearer
    return std::bit_cast<Matrix4>(flat * glm::make_mat4(state.transform.data()));
}

} // namespace engine
