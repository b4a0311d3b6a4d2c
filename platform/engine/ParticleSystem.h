#pragma once

#include "engine/Node.h"

#include <memory>

namespace engine {

class Texture;

/// A particle's colour, each part from 0 to 1: `{0.87, 0.615, 0.7, 1}`, or a `Color` converted.
struct ParticleColor {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr ParticleColor() = default;
    constexpr ParticleColor(Number auto r, Number auto g, Number auto b, Number auto a)
        : r(static_cast<float>(r)), g(static_cast<float>(g)), b(static_cast<float>(b)), a(static_cast<float>(a))
    {}
    constexpr ParticleColor(Color color)
        : ParticleColor(color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0)
    {}
};

/// Emits particles from its position, from the moment it is on stage; they stay behind when it moves. The effect comes
/// from a property list (see docs/asset-formats.md). A missing one is reported and emits nothing.
class ParticleSystem : public Node {
public:
    static constexpr float kForever = -1;

    /// `textureFile` replaces the picture that the effect names.
    static ParticleSystem* create(const std::string& file, const std::string& textureFile = {})
    {
        return make<ParticleSystem>(file, textureFile);
    }
    /// Flakes that drift down the whole window, from an emitter placed just above its top.
    static ParticleSystem* createSnow();

    ParticleSystem();
    ~ParticleSystem() override;

    using Node::init;
    bool init(const std::string& file, const std::string& textureFile = {});

    /// Overrides of the effect, for the particles still to come. The duration is that of the emission, in seconds.
    void setDuration(float seconds);
    void setLife(float seconds);
    void setSpeed(float pointsPerSecond);
    void setStartSize(float points);
    void setStartColor(ParticleColor color);
    void setEndColor(ParticleColor color);
    /// Both at once.
    void setColors(ParticleColor color);

    /// Has the system leave its parent once it has stopped emitting and its last particle has died.
    void removeWhenFinished() { removesWhenFinished_ = true; }
    /// Emits no more; the living particles fly on.
    void stop() { emitting_ = false; }
    /// Drops the living particles and emits again from the beginning.
    void restart();

    bool isEmitting() const { return emitting_; }
    int particleCount() const;

    /// The effect's file.
    std::string pictureName() const override { return file_; }
    void onEnter() override { startUpdates(); }
    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& world) override;

private:
    struct Effect;
    struct Particle;

    void emit(float seconds);

    std::string file_;
    std::unique_ptr<Effect> effect_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    Vec2 lastPosition_;
    float elapsed_ = 0;
    float owed_ = 0; // the fraction of a particle that is due
    bool emitting_ = true;
    bool removesWhenFinished_ = false;
};

} // namespace engine
