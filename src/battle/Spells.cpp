/*
 * Sends an effect from one point of the stage to another. attack() and heal() pick a Spell from
 * the tables, and cast() turns its form into nodes on the stage and plays its sound at launch.
 * Each form takes kFlightTime to arrive, so callers can time the consequences by that constant and
 * need no callback.
 */
#include "battle/Spells.h"

#include "engine/Actions.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "resources/ResManager.h"
#include "rooms/contest/Stagecraft.h"

#include <optional>

using namespace engine;
using namespace contest;

namespace spells {
namespace {

constexpr int kEffectZ = 30;
constexpr int kFlashZ = 31;

enum class Form {
    Ball,   ///< a particle effect
    Volley, ///< three of them side by side
    Sigil,  ///< a whirling picture
};

using Tint = std::optional<ParticleColor>;

struct Spell {
    Form form;
    const char* file;
    const char* sound;
    // Empty leaves the colours of the particle file as they are. A Sigil must have one, as cast()
    // reads it without asking.
    Tint tint;
    Tint flankTint; ///< of a volley's outer balls
};

constexpr ParticleColor kNightBlue{0, 0.05, 0.42, 1};

// clang-format off
constexpr Spell kAttacks[] = {
    {Form::Ball,   "rocketing.plist",     "1", kNightBlue,         {}},
    {Form::Sigil,  "mf1.png",             "2", Color(255, 0, 0),   {}},
    {Form::Ball,   "red_fire_ball.plist", "3", {},                 {}},
    {Form::Ball,   "ice_ball.plist",      "4", {},                 {}},
    {Form::Ball,   "thumb_ball.plist",    "5", {},                 {}},
    {Form::Ball,   "star_ball.plist",     "6", {},                 {}},
    {Form::Sigil,  "mf2.png",             "7", Color(192, 0, 250), {}},
    {Form::Volley, "rocketing.plist",     "3", kNightBlue,         kNightBlue},
    {Form::Volley, "red_fire_ball.plist", "4", {},                 colors::kGreen},
};
constexpr Spell kHeal =
    {Form::Ball,   "ice_ball.plist",      "a1", colors::kRed,      {}};
// clang-format on

ParticleSystem* throwBall(Node* stage, const std::string& file, Tint tint, Vec2 from, Vec2 to)
{
    ParticleSystem* ball = stage->addAt(ParticleSystem::create(ResManager::getResPath(file)), from, kEffectZ);
    if (tint)
        ball->setStartColor(*tint);
    // Emission lasts exactly as long as the flight, so the ball stops giving off particles where
    // it arrives.
    ball->setDuration(kFlightTime);
    ball->removeWhenFinished();
    ball->run(moveTo(kFlightTime, to));
    return ball;
}

void throwSigil(Node* stage, const std::string& file, ParticleColor tint, Vec2 from, Vec2 to)
{
    // Particle colours run from 0 to 1. A red of 192 is held as about 0.753, and rounding brings
    // back 192 where cutting off could give 191.
    const Color color(std::round(tint.r * 255), std::round(tint.g * 255), std::round(tint.b * 255));
    stage->addAt(asLight(packSprite(file), color), from, kEffectZ)
        ->run(sequence(spawn(moveTo(kFlightTime, to), rotateBy(kFlightTime, 2880)), fadeOut(0.3f), removeSelf()));
}

void cast(Node* stage, const Spell& spell, Vec2 from, Vec2 to)
{
    const std::string file = std::string("wow/effect/") + spell.file;
    switch (spell.form) {
    case Form::Ball: throwBall(stage, file, spell.tint, from, to); break;
    case Form::Volley:
        for (const int side : {-20, 0, 20}) {
            // Start and target shift alike, so the balls fly in parallel: from x 200 they start at
            // 180, 200 and 220.
            const Vec2 offset{side, 0};
            throwBall(stage, file, side == 0 ? spell.tint : spell.flankTint, from + offset, to + offset)
                ->setStartSize(70);
        }
        break;
    case Form::Sigil: throwSigil(stage, file, *spell.tint, from, to); break;
    }
    playSound(std::string("wow/sound/effect/") + spell.sound);
}

} // namespace

void attack(Node* stage, int type, Vec2 from, Vec2 to)
{
    // Types count from 1 and the table from 0, so type 9 is the last row.
    if (type >= 1 && type <= std::ssize(kAttacks))
        cast(stage, kAttacks[type - 1], from, to);
    stage->addAt(asLight(Sprite::fromFrame("wow_card_shine.png"), randomTint()), from, kFlashZ)
        ->run(sequence(fadeIn(0.2f), fadeOut(0.2f), removeSelf()));
}

void heal(Node* stage, Vec2 from, Vec2 to)
{
    cast(stage, kHeal, from, to);
}

} // namespace spells
