/*
 * Runs the slot machine of the horse room and watches the polled statuses for a race in which the
 * player rides. `onStatus` lands the reels and, until a race is announced, passes the status on to
 * `watchForRace`. A race that is found is kept in `race_` and announced by a banner, whose last
 * action gives way to the round. `go2Racing` then opens the race scene with the race that was
 * kept.
 */
#include "horse/HorseSlotsScene.h"

#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "horse/HorseRaceScene.h"
#include "horse/HorseRequests.h"
#include "horse/HorseSlots.h"
#include "rooms/RoomLayout.h"
#include "rooms/contest/Stagecraft.h"
#include "ui/AvatarView.h"
#include "ui/Layout.h"

using namespace engine;
using namespace contest;

namespace {
constexpr int kStarterAvatarTag = 100;
}

Scene* HorseSlotsScene::scene(std::int64_t win)
{
    return centredScene(make<HorseSlotsScene>(win));
}

bool HorseSlotsScene::init()
{
    ContestSlotsScene::init();
    state().betIndex = 0;
    buildRoom("horse_racing/bg.png", "horse_racing/horse_frame.png", {480, 340});
    addStartBanner();
    return true;
}

void HorseSlotsScene::addStartBanner()
{
    // The window spans 140 to 820 across and 140 to 548 up. The banner waits with its centre to
    // the left of it, at -319, and the hint above it, at 774, until `announceRace` moves them in.
    Node* window = add(ClippingNode::create({140, 140, 680, 408}), kBannerZ);
    banner_ = window->addAt(packSprite("horse_racing/start_racing_bg.png"), {-319, 350});
    hint_ = window->addAt(packSprite("horse_racing/start_racing_hint.png"), {481, 774});
    starterName_ = ui::addLabel(hint_, "", {.size = 24, .font = ui::kPlainFont}, {230, 198});
}

void HorseSlotsScene::onEnterTransitionDidFinish()
{
    loopMusic("horse_racing/sound/horse_slots_background");
}

ContestSlots* HorseSlotsScene::createSlots() const
{
    return HorseSlots::create();
}

void HorseSlotsScene::onTapLobby()
{
    ContestSlotsScene::onTapLobby();
    // `state()` goes through the data center, so it is released only after the base class has
    // dealt with the tap.
    HorseDataCenter::release();
}

SocialSlotsRequest* HorseSlotsScene::createStatusRequest()
{
    return HorseStatusAPI::create(this, HorseStatusAPI::kNoEvents);
}

void HorseSlotsScene::sendReconnectCMD()
{
    sendRequest(HorseQuickJoinAPI::create(this, true, 0));
}

void HorseSlotsScene::onStatus(ContestStatusAPI& answer)
{
    auto& status = static_cast<HorseStatusAPI&>(answer);
    if (status.hasNewSlotsData()) {
        const HorseSpinData spin = status.getSpinData();
        if (spin.isSlotSpin())
            landReels(spin);
        else if (spin.isRoundSpin())
            closeSpinMonitor();
    }

    // Under the banner the polls are for the reels alone: the race and its end are for the race to take.
    if (!roundAnnounced)
        watchForRace(status);
    pollLater();
}

void HorseSlotsScene::watchForRace(HorseStatusAPI& status)
{
    if (!status.isRacing()) {
        HorseDataCenter::shardCenter()->lastEndId = status.getEndId();
        return;
    }
    HorseRacingInfo race = status.getRacingInfo();
    // A race without the player is passed over, and `lastEndId` stays as it was.
    if (!containUser(PlayerId::own(), race.racers))
        return;
    // Must come before the announcement, which looks for the starter in `race_`.
    race_ = std::move(race);
    HorseDataCenter::shardCenter()->lastEndId = status.getEndId();
    announceRace();
}

void HorseSlotsScene::announceRace()
{
    announceRound();
    // If no racer is marked as the starter, the banner comes without a name and an avatar.
    if (const auto starter = std::ranges::find(race_.racers, true, &RacingUserInfo::istrigger);
        starter != race_.racers.end())
        showStarter(*starter);
    playSound("horse_racing/sound/enter_horse_racing");
    banner_->run(bounceOut(moveTo(1, {481, 350})));
    // The hint waits 1 second for the banner, drops in for 0.5 and stays for 2, so the round takes
    // over 3.5 seconds after the announcement.
    hint_->run(sequence(delay(1), moveTo(0.5f, {481, 374}), delay(2), call(this, &HorseSlotsScene::giveWayToRound)));
}

void HorseSlotsScene::showStarter(const RacingUserInfo& starter)
{
    starterName_->setText(starter.nick);
    ui::fitWidth(starterName_, 200);
    // Takes away the avatar of an earlier starter, which would otherwise remain under the new one.
    hint_->removeChildByTag(kStarterAvatarTag);
    hint_->addAt(AvatarView::create(starter.avatid, 40, 40), {100, 198}, 0, kStarterAvatarTag);
}

void HorseSlotsScene::go2Racing()
{
    Util::replaceScene(HorseRaceScene::scene(race_));
}
