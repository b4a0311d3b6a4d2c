#include "journeys/monkey/HeldCheckRestart.h"

#include "engine/Log.h"
#include "journeys/monkey/Gremlin.h"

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
    return true;
}
