/*
 * Puts the folder in front of a bare file name and lets ResManager resolve the path, so that
 * callers need not know where the pack lies; sounds are then passed to Util.
 */
#include "rooms/wheel/WheelAssets.h"

#include "core/Util.h"
#include "resources/ResManager.h"

namespace wheel_assets {

std::string uiFile(const std::string& name)
{
    return ResManager::getResPath("wheel/ui/" + name);
}

std::string machineFile(const std::string& name)
{
    return uiFile("sm_wheel/" + name);
}

int playSound(const std::string& name)
{
    return Util::playEffect(ResManager::getResPath("wheel/sound/" + name));
}

void playMusic(const std::string& name)
{
    Util::stopBackMusic();
    Util::playBackMusic(ResManager::getResPath("wheel/sound/" + name), true);
}

} // namespace wheel_assets
