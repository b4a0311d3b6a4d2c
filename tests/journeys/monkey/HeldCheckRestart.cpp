#include "journeys/monkey/HeldCheckRestart.h"

#include "engine/Log.h"
#include "journeys/monkey/Books.h"
#include "journeys/monkey/Gremlin.h"

#include <iostream>

void HeldCheckRestart::mayStrike()
{
    if (!gremlin_.hasHeldOnlyStoreChecks())
        return;
    engine::logLine("monkey: the game ends while a store check is held back");
    tour_.quit();
    tour_.start();
    tour_.waitForLobby();
    ++restarts_;
    tour_.play(std::chrono::duration<float>(Gremlin::kLongestLateServing).count());
    SCOPED_TRACE("after a restart while a store check was held back");
    books_.expectToAgreeAtRest(false);
}

HeldCheckRestart::~HeldCheckRestart()
{
    std::cout << restarts_ << " restarts while a store check was held back" << std::endl;
}
