/*
 * Declares a sprite made from a file or a named sheet frame, with a notification observer that
 * lives exactly as long as it does.
 */
#pragma once

#include "engine/Notifications.h"
#include "engine/Sprite.h"

/// A sprite drawn in shades of grey.
class GraySprite : public engine::Sprite {
public:
    static GraySprite* create(const std::string& file);
    static GraySprite* createWithSpriteFrameName(const std::string& frameName);

    GraySprite();

private:
    void buildShader();

    engine::NotificationObserver observer_;
};
