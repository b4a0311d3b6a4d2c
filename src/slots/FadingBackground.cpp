/*
 * Keeps two pictures in place and changes which one shows through opacity alone, the second
 * starting fully transparent.
 */
#include "slots/FadingBackground.h"

#include "engine/Actions.h"
#include "slots/Assets.h"

namespace tollvane::slots {

using namespace engine;

bool FadingBackground::init(const std::string& normal, const std::string& free)
{
    normal_ = add(createBackdrop(normal));
    free_ = add(createBackdrop(free));
    free_->setOpacity(0);
    return true;
}

void FadingBackground::showFree()
{
    free_->run(fadeIn(1));
    normal_->run(fadeOut(1));
}

void FadingBackground::showNormal(float seconds)
{
    // A fade-in still running would raise the opacity again after it is set to 0.
    free_->stopAllActions();
    free_->setOpacity(0);
    normal_->run(fadeIn(seconds));
}

} // namespace tollvane::slots
