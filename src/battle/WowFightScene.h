#pragma once

#include "battle/BattleEquipment.h"
#include "battle/WowBattleDataCenter.h"
#include "rooms/contest/ContestRound.h"

class BattleCountDown;
class BattleStage;

enum class WowFightColumnType { Attack = 0, Treat = 1 };

/// A battle. The player spins attack items while the own character lives and treats once it has fallen; the server
/// turns everybody's spins into events, which play on the stage. After the report it returns to the slot room.
class WowFightScene : public ContestRound {
public:
    /// A player who comes from the loading scene has missed the introduction.
    static engine::Scene* scene(WowFightInfo info, bool fromLoading);
    static WowFightScene* create(WowFightInfo info, bool fromLoading)
    {
        return engine::make<WowFightScene>(std::move(info), fromLoading);
    }

    using Layer::init;
    virtual bool init(WowFightInfo info, bool fromLoading);
    void onEnterTransitionDidFinish() override;
    void spinAction() override;

private:
    ContestState& state() const override { return *WowBattleDataCenter::shardCenter(); }
    SocialSlotsRequest* createStatusRequest() override;
    SocialSlotsRequest* createSpinRequest(int bet) override;
    void onStatus(ContestStatusAPI& status) override;
    void back2SlotsScene() override;
    engine::Sprite* createHighlight(const std::string& symbol, engine::Color tint) const override;
    void onColumnStoped(int index) override;
    void dropCoins(std::int64_t bet, std::int64_t win) override;

    void addMachine();
    void playIntroduction();
    void skipIntroduction();
    void showCountDown();

    void checkForEnd();
    void playEvent(const WowAttackEvent& event);
    void playOnTarget(const WowAttackUser& target, engine::Vec2 from);
    bool hasFallen(const PlayerId& uid) const;
    void changeColumnsType(WowFightColumnType type);
    void showEquipmentLight(WowEquipmentType type) { equipment_->showLight(type); }
    void beFighted();
    void showRecoverTips();

    void playEnding();
    void showFightResult();
    void showReport();

    WowFightInfo fightInfo; ///< as the last status told it
    int seenEventId = 0;
    std::int64_t shownJackpot = 0;
    std::int64_t wonChips = 0;

    Wheels attackColumns{};
    Wheels treatColumns{};
    WowFightColumnType columnType = WowFightColumnType::Attack;
    BattleCountDown* countDown_ = nullptr;
    BattleStage* stage_ = nullptr;
    BattleEquipment* equipment_ = nullptr;
    bool recoverTipsShown_ = false;
};
