/*
 * Runs the battle room's slot screen: each status may land a spin, and one that reports a running
 * battle with the player among the fighters starts the change to the fight scene. That change goes
 * from the banner through a wait to enterRound, with battlePending set so that it is announced
 * once; a reconnect takes the announcement back. Chests are drawn from the player's entry in the
 * shared battle data, and a special spin adds one on the spot. The tournament views hang on the
 * Scene around this layer and can be placed only once that exists.
 */
#include "battle/WowSlotsScene.h"

#include "battle/WOWSlots.h"
#include "battle/WowFightScene.h"
#include "battle/WowRequests.h"
#include "battle/WowTournamentViews.h"
#include "core/DataCenter.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "rooms/RoomLayout.h"
#include "rooms/contest/Stagecraft.h"

using namespace engine;
using namespace contest;

namespace {

constexpr int kChestsZ = 5;
// Orders the views among the scene's children, whereas the chests' z counts within this layer.
constexpr int kTournamentZ = 10;

constexpr int kFirstChestTag = 100;
constexpr int kBannerTag = 200;
constexpr int kLeaderboardTag = 39392;
constexpr int kTickerTag = 39393;
constexpr int kLastResultTag = 39394;

constexpr const char* kTournamentKind = "wow";
constexpr float kShelvedChestScale = 0.12f;

/// The fourth and later chests share the third place.
Vec2 shelfPlace(int chest)
{
    // Chest 0 lies at x 306, chest 1 at 476, and chest 2 and those after it at 646.
    return {306 + 170 * std::min(chest, 2), 150};
}

} // namespace

void WOWMsgLayer::show()
{
    // The picture starts with its centre at y 700, above the clip window, which ends at 179 + 350
    // = 529, and slides down into it.
    addAt(packSprite("wow/down_dlg_bg.png"), {488, 700})->run(moveTo(0.5f, {488, 360}));
}

Scene* WowSlotsScene::scene(std::int64_t win)
{
    auto* room = make<WowSlotsScene>(win);
    // The scene has to be stored before the views are placed, because they are added to it and not
    // to the room.
    room->scene_ = centredScene(room);
    room->replaceTournamentViews();
    return room->scene_;
}

bool WowSlotsScene::init()
{
    ContestSlotsScene::init();
    buildRoom("wow/bg.png", "wow/front_mb.png", {495.5, 381});
    showWin();
    chests_ = add(Node::create(), kChestsZ);
    showOwnChests();
    return true;
}

void WowSlotsScene::onEnterTransitionDidFinish()
{
    // A battle reported during the transition is passed over; a later status that still reports it
    // gets it announced.
    entered = true;
    loopMusic("wow/sound/wow_background");
}

ContestSlots* WowSlotsScene::createSlots() const
{
    return WOWSlots::create();
}

void WowSlotsScene::onSpinOver()
{
    ContestSlotsScene::onSpinOver();
    // Comes after the base class, so that the panel ends up disabled whatever the base class does
    // with it.
    if (battlePending)
        menuPanelLayer->setMenuItemsEnable(false);
    if (slots->result().special)
        collectChest();
}

void WowSlotsScene::onTapLobby()
{
    ContestSlotsScene::onTapLobby();
    // state() reads from the same data center, so it is released only when the base class has
    // finished.
    WowBattleDataCenter::release();
}

// ---- The server ----------------------------------------------------------------------------------------------------

SocialSlotsRequest* WowSlotsScene::createStatusRequest()
{
    return WowStatusAPI::create(this, WowStatusAPI::kNoEvents);
}

void WowSlotsScene::sendReconnectCMD()
{
    sendRequest(WowQuickJoinAPI::create(this, true, 0));
}

void WowSlotsScene::onStatus(ContestStatusAPI& answer)
{
    auto& status = static_cast<WowStatusAPI&>(answer);
    const bool hasSpin = status.hasNewSlotsData();
    // Polling goes on while the banner waits, and later statuses still report the battle. Without
    // battlePending each of them would announce it again and start another wait.
    if (status.isFighting() && entered && !battlePending) {
        // When the same status brings a spin, the room waits 6 seconds instead of 3, which gives
        // the reels that land below more time before the scene is replaced.
        if (WowFightInfo battle = status.getFightInfo(); containUser(PlayerId::own(), battle.fighters))
            announceBattle(std::move(battle), hasSpin ? 6 : 3);
    }
    if (const WowSpinData spin = status.getSpinData(); hasSpin && spin.isSlotSpin())
        landReels(spin);
    pollLater();
}

void WowSlotsScene::announceBattle(WowFightInfo battle, float secondsAhead)
{
    battlePending = true;
    announceRound();
    removeChildByTag(kBannerTag);
    add(WOWMsgLayer::create(), kBannerZ, kBannerTag)->show();
    // The end id is read before the next line moves the battle away. It goes to the shared data,
    // while the battle itself stays with the scene until enterRound passes it on.
    WowBattleDataCenter::shardCenter()->fightInfo.endid = battle.endid;
    fightInfo = std::move(battle);
    after(secondsAhead, &WowSlotsScene::giveWayToRound);
}

void WowSlotsScene::enterRound()
{
    // The player comes from the slot room here and has not missed the introduction, hence false.
    Util::replaceScene(WowFightScene::scene(fightInfo, false));
}

void WowSlotsScene::onReconnected()
{
    // The announcement is taken back as a whole, with its flag, its round, the running actions and
    // the banner. Afterwards a status may announce the same battle afresh.
    battlePending = false;
    forgetRound();
    stopAllActions();
    removeChildByTag(kBannerTag);
    // The join may have offered another bet range, in which the old index could name a different
    // bet or none.
    state().betIndex = 0;
    ContestSlotsScene::onReconnected();
    // The join has renewed the player's fightprops. Drawing the shelf again also removes a chest
    // that was still flying to its place.
    showOwnChests();
    replaceTournamentViews();
}

// ---- Treasure chests -----------------------------------------------------------------------------------------------

void WowSlotsScene::showOwnChests()
{
    chests_->removeAllChildren();
    // Each entry of fightprops stands for one closed chest; the value of the entry plays no part.
    const WowUser own = getUserByID(PlayerId::own(), state().room.users);
    for (int chest = 0; chest < std::ssize(own.fightprops); ++chest)
        addChest(shelfPlace(chest), kShelvedChestScale);
}

Node* WowSlotsScene::addChest(Vec2 position, float scale)
{
    // Counted before the chest is added, so the first one gets tag 100 and the second 101.
    const int tag = kFirstChestTag + chests_->childCount();
    Sprite* chest = chests_->addAt(packSprite("wow/wow_treasure_close.png"), position, 0, tag);
    chest->setScale(scale);
    return chest;
}

void WowSlotsScene::collectChest()
{
    // Must be worked out before addChest raises the child count: with one chest on the shelf, the
    // new one goes to place 1, at x 476.
    const Vec2 place = shelfPlace(chests_->childCount());
    // The cast holds because createSlots makes a WOWSlots. The chest grows from 0.25 to 0.8 on its
    // way to the middle of the room, rests there for two seconds and shrinks onto the shelf.
    addChest(static_cast<WOWSlots*>(slots)->getChestPoint(), 0.25f)
        ->run(sequence(spawn(moveTo(0.5f, kRoomArea.center()), scaleTo(0.5f, 0.8f)), delay(2),
                       spawn(moveTo(0.5f, place), scaleTo(0.5f, kShelvedChestScale))));
}

// ---- The tournament ------------------------------------------------------------------------------------------------

void WowSlotsScene::replaceTournamentViews()
{
    // With no open tournament, views that are already there stay untouched.
    if (!Util::isSocialTournament() || !dataCenter().isSocialOpen(kTournamentKind))
        return;
    // Removing by tag first lets this run again after a reconnect without stacking a second set of
    // views.
    const auto replace = [this](int tag, Node* view) {
        scene_->removeChildByTag(tag);
        scene_->add(view, kTournamentZ, tag);
    };
    replace(kLeaderboardTag, WowTopRankView::create(kTournamentKind));
    replace(kTickerTag, WowNotificationView::create(kTournamentKind));
    replace(kLastResultTag, WowLastTournamentView::create(kTournamentKind));
}

void WowSlotsScene::onUserClick(const PlayerId& uid)
{
    WowTopRankView::hideTopRank();
    ContestSlotsScene::onUserClick(uid);
}

void WowSlotsScene::onTapPaytable()
{
    WowTopRankView::hideTopRank();
    ContestSlotsScene::onTapPaytable();
}

void WowSlotsScene::onTapIncBet()
{
    WowTopRankView::hideTopRank();
    ContestSlotsScene::onTapIncBet();
}

void WowSlotsScene::onTapDecBet()
{
    WowTopRankView::hideTopRank();
    ContestSlotsScene::onTapDecBet();
}

void WowSlotsScene::onTapBuyChips()
{
    WowTopRankView::hideTopRank();
    ContestSlotsScene::onTapBuyChips();
}

void WowSlotsScene::onTapSpin()
{
    WowTopRankView::hideTopRank();
    ContestSlotsScene::onTapSpin();
}

void WowSlotsScene::showBuyCoinsDlg()
{
    WowTopRankView::hideTopRank();
    ContestSlotsScene::showBuyCoinsDlg();
}

void WowSlotsScene::showErrorDlg(const std::string& text, std::function<void()> rejoin)
{
    // Here the dialog comes first and the leaderboard closes after it, the reverse of the tap
    // handlers.
    ContestSlotsScene::showErrorDlg(text, std::move(rejoin));
    WowTopRankView::hideTopRank();
}
