/*
 * Adds a machine's own pictures and player request to the common loading, and turns down strips on
 * which its rules would never finish.
 */
#include "slots/MachineLoading.h"

#include "engine/Log.h"
#include "slots/Assets.h"
#include "slots/math/EndlessChain.h"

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

namespace tollvane::slots {

// Only the normal strips are examined. Without `rules_` there is nothing to check, and any strips
// pass.
bool MachineLoading::isPlayableOn(const DataCenter::Columns& normal, const DataCenter::Columns&) const
{
    const auto chain = rules_ ? endlessChain(*rules_, normal) : std::nullopt;
    if (chain)
        engine::logLine("refused the strips of game %d: %s", gameId_, chain->c_str());
    return !chain;
}

} // namespace tollvane::slots
