/*
 * Shows one fighter as a role picture with a hit point bar, and keeps a card folded to no width. A
 * hit or heal launches its spell at once and puts the number, the bars, the pulse and the death
 * behind a delay of kFlightTime, so that they happen as the effect arrives. Damage, death and the
 * remaining percentage are decided by the caller. showPlayer() ends all this by swapping the role
 * for the card.
 */
#include "battle/WOWBattlePlayer.h"

#include "battle/Spells.h"
#include "engine/Actions.h"
#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "resources/ResManager.h"
#include "rooms/RoomRecords.h"
#include "rooms/contest/Stagecraft.h"
#include "ui/AvatarView.h"
#include "ui/Layout.h"

using namespace engine;
using namespace contest;
using spells::kFlightTime;

WOWBattlePlayer::WOWBattlePlayer(std::string eid, int cid, std::string avatid, std::string nick, const PlayerId& uid)
    : eid(std::move(eid)), cid(cid), avatid(std::move(avatid)), nick(std::move(nick)), uid(uid)
{}

bool WOWBattlePlayer::init()
{
    loadPackSheet("wow/roles.plist");
    loadPackSheet("wow/wow_fight.plist");
    // The card comes first because its size becomes the character's, from which the bar's place is
    // worked out.
    addCard();
    role = addAt(fromFrame("wow_role_" + std::to_string(cid) + ".png"), middle());
    addHpBar();
    if (uid.isOwn())
        addArrow();
    return true;
}

void WOWBattlePlayer::addCard()
{
    card = add(fromFrame("wow_role_back.png"));
    setSize(card->size());
    card->setPosition(middle());
    card->setScaleX(0);
    card->addAt(AvatarView::create(avatid, 60, 60), middle() + Vec2(0, 10));
    Label* name = ui::addLabel(card, nick, {20, {255, 192, 0}, "Arial-BlodMT"}, middle() + Vec2(0, -35));
    ui::fitWidth(name, width() - 16);
}

void WOWBattlePlayer::addHpBar()
{
    // A child of the role, so it pulses and folds away with it.
    hpBar = role->addAt(Sprite::create(), {width() / 2 - 8, 20});
    ui::addPicture(hpBar, "wow_blood_bg.png", {0, 0}, 2);
    ui::addPicture(hpBar, "wow_blood_red_dark.png", {20, 0});
    blackBar = hpBar->addAt(ProgressBar::create("wow_blood_black.png", ProgressBar::From::Right), {20, 2});
    blackBar->setScaleY(-1);
    redBar = hpBar->addAt(ProgressBar::create("wow_blood_red.png"), {20, 0});
    redBar->setPercent(100);
}

void WOWBattlePlayer::addArrow()
{
    const Vec2 foot{width() / 2, 0};
    addAt(packSprite("wow/self_arrow.png"), foot)
        ->run(forever(sequence(moveTo(0.5f, foot), moveTo(0.5f, foot + Vec2(0, 30)))));
}

// ---- Hit points ----------------------------------------------------------------------------------------------------

int WOWBattlePlayer::percentOf(int hp, int total)
{
    // Widened before multiplying, as hp * 100 would overflow an int above about 21 million. 50 of
    // 150 gives 33, and 1 of 300 gives 0 although a point is left.
    return total > 0 ? static_cast<int>(std::int64_t{std::clamp(hp, 0, total)} * 100 / total) : 0;
}

void WOWBattlePlayer::setHp(int points)
{
    if (totalHp < 1)
        return;
    redBar->setPercent(static_cast<float>(percentOf(points, totalHp)));
    blackBar->setPercent(100 - redBar->percent());
}

void WOWBattlePlayer::setBlood(int percent)
{
    redBar->setPercent(static_cast<float>(percent));
    // From 100 to 70 percent the red bar drops at once, while the black one grows from the right
    // from 0 to 30 over 3 seconds and the dark red picture shows in the gap. A new change replaces
    // a growth still under way.
    blackBar->stopAllActions();
    blackBar->run(progressTo(3, 100 - redBar->percent()));
}

// ---- Hits and heals ------------------------------------------------------------------------------------------------

void WOWBattlePlayer::beAttack(int type, Vec2 from, std::int64_t damage, bool dies, int percent)
{
    if (cardShown)
        return;
    // The effect is added to the stage itself, since `from` and position() are both in its
    // coordinates.
    spells::attack(parent(), type, from, position());
    showNumber(damage > 0 ? "-" + std::to_string(damage) : "MISS", "wow/effect/blood_font.fnt", 40, percent, true);
    if (damage > 0)
        pulse();
    if (dies)
        die();
}

void WOWBattlePlayer::addBlood(int amount, Vec2 from, int percent)
{
    if (cardShown)
        return;
    spells::heal(parent(), from, position());
    showNumber(amount > 0 ? "+" + std::to_string(amount) : "0", "wow/effect/blood_font_add.fnt", 85, percent, false);
    if (amount > 0)
        pulse();
}

void WOWBattlePlayer::showNumber(const std::string& text, const char* font, float rise, int percent, bool withVoice)
{
    BitmapLabel* number = ui::addBitmapLabel(this, text, ResManager::getResPath(font), {width() / 2, 0});
    number->setScale(0.8f);
    number->setOpacity(0);
    number->run(sequence(delay(kFlightTime), withVoice ? call(this, &WOWBattlePlayer::playBeAttackSound) : nullptr,
                         call(this, &WOWBattlePlayer::setBlood, percent), spawn(fadeIn(0.4f), moveBy(0.4f, {0, rise})),
                         delay(1), removeSelf()));
}

void WOWBattlePlayer::pulse()
{
    role->run(sequence(delay(kFlightTime), scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1)));
}

void WOWBattlePlayer::playBeAttackSound() const
{
    const bool isWoman = cid == 2 || cid == 11;
    playSound("wow/sound/effect/g" + std::to_string(isWoman ? 6 + randomBelow(3) : 1 + randomBelow(5)));
}

// ---- The end -------------------------------------------------------------------------------------------------------

void WOWBattlePlayer::die()
{
    // The scene calls this on each status in which the fighter is down; only the first call may
    // start the fade.
    if (!std::exchange(dead, true))
        role->run(sequence(delay(kFlightTime), fadeOut(0.5f), call(this, &WOWBattlePlayer::changeToAngle)));
}

void WOWBattlePlayer::changeToAngle()
{
    hpBar->setVisible(false);
    role->setPicture("wow_angle_girl.png");
    role->run(fadeIn(0.5f));
}

void WOWBattlePlayer::showPlayer()
{
    cardShown = true;
    stopAllActions();
    // Only the width shrinks. The card, waiting at width 0, opens once the role is gone, which
    // looks like one card being turned over.
    role->run(scaleTo(0.5f, 0, 1));
    card->run(sequence(delay(0.5f), scaleTo(0.5f, 1)));
}
