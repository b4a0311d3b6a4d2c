/*
 * Gives the contest scenes short forms for pack files, random colours, light effects and centred
 * areas; the file helpers pass each name through ResManager::getResPath before they load or play
 * it.
 */
#include "rooms/contest/Stagecraft.h"

#include "core/Random.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "resources/ResManager.h"
#include "rooms/RoomLayout.h"
#include "ui/Layout.h"

using namespace engine;

namespace contest {

Sprite* packSprite(const std::string& file)
{
    return Sprite::fromFile(ResManager::getResPath(file));
}

void loadPackSheet(const std::string& listFile)
{
    loadSheet(ResManager::getResPath(listFile));
}

void playSound(const std::string& name)
{
    Util::playEffect(ResManager::getResPath(name));
}

void loopMusic(const std::string& name)
{
    Util::playBackMusic(ResManager::getResPath(name), true);
}

// `count` must be above 0, for it is the divisor.
int randomBelow(int count)
{
    return static_cast<int>(randomness::cosmetic() % count);
}

Color randomTint()
{
    // Each channel runs from 0 to 254, since randomBelow leaves out its bound.
    return {randomBelow(255), randomBelow(255), randomBelow(255)};
}

Sprite* asLight(Sprite* sprite, Color tint)
{
    sprite->setColor(tint);
    sprite->setBlend(Blend::Additive);
    return sprite;
}

Action* glimmer(int times)
{
    // Half a second each way, so glimmer(3) lasts 3 seconds.
    return repeat(sequence(fadeIn(0.5f), fadeOut(0.5f)), times);
}

Node* addCentredArea(Node* parent, int z)
{
    return addCentredArea(parent, Node::create(), z);
}

Node* addCentredArea(Node* parent, Node* area, int z)
{
    area->setSize(kRoomArea);
    return ui::add(parent, area, ui::anchored(anchors::kCenter, windowCenter()), z);
}

std::string dollars(std::int64_t chips)
{
    return "$" + Util::formatChips(chips);
}

} // namespace contest
