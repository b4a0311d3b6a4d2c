/*
 * Declares the slot room in which the player waits for a race, and its paytable. The scene
 * supplies what `ContestSlotsScene` leaves to each room, such as the reels, the paytable and the
 * status request. Bets and end ids live in the shared `HorseDataCenter`, while the scene itself
 * holds just the announced race and the banner.
 */
#pragma once

#include "horse/HorseDataCenter.h"
#include "rooms/contest/ContestPaytable.h"
#include "rooms/contest/ContestSlotsScene.h"

class HorseStatusAPI;

namespace engine {
class Label;
}

class HorsePaytableLayer : public ContestPaytable {
public:
    static HorsePaytableLayer* create() { return engine::make<HorsePaytableLayer>(); }
    HorsePaytableLayer() : ContestPaytable("horse_racing/", 7) {}
};

/// The horse room between races. When the server opens a race in which the player rides, it says who has started it and
/// hands over to `HorseRaceScene`.
class HorseSlotsScene : public ContestSlotsScene {
public:
    static engine::Scene* scene(std::int64_t win);
    explicit HorseSlotsScene(std::int64_t win) { winShown = win; }

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onTapLobby() override;

private:
    // Looked up on each call instead of being stored, as `onTapLobby` releases the data center.
    ContestState& state() const override { return *HorseDataCenter::shardCenter(); }
    ContestSlots* createSlots() const override;
    RoomPaytable* createPaytable() const override { return HorsePaytableLayer::create(); }
    SocialSlotsRequest* createStatusRequest() override;
    void sendReconnectCMD() override;
    void offerCoins() override { menuPanelLayer->menuBuy(); }
    void onStatus(ContestStatusAPI& status) override;
    void enterRound() override { go2Racing(); }

    void addStartBanner();
    void watchForRace(HorseStatusAPI& status);
    void announceRace();
    void showStarter(const RacingUserInfo& starter);
    void go2Racing();

    // Filled by `watchForRace` and kept until `go2Racing`, because the banner plays in between.
    HorseRacingInfo race_; ///< announced
    engine::Node* banner_ = nullptr;
    engine::Node* hint_ = nullptr;
    engine::Label* starterName_ = nullptr;
};
