/*
 * Stages the countdown before a battle: a clock crashes onto the cover, counts from 3 to 1 and
 * disappears while the cover slides up. One action sequence on the clock drives all of it by
 * calling the private steps in turn. The cover alone lies in a clipping window, so that it
 * vanishes at the window's edge; crack and clock lie above it and are simply hidden. openAtOnce
 * skips the show and puts the cover straight at its raised place.
 */
#include "battle/BattleCountDown.h"

#include "engine/Actions.h"
#include "engine/ClippingNode.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "rooms/contest/Stagecraft.h"
#include "ui/Layout.h"

using namespace engine;

namespace {
constexpr Vec2 kCoverDown{732, 380};
constexpr Vec2 kCoverUp{732, 1000};
} // namespace

BattleCountDown::BattleCountDown()
{
    Node* window = add(ClippingNode::create({532, 202, 400, 352}));
    cover_ = window->addAt(contest::packSprite("wow/wow_wood_pan.png"), kCoverDown);
    crack_ = ui::addPicture(this, "count_down_bg.png", kCoverDown, 1);
    crack_->setVisible(false);
    pan_ = ui::addPicture(this, "count_down_pan.png", {732, 375}, 2);
    pan_->setVisible(false);

    const Vec2 hub = pan_->middle() + Vec2(0, 5);
    // The two circles share a centre and turn against each other, at 200 degrees a second each.
    ui::addPicture(pan_, "count_down_circle_big.png", hub)->run(forever(rotateBy(0.1f, 20)));
    ui::addPicture(pan_, "count_down_circle_small.png", hub)->run(forever(rotateBy(0.1f, -20)));
    number_ = pan_->addAt(Sprite::create(), hub);
}

void BattleCountDown::showCountDown(std::function<void()> onOpen)
{
    // Waits first and then sets the number, so the 3 appears one second after the crash.
    const auto aSecondLater = [this](int number) {
        return sequence(delay(1), call(this, &BattleCountDown::countDown, number));
    };
    pan_->setVisible(true);
    pan_->setScale(3);
    // The fall takes 0.2 seconds, the numbers follow at 1.2, 2.2 and 3.2, and the cover is
    // released at 4.2. onOpen comes right after that, while the cover still needs a second to
    // rise.
    pan_->run(sequence(scaleTo(0.2f, 1), call(this, &BattleCountDown::showCountDownCrash), aSecondLater(3),
                       aSecondLater(2), aSecondLater(1), delay(1), call(this, &BattleCountDown::hideCountDown),
                       call(std::move(onOpen))));
}

void BattleCountDown::showCountDownCrash()
{
    crack_->setVisible(true);
    ActionList shake;
    // These are absolute angles, reached in 0.1 seconds each. The last is 0, so the cover ends
    // straight.
    for (const float degrees : {4, -3, 2, -1, 0})
        shake.push_back(rotateTo(0.1f, degrees));
    cover_->run(sequence(shake));
}

void BattleCountDown::countDown(int number)
{
    number_->setPicture(format("count_down_%d.png", number));
}

void BattleCountDown::hideCountDown()
{
    pan_->setVisible(false);
    crack_->setVisible(false);
    cover_->run(moveTo(1, kCoverUp));
}

void BattleCountDown::openAtOnce()
{
    cover_->setPosition(kCoverUp);
}
