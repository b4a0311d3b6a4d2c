#pragma once

#include "rooms/SocialSlotsUIFrame.h"
#include "rooms/contest/ContestSlots.h"

class ContestStatusAPI;
class RoomPaytable;

/// The everyday screen of a contest room: the room's frame round five reels. It takes the bets and the spins and keeps
/// the status poll going; a game adds its pictures, and watches the statuses for the opening of a round.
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
    /// A status has failed in a way that may pass.
    virtual void onStatusLost() = 0;
    /// Gives the room fresh reels and lets it play again.
    virtual void onReconnected();

    /// All that both rooms show, and the first poll. The files are in the downloaded packs.
    void buildRoom(const std::string& background, const std::string& reelFrame, engine::Vec2 framePosition);
    void chooseBet(int index);
    void pollLater() { getStatus(static_cast<float>(state().room.statffreq)); }
    /// Lands the reels on a slot spin, once they have turned for long enough.
    void landReels(const ContestSpin& spin);
    /// Shows `winShown`, with a shower of coins unless it is nothing.
    void showWin();

    void dealAPIFinished(SocialSlotsRequest* request) override;
    void dealAPIFailed(SocialSlotsRequest* request) override;

    ContestSlots* slots = nullptr;
    std::int64_t winShown = 0;

private:
    void replaceSlots();
    void showOwnStanding();
    std::int64_t totalBet() const { return std::int64_t{state().bet()} * kRoomLineCount; }

    bool reelsTurning_ = false;
};
