#pragma once

#include "battle/WowBattleDataCenter.h"
#include "engine/ClippingNode.h"
#include "rooms/contest/ContestPaytable.h"
#include "rooms/contest/ContestSlotsScene.h"

class WOWPaytableLayer : public ContestPaytable {
public:
    static WOWPaytableLayer* create() { return engine::make<WOWPaytableLayer>(); }
    WOWPaytableLayer() : ContestPaytable("wow/", 11) {}
};

/// The banner that comes down over the reels when a battle opens.
class WOWMsgLayer : public engine::ClippingNode {
public:
    static WOWMsgLayer* create() { return engine::make<WOWMsgLayer>(); }
    WOWMsgLayer() : ClippingNode({159, 179, 644, 350}) {}

    void show();
};

/// The battle room between battles. Beside the reels it keeps the player's treasure chests and hosts the tournament's
/// views, and it hands over to `WowFightScene` when the server opens a battle in which the player fights.
class WowSlotsScene : public ContestSlotsScene {
public:
    /// `win` is what the player brings from a battle.
    static engine::Scene* scene(std::int64_t win);
    explicit WowSlotsScene(std::int64_t win) { winShown = win; }

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onSpinOver() override;
    void onTapLobby() override;

    // Each of these closes the leaderboard first.
    void onUserClick(const PlayerId& uid) override;
    void onTapPaytable() override;
    void onTapIncBet() override;
    void onTapDecBet() override;
    void onTapBuyChips() override;
    void onTapSpin() override;

private:
    ContestState& state() const override { return *WowBattleDataCenter::shardCenter(); }
    ContestSlots* createSlots() const override;
    RoomPaytable* createPaytable() const override { return WOWPaytableLayer::create(); }
    SocialSlotsRequest* createStatusRequest() override;
    void sendReconnectCMD() override;
    void showErrorDlg(const std::string& text, std::function<void()> rejoin) override;
    void showBuyCoinsDlg() override;
    void offerCoins() override { showBuyCoinsDlg(); }
    void onStatus(ContestStatusAPI& status) override;
    void onReconnected() override;
    void enterRound() override;

    void announceBattle(WowFightInfo battle, float secondsAhead);
    void showOwnChests();
    engine::Node* addChest(engine::Vec2 position, float scale);
    void collectChest();
    void replaceTournamentViews();

    engine::Scene* scene_ = nullptr;
    engine::Node* chests_ = nullptr;
    WowFightInfo fightInfo; ///< of the battle announced
    bool entered = false;
    /// The battle is announced: no spin starts, and a spin that lands under the banner leaves the whole panel off.
    bool battlePending = false;
};
