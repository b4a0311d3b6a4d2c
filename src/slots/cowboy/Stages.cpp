/*
 * Looks up a stage's emblem target afresh on each call, checking the number against the list's
 * current length.
 */
#include "slots/cowboy/Stages.h"

#include "core/DataCenter.h"

namespace tollvane::slots::cowboy {

int targetOfStage(int number)
{
    const std::vector<int>& targets = dataCenter().free_spin_game.maxList;
    return number >= 0 && number < std::ssize(targets) ? targets[number] : 0;
}

} // namespace tollvane::slots::cowboy
