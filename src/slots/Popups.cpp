/*
 * Builds and animates the big-win, level-up and pay-table popups. They share one way in and out:
 * showShrunk puts the popup up at scale 0, springUp grows it, and shrinkAway shrinks it and then
 * dismisses it. As each popup is kept and shown again, its appear method has to undo what the last
 * showing left behind, such as old stars, a disabled button or a turned page.
 */
#include "slots/Popups.h"

#include "core/DataCenter.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "slots/Effects.h"
#include "ui/GameActions.h"

using namespace engine;
using namespace tollvane::slots;

namespace {

constexpr float kSpringTime = 1;
constexpr float kShrinkTime = 0.2f;

enum Tag { kStarsTag = 88, kLevelUpBackgroundTag = 99 };

/// Two wheels of rays that turn against each other behind the popup's picture.
void addStarbursts(Node& popup)
{
    // The opposite signs make the wheels turn against each other, and the depth of -1 keeps them
    // behind the pictures added at 0.
    for (const auto& [picture, degrees] :
         {std::pair{"level_up_starburst_1.png", 30}, {"level_up_starburst_2.png", -30}}) {
        Sprite* rays = popup.addAt(Sprite::create(picture), windowCenter(), -1);
        rays->setScale(2);
        rays->run(keepTurning(degrees));
    }
}

/// Shows a popup at no size at all, for an entrance to grow it from.
void showShrunk(CCLayerDialog& popup)
{
    // Stops the actions after show(), so that neither an entrance begun there nor one left from
    // earlier competes with the caller's. For the same reason callers must run their own entrance
    // after this call, or it would be stopped too.
    popup.show();
    popup.stopAllActions();
    popup.setScale(0);
}

Action* springUp()
{
    return elastic(scaleTo(kSpringTime, 1));
}

// Dismisses only when the 0.2 s of shrinking are over, so the popup is seen to go.
Action* shrinkAway(CCLayerDialog* popup)
{
    return sequence(scaleTo(kShrinkTime, 0), call(popup, &CCLayerDialog::dismiss));
}

} // namespace

// ---- Big win ---------------------------------------------------------------------------------------------------

bool BigWinPopup::init()
{
    CCLayerDialog::init();
    addStarbursts(*this);
    Sprite* background = addAt(Sprite::create("big_win_bg.png"), windowCenter());
    const float middle = background->width() / 2;
    background->addAt(createLoop("big_win_%02d.png", 1, 2), {middle, 102});
    amountLabel_ = background->addAt(BitmapLabel::create("0", "ui/font/show_money.fnt"), {middle, 246});
    amountLabel_->setScale(1.2f);
    return true;
}

void BigWinPopup::appear(std::int64_t amount, std::function<void()> opened, std::function<void()> closed)
{
    // Ends a count that may still run from an earlier win. The new one takes 5 s and starts
    // together with the entrance, so it is done 2.2 s before the popup has gone.
    amountLabel_->stopAllActions();
    amountLabel_->run(CCLBMoneyTo::create(5, amount));
    showShrunk(*this);
    // `opened` comes after 1 s and `closed` after 1 + 6 + 0.2 = 7.2 s, once the popup is
    // dismissed.
    run(sequence(springUp(), call(std::move(opened)), delay(6), shrinkAway(this), call(std::move(closed))));
}

// ---- Level-up --------------------------------------------------------------------------------------------------

bool LevelUpPopup::init(std::function<void()> onOk)
{
    constexpr Color kInk{109, 20, 5};

    CCLayerDialog::init();
    addStarbursts(*this);
    background_ = addAt(Sprite::create("ui/images/level_up.png"), windowCenter(), 0, kLevelUpBackgroundTag);

    okButton_ = Util::cretaeMenuItem("leveup_ok.png", std::move(onOk), "leveup_ok.png", From::Frame);
    okButton_->setPosition(windowCenter().x, 71);
    addMenuItem(okButton_);

    Sprite* rewards = background_->add(Sprite::create("level_up_bonus.png"));
    Util::setPos(rewards, 258, 180);
    bonusLabel_ = rewards->addAt(Label::create("$0", "Arial-BoldMT", 25.55f), {112, 104});
    maxBetLabel_ = rewards->addAt(Label::create("$0", "Arial-BoldMT", 25.55f), {112, 26});

    levelLabel_ = background_->addAt(Label::create("9", "Arial-Black", 72, kInk), {361, 405});
    background_->addAt(Label::create("New slots unlocked!", "Arial-Black", 30.57f, kInk), {361, 390})
        ->setVisible(false);
    unlockBadge_ = background_->addAt(Sprite::create("slot_unlock.png"), {background_->width() / 2, 351});
    return true;
}

void LevelUpPopup::appear()
{
    // Without this, each new level would add another set of stars to the last.
    removeChildByTag(kStarsTag);
    addAt(ParticleSystem::create("ui/particle/level_up.plist", "ui/particle/star.png"), windowCenter(), 0, kStarsTag);
    background_->setZOrder(0); // in front of the new stars
    showRewards();

    // Undoes the disabling in disappear().
    okButton_->setEnabled(true);
    showShrunk(*this);
    run(sequence(delay(0.3f), springUp()));
}

void LevelUpPopup::showRewards()
{
    // Read anew at each showing, so the texts follow the player's current state. The highest bet
    // is taken from the end of the denominations, which therefore have to be in ascending order;
    // an empty list shows $0, as back() must not be called on it.
    const DataCenter& player = dataCenter();
    levelLabel_->setText(Util::int2Str(player.level));
    bonusLabel_->setText("$" + Util::formatCoins(player.leveled_up_bonus));
    maxBetLabel_->setText("$" + Util::formatCoins(player.denominations.empty() ? 0 : player.denominations.back()));
    unlockBadge_->setVisible(player.unlock_slot);
}

void LevelUpPopup::disappear(std::function<void()> closed)
{
    // Keeps a second tap from closing the popup again during the 0.2 s it takes to shrink.
    okButton_->setEnabled(false);
    // The entrance lasts 1.3 s with its delay, and if OK comes sooner it would go on scaling
    // against the shrinking.
    stopAllActions();
    run(sequence(shrinkAway(this), call(std::move(closed))));
}

// ---- Pay table -------------------------------------------------------------------------------------------------

bool PaytablePopup::init(std::vector<std::string> pages)
{
    CCLayerDialog::init();
    pages_ = std::move(pages);

    Sprite* background = addAt(Sprite::create("ui/images/paytable_bg.png"), windowCenter());
    page_ = background->addAt(Sprite::create(), {background->width() / 2, background->height()});
    // Hangs each page from the top edge of the background, whatever its height.
    page_->setAnchor(anchors::kTop);

    // The buttons belong to the dialog and not to the background, so their places on the picture
    // are shifted by its origin.
    const Vec2 origin = background->bounds().origin();
    const auto addButton = [&](const char* frame, int x, auto handler) {
        addMenuItem(Util::createMainBtn(frame, origin.x + x, origin.y + 29, {this, handler}, From::Frame));
    };
    addButton("paytable_home.png", 310, &PaytablePopup::menuPaytableHomeCallback);
    addButton("paytable_left.png", 236, &PaytablePopup::menuPaytableleftCallback);
    addButton("paytable_right.png", 541, &PaytablePopup::menuPaytableRightCallback);
    return true;
}

void PaytablePopup::appear()
{
    showPage(0);
    showShrunk(*this);
    run(springUp());
}

void PaytablePopup::showPage(int index)
{
    // An index outside the list changes nothing, which is how the left button rests on the first
    // page and the right one on the last. With no pages, even appear() leaves the picture alone.
    if (index < 0 || index >= std::ssize(pages_))
        return;
    pageIndex_ = index;
    page_->setPicture(pages_[index]);
}

void PaytablePopup::menuPaytableHomeCallback()
{
    // Home may be tapped while the popup is still springing up.
    stopAllActions();
    run(shrinkAway(this));
}
