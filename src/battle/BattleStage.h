#pragma once

#include "battle/WowBattleDataCenter.h"
#include "engine/Node.h"

#include <map>

class WOWBattlePlayer;

namespace engine {
class Label;
}

/// The left half of the battle, which owns it: the fighters' characters round the jackpot. In the introduction their
/// seat cards whirl into a black hole, out of which the characters come.
class BattleStage : public engine::Node {
public:
    /// At first nothing of it shows.
    static BattleStage* create(const WowFightInfo& battle) { return engine::make<BattleStage>(battle); }
    explicit BattleStage(const WowFightInfo& battle);

    /// Null for somebody who does not fight.
    WOWBattlePlayer* characterOf(const PlayerId& uid) const;
    engine::Node* jackpot() const { return jackpot_; }
    void setJackpot(std::int64_t chips);

    // The introduction, in order
    void rotateAllPlayers();
    void allPlayersDisappear();
    void showBlackHole() { whirlBlackHole(0, 1); }
    void showAllRoles();
    void showJackPot();

    /// In place of the introduction.
    void showAtOnce();
    /// Turns every character into its player's card.
    void showRolePlayer();

    void drawTree(engine::Renderer& renderer, const engine::Transform& world) override;

private:
    struct Fighter {
        engine::Node* seat;
        WOWBattlePlayer* character;
        engine::Vec2 place;
    };

    void dismissBlackHole() { whirlBlackHole(1, 0); }
    void whirlBlackHole(float fromScale, float toScale);

    engine::Node* blackHole_;
    engine::Node* jackpot_;
    engine::Label* jackpotLabel_;
    std::map<PlayerId, Fighter> fighters_; ///< by uid
    std::vector<engine::Node*> characters_;
};
