#pragma once

#include "engine/Object.h"

#include <cstdint>
#include <string>

namespace engine {

class Texture;

enum class Blend : std::uint8_t {
    Normal,
    Additive, ///< source and destination factor one: light that adds up
};

/// A fragment shader in GLSL ES, run behind the standard vertex shader, whose attributes are `a_position` (0),
/// `a_color` (1) and `a_texCoord` (2). It may declare `varying vec4 v_color`, `varying vec2 v_texCoord` and `uniform
/// sampler2D u_texture`; colours are premultiplied. Shaders of equal source share one program and one batch.
class Shader : public Object {
public:
    static Shader* create(const std::string& fragmentSource) { return make<Shader>(fragmentSource); }
    explicit Shader(const std::string& fragmentSource);

    /// Equal for equal sources.
    int program() const { return program_; }

private:
    int program_;
};

/// How triangles are filled. Consecutive triangles of one material go to the card in one draw call.
struct Material {
    Texture* texture = nullptr; ///< null: the plain vertex colour
    Blend blend = Blend::Normal;
    Shader* shader = nullptr; ///< null: texture times vertex colour
};

} // namespace engine
