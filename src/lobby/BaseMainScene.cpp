// The lobby's layout, and how it keeps up with the player record. Its buttons are in LobbyButtons.cpp, and the timed
// bonus is in LobbyBonus.cpp.

#include "lobby/BaseMainScene.h"

#include "core/CasinoApi.h"
#include "core/DataCenter.h"
#include "core/Util.h"
#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressBar.h"
#include "lobby/Badge.h"
#include "ui/CCLayerDialog.h"
#include "ui/Layout.h"

using namespace engine;
using ui::corner;

namespace {

// Both bars are laid out in a frame of this size at the centre of the window, so their positions
// don't depend on the window's own size.
constexpr Size kFrameSize{960, 640};

// Shows the level on a star at the left end of the bar. 250 of 1000 points fill it to 25 percent,
// and a maximum of 0 leaves it empty instead of dividing by it. No pointer to the bar or the label
// is kept, so they show the record as it was when the lobby was built.
void addExperienceBar(Node* card, const DataCenter& player)
{
    auto* track = ui::addPicture(card, "xp_progress_bg.png", corner(109, 10));
    auto* bar = ui::addProgressBar(track, "xp_progress.png", corner(2, 4));
    bar->setPercent(player.level_max_xp > 0 ? 100.0f * player.experience / player.level_max_xp : 0);

    auto* star = ui::addPicture(track, "xp_star.png", corner(0, -5));
    star->setX(0);
    ui::addBitmapLabel(star, Util::int2Str(player.level), "ui/font/control_bar_level.fnt", star->middle() - Vec2(0, 2));
}

} // namespace

// The order matters. The avatar must exist before `buildPlayerCard`, which positions it, and the
// labels and badges before `observeNotifications`, since the handlers write to them without a null
// check. `pageArea` is added after the bars and therefore lies over them.
bool BaseMainScene::init()
{
    // The scene takes payment reports from here on; `onExit` ends that with
    // `stopObservingPayments`.
    PlatformAPI::m_pObserver = this;
    buildBackground();

    // The picture lies under its button, whose ring frames it.
    avatarSprite = add(Sprite::create("head_default.png"));
    buildPlayerCard(ui::addMenu(this));

    auto* frame = ui::add(this, Node::create(kFrameSize), ui::anchored(anchors::kCenter, windowCenter()));
    barMenu = ui::addMenu(frame);
    buildTitleBar(frame);
    buildBottomBar(frame);
    pageArea = add(Node::create());

    // Nothing in `init` takes the spinner down again: it stays until `hideLoading` is called.
    showLoading();
    observeNotifications();
    CasinoApi::showAvatar(dataCenter().avatar, avatarSprite, true);
    askForBonusTime();
    return true;
}

void BaseMainScene::buildBackground()
{
    // The sheets come first, because the bars and the player card name their pictures by frame
    // alone.
    loadSheet("ui/images/common.plist");
    loadSheet("ui/images/bottom_bar.plist");
    loadSheet("ui/images/main_sceen.plist");
    ui::addBackdrop(this, "ui/images/main_bg.png");
    addAt(ParticleSystem::create("ui/particle/lobby.plist", "ui/particle/particleTexture.png"), {width() / 2, 72});
}

void BaseMainScene::buildPlayerCard(Menu* menu)
{
    const DataCenter& player = dataCenter();
    auto* card =
        ui::addButton(menu, "avatar_bg.png", corner(Util::_cx(7), 2), {this, &BaseMainScene::showPersonalCallback});
    // The avatar is a child of the scene and not of the card, so its place on the card is
    // converted to world coordinates.
    avatarSprite->setPosition(card->toWorld({44, card->height() / 2}));
    nameLabel = ui::addLabel(card, "", {.size = 24, .font = "ArialRoundedMTBold"}, {171, 57});
    onNameUpdate();
    addExperienceBar(card, player);

    // Decided once, while the card is built: a later change of the flag neither adds nor removes
    // the button.
    if (player.show_fayber)
        ui::addButton(menu, "free_coins.png", {Util::_cx(157), 547}, {this, &BaseMainScene::showFreeCoinsCallback});
}

void BaseMainScene::buildTitleBar(Node* frame)
{
    auto* coins = ui::addButton(barMenu, "credits_bg.png", corner(16, 580), {this, &BaseMainScene::buyCoinCallback});
    coinsLabel = ui::addLabel(coins, "", {28}, {146, 28});
    auto* gems = ui::addButton(barMenu, "gems_bg.png", corner(612, 580), {this, &BaseMainScene::buyGemCallback});
    gemsLabel = ui::addLabel(gems, "", {28}, {92, 27});
    // Fills the gems label as well as the coins label, so it has to wait until both exist.
    onCreditsChange();

    ui::addPicture(frame, "main_logo.png", ui::anchored(anchors::kTop, {frame->width() / 2, frame->height()}));
    ui::addButton(barMenu, "trophy.png", corner(720, 584), {this, &BaseMainScene::buyCoinCallback})->setVisible(false);
    auto* mail = ui::addButton(barMenu, "message.png", corner(825, 584), {this, &BaseMainScene::showMessageCallback});
    messageBadge = mail->addAt(Badge::create(), {48, 40});
    ui::addButton(barMenu, "ui/images/big_bonus_btn.png", corner(700, 506),
                  {this, &BaseMainScene::showBigBonusCallback});
    option = ui::addButton(barMenu, "option.png", corner(894, 584), {this, &BaseMainScene::showSettings});
}

void BaseMainScene::buildBottomBar(Node* frame)
{
    auto* friends =
        ui::addButton(barMenu, "main_friends_btn.png", corner(280, 2), {this, &BaseMainScene::showFriendsCallback});
    friendBadge = friends->addAt(Badge::create(), {177, 69});

    auto* rewards =
        ui::addButton(barMenu, "main_reward_btn.png", corner(473, 2), {this, &BaseMainScene::showRewardCenterCallback});
    ticketsLabel = ui::addLabel(rewards, "", {22}, {154, 21});
    onTicketsChange();

    bonusButton = ui::addButton(barMenu, "main_bonus_btn.png", corner(690, 2), {this, &BaseMainScene::specialCallback});
    bonusTimeLabel = ui::addBitmapLabel(bonusButton, "00:00:00", "ui/font/bonus_font.fnt", {162, 30});
    collectButton =
        ui::addButton(barMenu, "collect_bonus.png", corner(690, 2), {this, &BaseMainScene::collectBonusCallback});
    // The collect button shares its corner with the bonus button, so it starts hidden and leaves
    // the countdown to be seen.
    collectButton->setVisible(false);
    collectLabel = ui::addLabel(collectButton, "$0", {30, {204, 255, 0}, ui::kPlainFont}, {162, 32});
    bonusLevelSprite = ui::addPicture(frame, "bonus_0.png", corner(693, 4));
}

void BaseMainScene::onExit()
{
    ZLAlertLayer::onExit();
    stopObservingPayments();
}

void BaseMainScene::titleBarExit()
{
    Util::gameExit();
}

void BaseMainScene::showLoading()
{
    // A second call while the spinner is up adds no other, so one `hideLoading` is enough however
    // often this was called.
    if (!loadingDialog)
        loadingDialog = CCLayerDialog::addLoadingOverlay(this);
}

void BaseMainScene::hideLoading()
{
    // The member is cleared before the dialog goes. A repeated call then does nothing, and the
    // next `showLoading` can put up a new spinner.
    if (loadingDialog)
        std::exchange(loadingDialog, nullptr)->dismissAndRemove();
}

// ---- Pages ---------------------------------------------------------------------------------------------------------

void BaseMainScene::createScene()
{
    pageArea->removeAllChildren();
    // This plain pointer leads into the children just removed. It must be null until a derived
    // lobby builds new pages, because `onPageChange` and the arrows test it before use.
    scrollLayer = nullptr;
    m_left_arrow = m_right_arrow = nullptr;
    m_coming_soon = nullptr;
}

void BaseMainScene::onPageChange(int page)
{
    // Pages count from 1. On page 3 of 3 the left arrow is available, the right one is disabled
    // and the marker shows. A single page counts as the first and not as the last: the right arrow
    // stays enabled, but a tap on it does nothing, since `arrowRightCallback` asks for a next
    // page.
    const bool first = page == 1;
    const bool last = !first && scrollLayer && page == scrollLayer->getTotalScreens();
    if (m_left_arrow)
        ui::setAvailable(m_left_arrow, !first);
    if (m_right_arrow)
        m_right_arrow->setEnabled(!last);
    if (m_coming_soon)
        m_coming_soon->setVisible(last);

    // Saved at each change, so the record holds the page that was shown last.
    dataCenter().cureentPage = page;
    dataCenter().saveData();
}

void BaseMainScene::arrowLeftCallback(Object*)
{
    if (scrollLayer && scrollLayer->hasPreviousPage())
        scrollLayer->moveToPreviousPage();
}

void BaseMainScene::arrowRightCallback(Object*)
{
    if (scrollLayer && scrollLayer->hasNextPage())
        scrollLayer->moveToNextPage();
}

// ---- Keeping up with the player record -----------------------------------------------------------------------------

void BaseMainScene::observeNotifications()
{
    observer_.observe("AVATAR_UPDATE", this, &BaseMainScene::onAvartaUpdate);
    observer_.observe("update_name", this, &BaseMainScene::onNameUpdate);
    observer_.observe("tickets_change", this, &BaseMainScene::onTicketsChange);
    observer_.observe("credits_change", this, &BaseMainScene::onCreditsChange);
    observer_.observe("PAYMENT", this, &BaseMainScene::onPayment);
    observer_.observe("FRIEND_REQUEST_UPDATE", this, &BaseMainScene::onFriendRequestUpdate);
    observer_.observe("GET_USER_EMAIL_FINISH", this, &BaseMainScene::onGetUserEmails);
}

void BaseMainScene::setMessageCount(int count)
{
    messageBadge->setCount(count);
}

void BaseMainScene::setFriendRequestCount(int count)
{
    friendBadge->setCount(count);
}

void BaseMainScene::onFriendRequestUpdate()
{
    // The notification brings no count with it; the record must have the new one before it is
    // sent.
    setFriendRequestCount(dataCenter().friend_request_count);
}

void BaseMainScene::onAvartaUpdate()
{
    CasinoApi::showAvatar(dataCenter().avatar, avatarSprite, false);
}

void BaseMainScene::onNameUpdate()
{
    // The text is set first, because the fit depends on the width of the new name. The other
    // labels that are fitted keep the same order.
    nameLabel->setText(dataCenter().name);
    ui::fitWidth(nameLabel, 164);
}

void BaseMainScene::onTicketsChange()
{
    ticketsLabel->setText(Util::formatNumber(dataCenter().tickets));
}

// Serves both currencies: a change of gems reaches its label through this handler too.
void BaseMainScene::onCreditsChange()
{
    coinsLabel->setText(Util::formatCoins(dataCenter().getCoin()));
    ui::fitWidth(coinsLabel, 190);
    showGems();
}

void BaseMainScene::showGems()
{
    gemsLabel->setText(Util::formatNumber(dataCenter().getGem()));
    ui::fitWidth(gemsLabel, 84);
}

void BaseMainScene::onPayment(Object* gains)
{
    // The labels show the record, whatever the gains: a total may have changed though its gain is none.
    onCreditsChange();
    onTicketsChange();
    // The cast gives null when the notification comes without purchase data. The labels are then
    // up to date, but nothing flies.
    const auto* purchase = dynamic_cast<ZLPayData*>(gains);
    if (!purchase)
        return;
    // A purchase may bring both coins and gems, and then both animations run. The call is virtual,
    // so a derived lobby's own version is used for the coins.
    if (purchase->coinGain > 0)
        onGooglePayFinish();
    if (purchase->gemGain > 0) {
        // The gems start 20 above the countdown label and fly to the balance they add to.
        Util::showCoinsAnim(this, 20, bonusTimeLabel->worldPosition() + Vec2(0, 20), gemsLabel->worldPosition(),
                            "ui/particle/pay_gem.png");
    }
}

// Can also be called without `onPayment`, so it brings the labels up to date itself before the
// burst.
void BaseMainScene::onGooglePayFinish()
{
    onCreditsChange();
    onTicketsChange();
    burstCoins();
}

void BaseMainScene::burstCoins()
{
    // Fifteen coins rise from the middle of the window, 24 above the height of the countdown
    // label, to the coin balance.
    Util::showCoinsAnim(this, 15, {width() / 2, bonusTimeLabel->height() + 24}, coinsLabel->worldPosition());
}
