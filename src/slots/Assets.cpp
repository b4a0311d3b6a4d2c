/*
 * Turns the names in the machines' tables into paths through assetPath and hands them to the
 * engine's loaders and the sound player.
 */
#include "slots/Assets.h"

#include "core/Util.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "resources/ResManager.h"

namespace tollvane::slots {

using namespace engine;

std::string assetPath(const std::string& name)
{
    // "wild_light.png" and "ui/images/glow.png" come back unchanged, while "arthur/bg.png" is
    // looked up through ResManager.
    const bool shipped = name.find('/') == std::string::npos || name.starts_with("ui/") || name.starts_with("sound/");
    return shipped ? name : ResManager::getResPath(name);
}

Sprite* createPicture(const std::string& name)
{
    return Sprite::create(assetPath(name));
}

Sprite* createBackdrop(const std::string& name)
{
    Sprite* backdrop = createPicture(name);
    Util::scaleToFullScreen(backdrop);
    return backdrop;
}

ParticleSystem* createParticles(const std::string& file, const std::string& texture)
{
    return ParticleSystem::create(assetPath(file), assetPath(texture));
}

void loadMachineSheet(const std::string& sheet, const std::string& pictureEnding)
{
    // The endings are joined on first, so that the sheet's two files are looked up by their full
    // names.
    loadSheet(assetPath(sheet + ".plist"), assetPath(sheet + pictureEnding));
}

void playSound(const std::string& name)
{
    Util::playEffect(assetPath(name));
}

} // namespace tollvane::slots
