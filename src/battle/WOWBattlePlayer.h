#pragma once

#include "engine/Sprite.h"
#include "rooms/RoomRecords.h"

namespace engine {
class ProgressBar;
}

/// One fighter's character on the battle's stage, which owns it. It shows what the scene tells it: hits and heals
/// flying in, its hit points, its death, and at the end the card of the player behind it.
class WOWBattlePlayer : public engine::Sprite {
public:
    static constexpr int kAttackTypes = 9;

    static WOWBattlePlayer* create(std::string eid, int cid, std::string avatid, std::string nick, const PlayerId& uid)
    {
        return engine::make<WOWBattlePlayer>(std::move(eid), cid, std::move(avatid), std::move(nick), uid);
    }
    WOWBattlePlayer(std::string eid, int cid, std::string avatid, std::string nick, const PlayerId& uid);
    bool init() override;

    /// Cut to a whole number from 0 to 100; 0 when the total is not above 0.
    static int percentOf(int hp, int total);

    void setTotalHp(int points) { totalHp = points; }
    /// At once, unless the total is unknown.
    void setHp(int points);
    /// What has been lost stays dark red for a while.
    void setBlood(int percent);

    /// `type` is the effect, from 1. `from` is on the stage, and `percent` is what is left afterwards.
    void beAttack(int type, engine::Vec2 from, std::int64_t damage, bool dies, int percent);
    void addBlood(int amount, engine::Vec2 from, int percent);
    void die();
    /// Turns into the player's card, after which nothing touches it.
    void showPlayer();

    const std::string eid;
    const int cid;
    const std::string avatid;
    const std::string nick;
    const PlayerId uid;

private:
    void addCard();
    void addHpBar();
    void addArrow();

    /// When the effect has arrived: the bars move, and the number rises that far.
    void showNumber(const std::string& text, const char* font, float rise, int percent, bool withVoice);
    void pulse();
    void playBeAttackSound() const;
    void changeToAngle();

    engine::Sprite* card = nullptr;
    engine::Sprite* role = nullptr;
    engine::Node* hpBar = nullptr;
    engine::ProgressBar* redBar = nullptr;
    engine::ProgressBar* blackBar = nullptr;
    int totalHp = 0;
    bool dead = false;
    bool cardShown = false;
};
