#pragma once

#include "circus/CircusAPI.h"
#include "net/SocialSlotsNetworkFrame.h"
#include "slots/MachineLoading.h"

/// The screen before the circus machine. Where the others ask for their strips, it asks the circus server for the board
/// that the player left, which may be in the middle of a free-spin series.
class CircusLoading : public tollvane::slots::MachineLoading, public SocialSlotsNetworkFrame {
public:
    static CircusLoading* create() { return engine::make<CircusLoading>(); }
    static engine::Scene* scene() { return sceneWith(create()); }
    CircusLoading();

    void getSlotsConfigure() override;
    void onLoadFinish() override;

private:
    void dealAPIFinished(SocialSlotsRequest* request) override;
    void dealAPIFailed(SocialSlotsRequest* request) override;
    void back2Lobby() { Util::toMain(); }

    CircusAPI* historyRequest = nullptr;
    std::vector<SlotsResult> results;
};
