/*
 * Declares the loading scene that gives ContestLoading its join request and the scene to open
 * next.
 */
#pragma once

#include "rooms/contest/ContestLoading.h"

/// The way into the battle room.
class SocialWowLoading : public ContestLoading {
public:
    static engine::Scene* scene(int roomType) { return sceneOf<SocialWowLoading>(roomType); }
    using ContestLoading::ContestLoading;

    void loadResource() override;

private:
    void openRoom() override;
};
