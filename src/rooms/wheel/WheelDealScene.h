#pragma once

#include "rooms/SocialSlotsUIFrame.h"
#include "rooms/onlineslots/HotSlotMachine.h"
#include "rooms/wheel/WheelDealDataCenter.h"

class QuickJoinAPI;
class StatusAPI;

/// The wheel-deal room: thirty lines on which the players collect wheels. It polls the room, stops the reels when the
/// own result arrives, and follows the server through its phases: plain slots, a wheel unlocked, and the draw, for
/// which those who take part leave for `RollScene` and come back with their win.
class WheelDealScene : public SocialSlotsUIFrame, public tollvane::onlineslots::SlotMachineObserver {
public:
    /// `wheelWin` is what the player brings back from the jackpot wheel.
    static engine::Scene* scene(std::int64_t wheelWin);
    explicit WheelDealScene(std::int64_t wheelWin) : wheelWin(wheelWin) {}

    bool init() override;
    void onEnterTransitionDidFinish() override;

    void onTapPaytable() override;
    void onTapIncBet() override { changeBet(+1); }
    void onTapDecBet() override { changeBet(-1); }
    void onTapLobby() override;
    void onTapSpin() override;

    void onSpinOver() override;
    void onReelSpinOver(int reel) override;
    void onGetBonus(int symbol, engine::Vec2 position) override;

    tollvane::onlineslots::HotSlotMachine* slotMachine = nullptr;
    engine::BitmapLabel* bankLabel = nullptr;
    engine::BitmapLabel* wheelCountLabel = nullptr;

private:
    void sendReconnectCMD() override;
    SocialSlotsRequest* createStatusRequest() override;
    int pollInterval() const override { return wheelState().room.statffreq; }
    void dealAPIFinished(SocialSlotsRequest* request) override;
    void onSpinLost() override;

    void replaceMachine();
    void resumePlay(const wheelunlock_data& unlock);
    void updateTI();
    void showCollection(const gamestat_user& standing);
    void showWin(std::int64_t win);
    void changeBet(int steps);

    void takeNews(StatusAPI& status);
    void takeReconnect(const QuickJoinAPI& join);
    void initUsers(const std::vector<WheelDealUser>& users);
    /// Whether the own player is still there.
    bool updateUsers(const std::vector<WheelDealUser>& users);

    void _delay2StopSpin();
    void _delayToDropWinchip() { showWin(wheelWin); }
    void _entryPhase2();
    void _playEntryPhaseEffect2();
    void _entryPhase3();
    void _go2RollScene();
    void _sendSystemNotify(const std::string& text);

    int phase1SpinEffect = 0;
    int phase2SpinEffect = 0;
    std::vector<SocialUser> knownUsers; ///< as last seated
    const std::int64_t wheelWin;
    spin_data spinData;
    wheel_data wheelData;
    wheelunlock_data unlockInfo;
    bool inPhase3 = false;       ///< the player is in a draw, and the room is about to give way to the wheel
    bool resultAwaited_ = false; ///< a spin has been sent, and no status has brought its result yet
    bool reelsTurning_ = false;
    bool wheelDue_ = false; ///< the wheel's time has come, but the reels of a spin in flight have not landed yet
};
