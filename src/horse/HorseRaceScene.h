#pragma once

#include "horse/HorseDataCenter.h"
#include "rooms/contest/ContestRound.h"

class HorseRacingView;
class HorseRider;

/// A race. The machine and the standings lie inside the oval, and the server turns everybody's spins into distances
/// that the horses run. After the result it returns to the slot room.
class HorseRaceScene : public ContestRound {
public:
    static engine::Scene* scene(const HorseRacingInfo& info) { return engine::Scene::create(create(info)); }
    static HorseRaceScene* create(const HorseRacingInfo& info) { return engine::make<HorseRaceScene>(info); }

    using Layer::init;
    virtual bool init(const HorseRacingInfo& info);
    void onEnterTransitionDidFinish() override;

private:
    struct Racer {
        HorseRacingView* horse;
        HorseRider* rider;
    };

    ContestState& state() const override { return *HorseDataCenter::shardCenter(); }
    SocialSlotsRequest* createStatusRequest() override;
    SocialSlotsRequest* createSpinRequest(int bet) override;
    void onStatus(ContestStatusAPI& status) override;
    void back2SlotsScene() override;
    engine::Sprite* createHighlight(const std::string& symbol, engine::Color tint) const override;

    void addMachine();
    /// The horses go on `area`, the standings on `riders`.
    void addRacers(engine::Node* area, engine::Node* riders, const HorseRacingInfo& info);
    /// Null for somebody who does not ride.
    const Racer* racerOf(const PlayerId& uid) const;
    template <class Entry>
    void showStandings(const std::vector<Entry>& standings);
    void finish(std::vector<RacingUserInfo> results);
    void showResult();

    int lastEventId_ = 0;
    std::map<PlayerId, Racer> racers_; ///< by uid
    std::vector<RacingUserInfo> results_;
    engine::Node* ownMarker_ = nullptr;
    engine::Label* jackpotLabel_ = nullptr;
};
