/*
 * Simulates particles whose shared settings come from a property list or, for snow, from code.
 * Each update ages and moves the living particles, drops the dead and then emits new ones, which
 * draw their random values once, at birth. Drawing changes nothing: it finds size, spin and colour
 * by interpolating between a particle's start and end values according to its age.
 */
#include "engine/ParticleSystem.h"

#include "engine/Files.h"
#include "engine/Lifetime.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/Renderer.h"
#include "engine/TextureCache.h"

#include <random>

namespace engine {
namespace {

constexpr int kMostParticles = 5000;
// Keeps the divisions by a particle's life in `draw` and by the mean life in `emit` away from
// zero.
constexpr float kShortestLife = 0.01f;

/// Uniform in -1..1. Particles have dice of their own, the same in every run, so that they never disturb a game's.
float roll()
{
    struct Dice : std::minstd_rand {};
    return std::uniform_real_distribution<float>(-1, 1)(service<Dice>());
}

/// A value that each particle draws anew.
struct Spread {
    // A missing spread key reads as 0, and each particle then gets exactly the mean. A mean of 30
    // with a spread of 8 gives 22 to 38.
    static Spread read(const PropertyList& list, const std::string& key)
    {
        return {list[key].number(), list[key + "Spread"].number()};
    }

    float draw() const { return mean + spread * roll(); }

    float mean = 0;
    float spread = 0;
};

ParticleColor readColor(const PropertyList& list, const std::string& end)
{
    return {list[end + "Red"].number(), list[end + "Green"].number(), list[end + "Blue"].number(),
            list[end + "Alpha"].number()};
}

Color mix(const ParticleColor& from, const ParticleColor& to, float share)
{
    // The added half makes a later cut to a whole number round to the nearest: a part of 0.5 gives
    // 127.5 + 0.5 = 128.
    const auto channel = [share](float a, float b) { return 255 * std::lerp(a, b, share) + 0.5f; };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

/// A white dot with a soft edge.
Texture* snowflake()
{
    constexpr int kSide = 32;
    Image image{.width = kSide, .height = kSide};
    for (int i = 0; i < kSide * kSide; ++i) {
        // Measured from the pixel's middle, 0 at the centre and 1 where the circle touches the
        // picture's edges. The factor of 400 brings the alpha to 255 at about 0.36 of the radius,
        // so the fading happens outside that.
        const float distance = Vec2(i % kSide + 0.5, i / kSide + 0.5).distanceTo(image.size().center()) / (kSide / 2);
        image.pixels.push_back(colors::kWhite.withAlpha(static_cast<int>(400 * (1 - distance))).premultiplied());
    }
    return Texture::create(std::move(image));
}

} // namespace

// The place is kept in two parts, the birthplace in the parent's coordinates and the way flown
// since, so that moving the system does not drag its living particles along.
struct ParticleSystem::Particle {
    Vec2 birthplace; // where the emitter stood in its parent
    Vec2 offset;
    Vec2 velocity;
    float life;
    float startSize;
    float endSize;
    float startSpin;
    float endSpin;
    ParticleColor startColor;
    ParticleColor endColor;
    float age = 0;
};

struct ParticleSystem::Effect {
    static Effect read(const PropertyList& list)
    {
        // Clamped while still a float, since converting a float beyond the range of int is
        // undefined. `number` gives only finite values here.
        return {.maxParticles = static_cast<int>(std::clamp<float>(list["maxParticles"].number(), 0, kMostParticles)),
                .duration = list["duration"].number(),
                .life = Spread::read(list, "life"),
                .x = Spread::read(list, "x"),
                .y = Spread::read(list, "y"),
                .angle = Spread::read(list, "angle"),
                .speed = Spread::read(list, "speed"),
                .gravity = {list["gravityX"].number(), list["gravityY"].number()},
                .startSize = Spread::read(list, "startSize"),
                .endSize = Spread::read(list, "endSize"),
                .startSpin = Spread::read(list, "startSpin"),
                .endSpin = Spread::read(list, "endSpin"),
                .startColor = readColor(list, "start"),
                .endColor = readColor(list, "end"),
                .colorSpread = list["colorSpread"].number(),
                .blend = list["additive"].boolean() ? Blend::Additive : Blend::Normal};
    }

    Particle spawn(Vec2 birthplace) const
    {
        // Angles run counter-clockwise from the right, so the -90 of the snow points down.
        const float direction = toRadians(angle.draw());
        // Drawn once for both colours, so a particle keeps its tint from start to end. Alpha is
        // not shifted.
        const std::array shift = {colorSpread * roll(), colorSpread * roll(), colorSpread * roll()};
        const auto shifted = [&](ParticleColor c) {
            return ParticleColor(c.r + shift[0], c.g + shift[1], c.b + shift[2], c.a);
        };
        // The members are evaluated in the order written, which is also the order of the random
        // draws: rearranging them changes what every run shows.
        return {.birthplace = birthplace,
                .offset = {x.draw(), y.draw()},
                .velocity = Vec2(std::cos(direction), std::sin(direction)) * speed.draw(),
                .life = std::max(life.draw(), kShortestLife),
                .startSize = std::max(startSize.draw(), 0.0f),
                .endSize = std::max(endSize.draw(), 0.0f),
                .startSpin = startSpin.draw(),
                .endSpin = endSpin.draw(),
                .startColor = shifted(startColor),
                .endColor = shifted(endColor)};
    }

    int maxParticles = 0;
    float duration = 0;
    Spread life;
    Spread x;
    Spread y;
    Spread angle;
    Spread speed;
    Vec2 gravity;
    Spread startSize;
    Spread endSize;
    Spread startSpin;
    Spread endSpin;
    ParticleColor startColor;
    ParticleColor endColor;
    float colorSpread = 0;
    Blend blend = Blend::Normal;
};

ParticleSystem* ParticleSystem::createSnow()
{
    // Without arguments `make` runs the plain `init()`, so no file is read and the effect is
    // filled in here. 400 flakes with a mean life of 30 seconds make about 13 new ones a second.
    // What is not listed keeps its default, such as a white start colour and no spin.
    ParticleSystem* snow = make<ParticleSystem>();
    *snow->effect_ = {.maxParticles = 400,
                      .duration = kForever,
                      .life = {30, 8},
                      .x = {0, windowSize().width / 2},
                      .angle = {-90, 12},
                      .speed = {10, 6},
                      .gravity = {0, -1.5},
                      .startSize = {10, 5},
                      .endSize = {8, 4},
                      .endColor = {1, 1, 1, 0.3}};
    snow->texture_ = snowflake();
    // The largest flake measures 15 points and reaches 7.5 from its centre, so 10 points above the
    // top hide its birth.
    snow->setPosition(windowCenter().x, windowSize().height + 10);
    return snow;
}

// The effect exists from the start, so the setters work even when no file could be read.
ParticleSystem::ParticleSystem() : effect_(std::make_unique<Effect>()) {}

// Defined here because destroying the effect and the particles needs their complete types.
ParticleSystem::~ParticleSystem() = default;

// A missing file still counts as success, since false would make `create` answer null. The effect
// then keeps its default of 0 particles, which gives `emit` a rate of 0.
bool ParticleSystem::init(const std::string& file, const std::string& textureFile)
{
    file_ = file;
    const auto list = PropertyList::load(file);
    if (!list) {
        reportMissing(AssetKind::Particles, file);
        return true;
    }
    *effect_ = Effect::read(*list);
    texture_ =
        TextureCache::get().load(textureFile.empty() ? files::sibling(file, (*list)["texture"].text()) : textureFile);
    return true;
}

void ParticleSystem::setDuration(float seconds)
{
    effect_->duration = seconds;
}

void ParticleSystem::setLife(float seconds)
{
    // This changes the rate of emission too, which `emit` derives from the mean life. The spread
    // stays.
    effect_->life.mean = seconds;
}

void ParticleSystem::setSpeed(float pointsPerSecond)
{
    effect_->speed.mean = pointsPerSecond;
}

void ParticleSystem::setStartSize(float points)
{
    effect_->startSize.mean = points;
}

void ParticleSystem::setStartColor(ParticleColor color)
{
    effect_->startColor = color;
}

void ParticleSystem::setEndColor(ParticleColor color)
{
    effect_->endColor = color;
}

void ParticleSystem::setColors(ParticleColor color)
{
    effect_->startColor = effect_->endColor = color;
}

void ParticleSystem::restart()
{
    // With the elapsed time back at 0, `emit` ignores the last position, so a system that was
    // moved before its restart strews nothing along the way.
    particles_.clear();
    elapsed_ = owed_ = 0;
    emitting_ = true;
}

int ParticleSystem::particleCount() const
{
    return static_cast<int>(particles_.size());
}

void ParticleSystem::update(float seconds)
{
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += effect_->gravity * seconds;
        particle.offset += particle.velocity * seconds;
    }
    // The dead go before `emit` counts the free places, and `draw` relies on an age below the life
    // to keep its share under 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    // Removal may let go of the last reference to this system, so nothing may follow it here.
    if (emitting_)
        emit(seconds);
    else if (removesWhenFinished_ && particles_.empty())
        removeFromParent();
}

void ParticleSystem::emit(float seconds)
{
    // At this rate about `maxParticles` are alive once births and deaths balance. For the snow,
    // 400 / 30 is 13.3 a second or 0.22 in a frame of 1/60 second, so the fraction has to be
    // carried over until it makes a whole flake.
    const float rate = static_cast<float>(effect_->maxParticles) / std::max(effect_->life.mean, kShortestLife);
    owed_ += rate * seconds;
    const int count = std::min(static_cast<int>(owed_), effect_->maxParticles - particleCount());
    // Only the fraction is carried on; whole particles that found no place are dropped. With 3.7
    // owed and 2 places free, 2 are born and 0.7 stays.
    owed_ -= std::floor(owed_);

    // The frame's particles are strewn along the way that the emitter came, so a fast one leaves an unbroken trail.
    const Vec2 way = elapsed_ > 0 ? position() - lastPosition_ : Vec2();
    // Four particles stand 3/4, 1/2, 1/4 and 0 of the way back from the present position. With a
    // count of 0 the loop does not run, so nothing is divided by it.
    for (int left = count - 1; left >= 0; --left)
        particles_.push_back(effect_->spawn(position() - way * (static_cast<float>(left) / static_cast<float>(count))));

    lastPosition_ = position();
    elapsed_ += seconds;
    // A negative duration never ends, and one of 0 ends after the first call.
    emitting_ = effect_->duration < 0 || elapsed_ < effect_->duration;
}

void ParticleSystem::draw(Renderer& renderer, const Transform& world)
{
    if (!texture_)
        return;
    const Material material{.texture = texture_, .blend = effect_->blend};
    // `world` starts from the node's own coordinates while birthplaces are in the parent's. The
    // inverse brings them over and so cancels the node's own movement.
    const Transform fromParent = toParentTransform().inverse();
    for (const Particle& particle : particles_) {
        const float share = particle.age / particle.life;
        const float spin = toRadians(std::lerp(particle.startSpin, particle.endSpin, share));
        // This is the quad's x axis, as long as the particle is large, so the unit rectangle
        // around 0 becomes a centred square of that size. The minus makes a positive spin turn
        // clockwise.
        const Vec2 side =
            Vec2(std::cos(spin), -std::sin(spin)) * std::lerp(particle.startSize, particle.endSize, share);
        const Transform place{side, side.perpendicular(), fromParent.apply(particle.birthplace) + particle.offset};
        renderer.drawQuad(material, world * place, {-0.5, -0.5, 1, 1}, kWholeTexture,
                          mix(particle.startColor, particle.endColor, share).premultiplied());
    }
}

} // namespace engine
