#pragma once

#include "rooms/RoomLoading.h"

/// Joins a wheel-deal room of the chosen type while its pictures load, and then opens it.
class SocialWheelDealLoading : public RoomLoading {
public:
    static engine::Scene* scene(int roomType) { return sceneOf<SocialWheelDealLoading>(roomType); }
    using RoomLoading::RoomLoading;

    void loadResource() override;

private:
    void openRoom() override;
};
