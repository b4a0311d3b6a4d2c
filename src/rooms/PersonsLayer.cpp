/*
 * Shows the other players as cards at six fixed places and turns news from the room into changes
 * to them. News carries the server's seat number, which each handler passes through `getFixedSID`
 * before using it as a place. The layer itself holds the placeholder pictures, the menu and the
 * speech bubbles; the cards sit in the menu, and `cards_` points to them by screen seat. Apart
 * from `clear`, cards come and go through `putCard`.
 */
#include "rooms/PersonsLayer.h"

#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "rooms/CCBubbleSpeech.h"
#include "rooms/CCNodeUser.h"
#include "rooms/PartwiseDrawing.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

using Tail = CCBubbleSpeech::Tail;

struct SeatPlace {
    Vec2 card;
    Vec2 bubble;
    Tail tail;
};

// clang-format off
constexpr SeatPlace kPlaces[PersonsLayer::kSeatCount] = {
    {{ 63.5, 215.5}, { 57, 192}, Tail::Left},
    {{ 63.5, 344.5}, { 57, 317}, Tail::Left},
    {{ 63.5, 472.5}, { 57, 451}, Tail::Left},
    {{898.5, 472.5}, {847, 451}, Tail::Right},
    {{898.5, 344.5}, {847, 317}, Tail::Right},
    {{898.5, 215.5}, {847, 192}, Tail::Right},
};
// clang-format on

constexpr int kFirstEmptySeatTag = 100;
constexpr int kMenuPriority = -120;
constexpr int kCardZ = 100;
constexpr int kBubbleZ = 1000;

bool isSeat(int displaySeat)
{
    // `getFixedSID` changes nothing but a 6, so a -1 or a 7 from the server gets this far and must
    // be kept from indexing `kPlaces` and `cards_`.
    return displaySeat >= 0 && displaySeat < PersonsLayer::kSeatCount;
}

/// A menu of seat cards, which lie apart and so can be drawn part by part.
class CardMenu : public Menu {
public:
    static CardMenu* create() { return make<CardMenu>(); }

    void drawTree(Renderer& renderer, const Transform& world) override { drawPartwise(renderer, world, children()); }
};

} // namespace

PersonsLayer::PersonsLayer(MPersonsLayerObserver* observer) : observer_(observer)
{
    clear();
}

void PersonsLayer::clear()
{
    // The old menu goes with its cards, so `cards_` is emptied along with it; otherwise `putCard`
    // would try to remove cards that are already gone.
    removeAllChildren();
    cards_ = {};
    for (int seat = 0; seat < kSeatCount; ++seat)
        ui::addPicture(this, "ui/images/img_avatar_ph.png", kPlaces[seat].card)->setTag(kFirstEmptySeatTag + seat);
    menu_ = add(CardMenu::create());
    menu_->setTouchPriority(kMenuPriority);
}

void PersonsLayer::putCard(int displaySeat, CCNodeUser* card)
{
    if (!isSeat(displaySeat))
        return;
    // A second join at a taken seat replaces the card there instead of stacking another on it.
    if (cards_[displaySeat])
        cards_[displaySeat]->removeFromParent();
    cards_[displaySeat] = menu_->addAt(card, kPlaces[displaySeat].card, kCardZ);
    childByTag(kFirstEmptySeatTag + displaySeat)->setVisible(!card);
}

void PersonsLayer::onUserJoin(const SocialUser& user)
{
    // The callback keeps its own copy of the uid, because `user` is only borrowed for this call.
    auto* card = CCNodeUser::create([this, uid = user.uid] { observer_->onUserClick(uid); }, user.uid, user.nick,
                                    std::to_string(user.actchip), user.commonData, user.avatid);
    putCard(getFixedSID(user.sid), card);
    if (!user.giftImage.empty())
        card->updateGift(user.giftImage);
}

void PersonsLayer::onUserLeave(const PlayerId& /*uid*/, int sid)
{
    // The seat alone decides: with an own seat of 2, news for seat 6 empties place 2.
    putCard(getFixedSID(sid), nullptr);
}

void PersonsLayer::onUserInfoUpdate(const SocialUser& user)
{
    // An empty seat and a number out of range both give null here, so either is skipped.
    if (CCNodeUser* card = getUser(getFixedSID(user.sid))) {
        card->updateChips(std::to_string(user.actchip), 0);
        card->updateCommonDataLabel(user.commonData);
    }
}

void PersonsLayer::onUserSpeak(const Message& message)
{
    if (const int seat = getFixedSID(message.sid); isSeat(seat))
        CCBubbleSpeech::sayOnce(this, message.txt, kPlaces[seat].tail, kPlaces[seat].bubble, kBubbleZ);
}

void PersonsLayer::onUserEmoji(const MessageEmoji& emoji)
{
    if (CCNodeUser* card = getUser(getFixedSID(emoji.sid)))
        card->showEmoji(emoji.eid);
}
