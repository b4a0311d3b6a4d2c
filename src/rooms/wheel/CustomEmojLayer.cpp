/*
 * Lays the emoji picker out for a slide in from the right and times the life of a layer that plays
 * a single emoji.
 */
#include "rooms/wheel/CustomEmojLayer.h"

#include "engine/Sprite.h"
#include "rooms/Emoji.h"
#include "rooms/RoomLayout.h"
#include "rooms/wheel/WheelAssets.h"

using namespace engine;

EmojLayer::Arrangement CustomEmojLayer::arrange() const
{
    constexpr float kSlide = 350;
    // All x positions start 350 units beyond the right edge, the same distance that the slide then
    // takes back.
    const float edge = kRoomArea.width + sideMargin() + kSlide;
    Arrangement arrangement{.tray = Sprite::fromFile(wheel_assets::uiFile("img_emoji_bg.png")), .slide = {-kSlide, 0}};
    arrangement.tray->setPosition(edge - 86, 284);
    arrangement.tray->setRotation(90);
    for (const float x : {edge - 42, edge - 129}) {
        for (const int y : {404, 324, 244, 164})
            arrangement.buttons.emplace_back(x, y);
    }
    return arrangement;
}

Sprite* CustomEmojLayer::play(int emojiId)
{
    // The sprite goes to the caller, so this layer is left as a mere timer for the emoji's
    // duration.
    after(emoji::durationOf(emojiId), &Node::removeFromParent);
    return emoji::play(emojiId);
}
