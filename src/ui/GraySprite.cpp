/*
 * Draws a sprite in grey through its own shader, built at construction and again on return to the
 * foreground.
 */
#include "ui/GraySprite.h"

using namespace engine;

namespace {

// The three weights add up to 1, so white stays white, and alpha passes through unchanged.
constexpr const char* kGrayShader = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec2 v_texCoord;
uniform sampler2D u_texture;

void main()
{
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a);
}
)";

} // namespace

GraySprite* GraySprite::create(const std::string& file)
{
    return make<GraySprite>(SpriteFrame::fromFile(file));
}

GraySprite* GraySprite::createWithSpriteFrameName(const std::string& frameName)
{
    return make<GraySprite>(SpriteFrameCache::get().frame(frameName));
}

GraySprite::GraySprite()
{
    buildShader();
    // A GL context can be lost in the background, and its shaders with it.
    observer_.observe("event_come_to_foreground", this, &GraySprite::buildShader);
}

void GraySprite::buildShader()
{
    setShader(Shader::create(kGrayShader));
}
