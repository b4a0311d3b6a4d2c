/*
 * Declares the loading scene that joins the horse room and chooses between its race and its slots.
 */
#pragma once

#include "rooms/contest/ContestLoading.h"

/// The way into the horse room.
class SocialHorseLoading : public ContestLoading {
public:
    static engine::Scene* scene(int roomType) { return sceneOf<SocialHorseLoading>(roomType); }
    using ContestLoading::ContestLoading;

    void loadResource() override;

private:
    void openRoom() override;
};
