/*
 * Lays out the control bar and links its buttons to the delegate. init creates the labels, the
 * level bar and the play buttons that the other methods write to, so it has to run before them. A
 * tap goes from the button to its menu method and through tell to the delegate; amounts come in
 * through the update methods, which format them for display.
 */
#include "rooms/MenuPanelLayer.h"

#include "core/Util.h"
#include "engine/BitmapLabel.h"
#include "engine/Menu.h"
#include "rooms/CCBubbleSpeech.h"
#include "rooms/Emoji.h"
#include "rooms/RoomLayout.h"
#include "rooms/SocialSlotsDataCenter.h"
#include "ui/AvatarView.h"
#include "ui/Layout.h"

using namespace engine;

namespace {
constexpr const char* kFigureFont = "ui/font/hot_font.fnt";
constexpr Vec2 kAvatarPlace{79.5, 54.5};
constexpr float kAvatarSide = 105;
constexpr int kMenuPriority = -120;
constexpr int kBubbleZ = 1;
constexpr int kEmojiZ = 10;
} // namespace

bool MenuPanelLayer::init()
{
    loadSheet(kSocialSheet);
    ui::addPicture(this, "ui/images/bottom_panel_multi.png", {480, 58});
    addButtons();

    chipsLabel = ui::addBitmapLabel(this, "0", kFigureFont, {264.46, 76});
    totalBetLabel = ui::addBitmapLabel(this, "0", kFigureFont, {531.46, 76});
    winLabel = ui::addBitmapLabel(this, "0.0", kFigureFont, {708.46, 76});
    levelBar_ = ui::addPicture(this, "ui/images/img_prg.png", ui::anchored(anchors::kLeft, {193, 28}));
    // Empty until the first progress arrives; the left anchor makes it grow to the right.
    levelBar_->setScaleX(0);
    levelLabel_ = ui::addBitmapLabel(this, "", "ui/font/control_bar_level.fnt", {161, 25});
    // One bubble serves all the lines: it waits here at scale zero until speak shows it.
    bubble_ = addAt(CCBubbleSpeech::create(CCBubbleSpeech::Tail::Left), kAvatarPlace, kBubbleZ);
    return true;
}

void MenuPanelLayer::addButtons()
{
    using Handler = void (MenuPanelLayer::*)();
    Menu* menu = ui::addMenu(this);
    menu->setTouchPriority(kMenuPriority);

    const auto addButton = [&](const std::string& picture, From from, ui::Spot spot, Handler handler) {
        ui::add(menu, Util::cretaeMenuItem(picture, {this, handler}, "", from), spot);
    };
    const auto addPlayButton = [&](const std::string& name, ui::Spot spot, Handler handler) {
        // The name gives both pictures: spin_btn leads to spin_btn.png and spin_btn_disable.png.
        auto* button = Util::cretaeMenuItem(name + ".png", {this, handler}, name + "_disable.png", From::Frame);
        // Being in playButtons_ is what makes a button follow setMenuItemsEnable.
        return playButtons_.emplace_back(ui::add(menu, button, spot));
    };

    // Moves the corner buttons outwards: a margin of 20 puts the chat button's left edge at x -20
    // and the lobby button's right edge at 970.
    const float margin = sideMargin();
    spinButton_ = addPlayButton("spin_btn", {875, 55}, &MenuPanelLayer::menuSpin);
    addPlayButton("to_lobby_btn", ui::anchored(anchors::kRight, {950 + margin, 607.5}), &MenuPanelLayer::menuLobby);
    addPlayButton("add_bet_btn_multi", {440, 28.5}, &MenuPanelLayer::menuIncBet);
    addPlayButton("reduce_bet_btn_multi", {536, 28.5}, &MenuPanelLayer::menuDecBet);
    addPlayButton("pay_table_btn_multi", {690.5, 28.5}, &MenuPanelLayer::menuPaytable);
    addButton("add_coins_btn.png", From::Frame, {356, 79.5}, &MenuPanelLayer::menuBuy);
    addButton("ui/images/chat_btn.png", From::File, ui::anchored(anchors::kTopLeft, {-margin, 640}),
              &MenuPanelLayer::menuChat);
    addButton("ui/images/emoji.png", From::File, ui::anchored(anchors::kTopLeft, {80 - margin, 640}),
              &MenuPanelLayer::menuEmoji);
}

void MenuPanelLayer::onEnter()
{
    // The layer may enter more than once, and the avatar must not be added again.
    if (!avatar_)
        avatar_ = addAt(AvatarView::create(roomState().myUser.avatid, kAvatarSide, kAvatarSide), kAvatarPlace);
}

void MenuPanelLayer::tell(void (MenuPanelLayerDelegate::*tap)())
{
    if (delegate_)
        (delegate_->*tap)();
}

void MenuPanelLayer::setMenuItemsEnable(bool enabled)
{
    // This includes the spin button, so a differing state for it has to be set afterwards with
    // setSpinEnabled.
    for (MenuItem* button : playButtons_)
        button->setEnabled(enabled);
}

void MenuPanelLayer::setSpinEnabled(bool enabled)
{
    spinButton_->setEnabled(enabled);
}

void MenuPanelLayer::updateChips(const std::string& amount)
{
    chipsLabel->setText(Util::formatChips(amount));
}

void MenuPanelLayer::updateTotalBet(const std::string& amount)
{
    totalBetLabel->setText(Util::formatChips(amount));
}

void MenuPanelLayer::updateWin(const std::string& amount)
{
    winLabel->setText(Util::formatChips(amount));
}

void MenuPanelLayer::updateLevel(const std::string& text)
{
    levelLabel_->setText(text);
}

void MenuPanelLayer::updateLevelProgress(float fraction)
{
    // A fraction above 1 would stretch the bar past its full length.
    levelBar_->setScaleX(std::min(fraction, 1.0f));
}

void MenuPanelLayer::speak(const std::string& text)
{
    if (!bubble_)
        return;
    bubble_->stopAllActions(); // or an earlier line's end would cut this one short
    // The stopped action may have left the bubble partly grown, and comeAndGo starts from the
    // present scale.
    bubble_->setScale(0);
    bubble_->speak(text);
    bubble_->run(CCBubbleSpeech::comeAndGo());
}

void MenuPanelLayer::showEmoji(int id)
{
    addAt(emoji::play(id), {80, 56}, kEmojiZ);
}
