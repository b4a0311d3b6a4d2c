/*
 * Runs one battle on the screen from its introduction to the return to the slots. Either
 * playIntroduction() or skipIntroduction() leads to the controls being enabled and the status
 * updates starting. From then on each answer goes through onStatus(), which plays its events on
 * the stage, swaps the columns and polls again. When a status brings a higher endid, playEnding()
 * takes over and polling stops. fightInfo is this scene's copy of the latest status, while the
 * data center's fightInfo outlives the scene and remembers the last known end.
 */
#include "battle/WowFightScene.h"

#include "battle/BattleCountDown.h"
#include "battle/BattleReport.h"
#include "battle/BattleStage.h"
#include "battle/WOWBattlePlayer.h"
#include "battle/WowRequests.h"
#include "battle/WowSlotsScene.h"
#include "core/HotSoundUtil.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "rooms/RoomLayout.h"
#include "rooms/contest/Stagecraft.h"
#include "ui/Layout.h"

#include <ranges>

using namespace engine;
using namespace contest;

namespace {
constexpr int kBannerZ = 2;
// Above the banner, and both are above the scene's other children, which are added without a z.
constexpr int kReportZ = 3;
/// The rest come again with the next poll.
constexpr int kEventsPerStatus = 10;
} // namespace

Scene* WowFightScene::scene(WowFightInfo info, bool fromLoading)
{
    return Scene::create(create(std::move(info), fromLoading));
}

bool WowFightScene::init(WowFightInfo info, bool fromLoading)
{
    fightInfo = std::move(info);
    // Status requests start from this id, so that events from before the scene are not played.
    seenEventId = fightInfo.lastEventId;
    shownJackpot = fightInfo.jackpotchip;
    initRound(WowBattleDataCenter::shardCenter()->fightInfo.fightbetrange);

    for (const char* sheet : {"wow_fight", "wow_icons", "blackhole", "equipment_intro"})
        loadPackSheet(std::string("wow/") + sheet + ".plist");
    loadSheet("ui/images/bottom_bar.plist");
    loadSheet(kSocialSheet);

    addAt(packSprite("wow/fight_bg.png"), windowCenter());
    addMachine();

    using Start = BattleEquipment::Start;
    Node* stageArea = addCentredArea(this);
    stage_ = stageArea->add(BattleStage::create(fightInfo));
    jackpot = stage_->jackpot();
    equipment_ = stageArea->add(BattleEquipment::create(getUserByID(PlayerId::own(), fightInfo.fighters).fightprops,
                                                        fromLoading ? Start::OnPanel : Start::InChests));
    if (fromLoading)
        skipIntroduction();
    else
        playIntroduction();
    return true;
}

void WowFightScene::addMachine()
{
    Node* columns = addCentredArea(this, WheelRow::create());
    // Both sets of columns stand in the same place and only one is visible; `wheels` is the set in
    // play.
    wheels = attackColumns = addWheels(columns, {135, 342}, symbolsNamed("wow_attack_item_%d.png"), 586, 143);
    treatColumns = addWheels(columns, {135, 381}, symbolsNamed("wow_treat_item_%d.png"), 586, 143);
    for (WowWheel* column : treatColumns)
        column->setVisible(false);
    winLines = add(Node::create(windowSize()));

    Node* frame = addCentredArea(this);
    frame->addAt(packSprite("wow/fight_frame.png"), {732, 301});
    countDown_ = frame->add(BattleCountDown::create());
    addControls(frame, {.prefix = "wow_",
                        .spin = {758, 62},
                        .maxBet = {895, 88},
                        .addBet = {550, 60},
                        .reduceBet = {631, 60},
                        .addCoins = {852, 168},
                        .bet = {610, 110},
                        .coins = {720, 166},
                        .win = {770, 110},
                        .textColor = {255, 192, 0}});
    setCommandEnable(false);
}

void WowFightScene::onEnterTransitionDidFinish()
{
    loopMusic("wow/sound/wow_fight_background");
}

// ---- The introduction ----------------------------------------------------------------------------------------------

void WowFightScene::playIntroduction()
{
    // clang-format off
    Action* treasures = equipment_->isEmpty() ? nullptr : sequence(
        delay(2), call(equipment_, &BattleEquipment::showTreasures),
        delay(2), call(equipment_, &BattleEquipment::openTreasures),
        delay(3), call(equipment_, &BattleEquipment::putTreasures),
        delay(3));
    // Each step returns at once, so only these delays keep them apart. The countdown comes after 9
    // seconds, or after 19 when there are treasures to open.
    run(sequence(
        treasures, call(stage_, &BattleStage::rotateAllPlayers),
        delay(2),  call(stage_, &BattleStage::allPlayersDisappear),
        delay(3),  call(stage_, &BattleStage::showBlackHole),
        delay(2),  call(stage_, &BattleStage::showAllRoles),
        delay(1),  call(stage_, &BattleStage::showJackPot),
        delay(1),  call(this, &WowFightScene::showCountDown)));
    // clang-format on
}

void WowFightScene::showCountDown()
{
    countDown_->showCountDown([this] {
        setCommandEnable(true);
        updateStatus(1000);
    });
}

void WowFightScene::skipIntroduction()
{
    setCommandEnable(true);
    countDown_->openAtOnce();
    stage_->showAtOnce();
    onStatusUpdate();
}

// ---- The machine ---------------------------------------------------------------------------------------------------

void WowFightScene::spinAction()
{
    stopShowWinLines();
    ContestRound::spinAction();
}

SocialSlotsRequest* WowFightScene::createSpinRequest(int bet)
{
    return WowFightSpinAPI::create(this, bet);
}

void WowFightScene::onColumnStoped(int index)
{
    ContestRound::onColumnStoped(index);
    // playEnding() has already switched the controls off. A spin may still be turning then, and
    // its stopping columns must not leave them on.
    if (ended)
        setCommandEnable(false);
}

void WowFightScene::dropCoins(std::int64_t bet, std::int64_t win)
{
    ContestRound::dropCoins(bet, win);
    HotSoundUtil::coinFly();
}

Sprite* WowFightScene::createHighlight(const std::string&, Color tint) const
{
    return asLight(packSprite("wow/select_effect.png"), tint);
}

void WowFightScene::changeColumnsType(WowFightColumnType type)
{
    // onStatus() calls this again and again with the same type; without the check each poll would
    // wipe the win lines.
    if (std::exchange(columnType, type) == type)
        return;
    winLines->removeAllChildren();
    for (WowWheel* column : wheels)
        column->setVisible(false);
    wheels = type == WowFightColumnType::Attack ? attackColumns : treatColumns;
    for (WowWheel* column : wheels)
        column->setVisible(true);
}

// ---- The fight -----------------------------------------------------------------------------------------------------

SocialSlotsRequest* WowFightScene::createStatusRequest()
{
    return WowStatusAPI::create(this, seenEventId);
}

void WowFightScene::onStatus(ContestStatusAPI& status)
{
    if (stopped || ended)
        return;
    fightInfo = static_cast<WowStatusAPI&>(status).getFightInfo();
    // The label shows the jackpot of the answer before: if that said 500 and this one says 650, it
    // reads 500 until the next. At the end shownJackpot therefore still has the earlier value, and
    // the report gets that.
    stage_->setJackpot(shownJackpot);
    // Has to come before the events, because playOnTarget() looks at `ended`.
    checkForEnd();
    takeSpin(status);

    // Playing an event moves seenEventId on. Of events 101 to 112 the first ten play, and the next
    // request starts from 110.
    for (const WowAttackEvent& event : fightInfo.events | std::views::take(kEventsPerStatus))
        playEvent(event);
    // Also catches fighters who were down before the scene opened, or whose last hit is not among
    // the events played.
    for (const WowFightUserBlood& blood : fightInfo.bloods) {
        if (WOWBattlePlayer* character = stage_->characterOf(blood.uid); character && blood.hp <= 0)
            character->die();
    }

    if (ended) {
        playEnding();
        return;
    }
    shownJackpot = fightInfo.jackpotchip;
    showCoins();
    if (containUser(PlayerId::own(), fightInfo.bloods))
        changeColumnsType(hasFallen(PlayerId::own()) ? WowFightColumnType::Treat : WowFightColumnType::Attack);
    pollLater();
}

void WowFightScene::checkForEnd()
{
    // A reference into the shared data, so the end is noted there and the same endid does not
    // count twice. With 7 known, a status with 7 goes on and one with 8 ends the battle.
    int& knownEndId = WowBattleDataCenter::shardCenter()->fightInfo.endid;
    if (knownEndId >= fightInfo.endid)
        return;
    knownEndId = fightInfo.endid;
    ended = true;
    for (const WowFightResult& result : fightInfo.results) {
        if (result.userId.isOwn())
            wonChips = result.bnschip;
    }
}

void WowFightScene::playEvent(const WowAttackEvent& event)
{
    if (const WOWBattlePlayer* source = stage_->characterOf(event.fromUserId)) {
        for (const WowAttackUser& target : event.toUsers)
            playOnTarget(target, source->position());
    }
    if (event.fromUserId.isOwn())
        showEquipmentLight(WowEquipmentType::Attack);
    // An event counts as seen even when its source is not on the stage, or later polls would ask
    // for it again. The larger id wins, so 9 after 12 leaves 12.
    seenEventId = std::max(seenEventId, event.id);
}

void WowFightScene::playOnTarget(const WowAttackUser& target, Vec2 from)
{
    WOWBattlePlayer* character = stage_->characterOf(target.userId);
    if (!character)
        return;
    const int percent = WOWBattlePlayer::percentOf(target.hp, getUserByID(target.userId, fightInfo.fighters).hp);
    if (target.hpd > 0) {
        character->addBlood(target.hpd, from, percent);
        return;
    }

    // Taken from the status's bloods, not from this hit, so two hits on a fallen fighter both
    // carry it and the first one starts the death. In the closing status it is false, which keeps
    // the recover tips away; the loop in onStatus() still lets the fallen die.
    const bool killed = hasFallen(target.userId) && !ended;
    const int type = 1 + randomBelow(WOWBattlePlayer::kAttackTypes);
    // A change of -30 becomes a damage of 30, and 0 shows as a miss. Widening first keeps the
    // negation in range even for the lowest int.
    character->beAttack(type, from, -std::int64_t{target.hpd}, killed, percent);
    if (!target.userId.isOwn())
        return;
    if (killed)
        showRecoverTips();
    if (target.hpd < 0)
        beFighted();
    showEquipmentLight(target.hpd < 0 ? WowEquipmentType::Defence : WowEquipmentType::Evasion);
}

bool WowFightScene::hasFallen(const PlayerId& uid) const
{
    return containUser(uid, fightInfo.bloods) && getUserByID(uid, fightInfo.bloods).hp <= 0;
}

void WowFightScene::beFighted()
{
    Sprite* blood = addAt(packSprite("wow/effect/red_dot.png"), windowCenter());
    blood->stretchTo(windowSize());
    blood->setOpacity(0);
    // The wait equals the effect's flight time, so the window reddens as the hit arrives.
    blood->run(sequence(delay(1), fadeTo(0.1f, 127), fadeTo(0.3f, 0), removeSelf()));
}

void WowFightScene::showRecoverTips()
{
    if (std::exchange(recoverTipsShown_, true))
        return;
    const Vec2 away{width() / 2, 2 * height()};
    Sprite* tips = ui::addPicture(this, "recover_tips.png", away);
    // The tips come to rest with their top edge at the window's: 100 high in a window of 640, they
    // stop at y 590.
    tips->run(sequence(moveTo(1, {away.x, height() - tips->height() / 2}), delay(10), moveTo(1, away)));
}

// ---- The end -------------------------------------------------------------------------------------------------------

void WowFightScene::playEnding()
{
    // From here the result shows after 1 second, the cards after 5, the report after 10 and the
    // slots after 15.
    closeSpinMonitor();
    setCommandEnable(false);
    // clang-format off
    run(sequence(delay(1), call(this, &WowFightScene::showFightResult),
                 delay(4), call(stage_, &BattleStage::showRolePlayer),
                 delay(5), call(this, &WowFightScene::showReport),
                 delay(5), call(this, &WowFightScene::back2SlotsScene)));
    // clang-format on
}

void WowFightScene::showFightResult()
{
    const bool won = fightInfo.winteamid == fightInfo.myTeamId;
    add(ColorLayer::create(colors::kClear), kBannerZ)
        ->run(sequence(fadeTo(0.5f, won ? 191 : 127), delay(1), fadeTo(0.5f, 0)));

    const float x = width() / 2;
    addAt(packSprite(won ? "wow/you_win.png" : "wow/you_lose.png"), {x, -height()}, kBannerZ)
        ->run(sequence(moveTo(1, {x, height() / 2 - (won ? 50 : 30)}), delay(1), moveTo(1, {x, 2 * height()})));
}

void WowFightScene::showReport()
{
    addAt(BattleReport::create(fightInfo, shownJackpot), windowCenter(), kReportZ);
}

void WowFightScene::back2SlotsScene()
{
    // Emptied in the shared copy, which the next scenes read; this scene's own fightInfo is a
    // separate object and goes away with it.
    for (WowFightUserInfo& fighter : WowBattleDataCenter::shardCenter()->fightInfo.fighters)
        fighter.fightprops.clear();
    Util::replaceScene(WowSlotsScene::scene(wonChips));
}
