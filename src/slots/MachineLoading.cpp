#include "slots/MachineLoading.h"

#include "slots/Assets.h"

#include <algorithm>

namespace tollvane::slots {

void MachineLoading::loadResource()
{
    PreGameLoading::loadResource();
    std::vector<std::string> paths;
    std::ranges::transform(pictures_, std::back_inserter(paths), assetPath);
    loadImages(paths);
    retrivePlayerInfo(gameId_);
}

} // namespace tollvane::slots
