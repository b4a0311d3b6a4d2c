#include "journeys/monkey/HeldCheckRestart.h"

#include "engine/Log.h"
#include "journeys/monkey/Gremlin.h"

#include <iostream>

namespace {

constexpr int kRestartPercent = 60;

} // namespace

bool HeldCheckRestart::mayStrike()
{
    if (!gremlin_.hasHeldAStoreCheck() || !chance_.percent(kRestartPercent))
        return false;
    engine::logLine("monkey: the game ends while a store check is held back");
    journey_.quit();
    journey_.start();
    journey_.waitForLobby();
    ++restarts_;
    return true;
}

HeldCheckRestart::~HeldCheckRestart()
{
    std::cout << restarts_ << " restarts while a store check was held back" << std::endl;
}
