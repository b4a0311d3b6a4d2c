#pragma once

#include "rooms/RoomLoading.h"
#include "rooms/contest/ContestRequests.h"

/// The base of a contest room's loading scene, which leads straight into the round when the join finds one running.
class ContestLoading : public RoomLoading {
public:
    using RoomLoading::RoomLoading;

protected:
    void dealAPIFinished(SocialSlotsRequest* request) override
    {
        if (const auto* answer = dynamic_cast<ContestJoinAPI*>(request))
            roundRunning = answer->isRoundRunning();
        RoomLoading::dealAPIFinished(request);
    }

    bool roundRunning = false;
};
