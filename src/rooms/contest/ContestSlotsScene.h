#pragma once

#include "rooms/SocialSlotsUIFrame.h"
#include "rooms/contest/ContestSlots.h"

class ContestStatusAPI;
class RoomPaytable;

/// The everyday screen of a contest room: the room's frame round five reels. It takes the bets and the spins and keeps
/// the status poll going; a game adds its pictures, and watches the statuses for the opening of a round. Once a round
/// is announced no spin starts, but the polls go on, so that a spin already sent still lands before the round.
class ContestSlotsScene : public SocialSlotsUIFrame, public ContestSlotsObserver {
public:
    void onExit() override;

    void onTapPaytable() override;
    void onTapIncBet() override { chooseBet(state().betIndex + 1); }
    void onTapDecBet() override { chooseBet(state().betIndex - 1); }
    void onTapSpin() override;
    void onSpinOver() override;

protected:
    static constexpr int kBannerZ = 2;

    virtual ContestState& state() const = 0;
    virtual ContestSlots* createSlots() const = 0;
    virtual RoomPaytable* createPaytable() const = 0;
    /// What follows the sound of a spin that the player cannot pay.
    virtual void offerCoins() = 0;

    /// After the frame has taken the talk and the seats. It is for the game to poll again.
    virtual void onStatus(ContestStatusAPI& status) = 0;
    /// Gives the room fresh reels and lets it play again.
    virtual void onReconnected();
    /// Replaces the room with the announced round.
    virtual void enterRound() = 0;

    /// All that both rooms show, and the first poll. The files are in the downloaded packs.
    void buildRoom(const std::string& background, const std::string& reelFrame, engine::Vec2 framePosition);
    void chooseBet(int index);
    int pollInterval() const override { return state().room.statffreq; }
    /// Lands the reels on a slot spin, once they have turned for long enough.
    void landReels(const ContestSpin& spin);
    /// Shows `winShown`, with a shower of coins unless it is nothing.
    void showWin();

    /// The game has put up the round's banner: the spin button goes off for good.
    void announceRound();
    /// The banner has had its time. The round comes at once, or when the reels of a spin in flight have landed.
    void giveWayToRound();
    /// A rejoin has called the round off.
    void forgetRound() { roundAnnounced = roundDue_ = false; }

    void dealAPIFinished(SocialSlotsRequest* request) override;
    /// The round no longer waits for reels that no result will land.
    void onSpinLost() override;

    ContestSlots* slots = nullptr;
    std::int64_t winShown = 0;
    bool roundAnnounced = false;

private:
    void replaceSlots();
    /// Every button of the panel, but the spin button only while no round is announced.
    void enablePlay();
    void enterRoundIfDue();
    std::int64_t totalBet() const { return std::int64_t{state().bet()} * kRoomLineCount; }

    bool reelsTurning_ = false;
    bool roundDue_ = false;
};
