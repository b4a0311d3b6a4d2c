#pragma once

#include "net/SocialSlotsNetworkFrame.h"
#include "rooms/ChatLayer.h"
#include "rooms/wheel/CustomEmojLayer.h"
#include "rooms/wheel/WheelDealDataCenter.h"

#include <array>

class CCNodeUser;

namespace engine {
class BitmapLabel;
class ParticleSystem;
} // namespace engine

/// The show of one draw of the jackpot wheel, which the server has already decided. It finds the winner, lights the
/// places that are paid, spins the wheel, counts out the wins and returns to the room. Meanwhile it polls the room, so
/// that the players can talk. However malformed the draw, the show runs to its end.
class RollScene : public engine::Layer,
                  public ChatLayerDelegate,
                  public CustomEmojLayerDelegate,
                  public SocialSlotsNetworkFrame {
public:
    static engine::Scene* scene(const wheel_data& draw);
    explicit RollScene(wheel_data draw) : wheelData(std::move(draw)) {}

    bool init() override;
    void onExit() override;

    void onChatButtonTap(const std::string& text) override;
    void onTapEmojType(int emojiId) override;

    engine::Sprite* outerWheel = nullptr;
    engine::Sprite* innerWheel = nullptr;
    std::vector<CCNodeUser*> seats;

private:
    static constexpr int kPlaceCount = 7;

    // Setting the stage
    void addWheel();
    void placeUsers();
    void addPS();
    void addButtons();
    void orderUsers();
    CCNodeUser* seatOf(const PlayerId& uid) const;

    // The show, in its order
    void findWinner();
    void _doExplodingPS(engine::Vec2 position);
    void findPayouters();
    void flashBlock(int place, float delay);
    void _animatePayouter(int index);
    void _doRotate();
    void _cicleAnimateUsers();
    void _animateUser();
    engine::Action* gatherMultiplier(const std::string& text);
    void handMultipliersToWinner();
    void go2SlotsScene();
    static void _playEffectNormalFinding();
    static void _playEffectHighlighFinding();
    static void _playRollSound();

    // Talk
    void getStatus(float milliseconds);
    void _getStatus();
    void dealAPIFinished(SocialSlotsRequest* request) override;
    void dealAPIFailed(SocialSlotsRequest* request) override;
    void menuChat();
    void menuEmoji();
    void _onUserChat(const Message& line);
    void _onUserEmoji(const MessageEmoji& emoji);
    void _refreshChatView();

    const wheel_data wheelData;
    std::vector<WheelDealUser> orderedUsers; ///< the winner last
    PlayerId winnerUid;                      ///< nobody until the draw names a winner
    int m_wheelCenterCount = 0;              ///< those who are paid beside the winner
    int animIndex = 0;                       ///< the next of `orderedUsers` to be counted out
    float startAngle = 0;

    engine::ParticleSystem* rocket_ = nullptr;
    engine::ParticleSystem* explosion_ = nullptr;
    std::array<engine::Sprite*, kPlaceCount> blocks{}; ///< the lights of the places
    std::array<engine::ParticleSystem*, kPlaceCount> bustEffects{};
    std::vector<engine::BitmapLabel*> collectedLabels; ///< the multipliers that have gathered on the wheel
};
