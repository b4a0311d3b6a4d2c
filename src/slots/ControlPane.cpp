/*
 * Builds the bottom panel with its buttons and counters, and shows the values that it is given.
 * The buttons call straight into the game, which in turn sets the mode, enables groups of buttons
 * and passes in the amounts. init creates every control before setMode first shows or hides them,
 * and the other methods rely on those controls.
 */
#include "slots/ControlPane.h"

#include "core/HotSoundUtil.h"
#include "core/Random.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/ProgressBar.h"
#include "slots/ZLSlotGame.h"

using namespace engine;

namespace {

constexpr float kControlsWidth = 960;
constexpr const char* kCounterFont = "ui/font/hot_font.fnt";

/// Amounts too long for their box are squeezed into it.
constexpr float kCoinBoxWidth = 178;
constexpr float kBetBoxWidth = 150;
constexpr float kWinBoxWidth = 170;

void showAmount(BitmapLabel& label, std::int64_t amount, float room)
{
    label.setText(Util::formatCoins(amount));
    // A text 356 wide in the coin box is drawn at 178 / 356 = 0.5. The scale is set back to 1 for
    // a text that fits, or an earlier squeeze would remain.
    label.setScale(label.width() > room ? room / label.width() : 1);
}

/// A window may be wider than the panel, so the panel's bare left edge is stretched out behind it.
void extendAcrossWindow(Sprite& panel)
{
    constexpr float kEdge = 8;
    Sprite* extension = panel.addAt(Sprite::create(panel.texture()), panel.middle(), -1);
    // Takes a strip 8 wide and stretches it to the width of the window: at 960 the factor is 120.
    // It lies at -1, behind the panel.
    extension->setTextureRegion({kEdge, 0, kEdge, panel.height()});
    extension->setScaleX(windowSize().width / kEdge);
}

/// Four hops of dwindling height and length, to one side of `start`.
Action* bounceFrom(Vec2 start)
{
    const long reach = randomness::cosmetic() % 200 - 100;
    const long height = randomness::cosmetic() % 120 + 10;
    // Between 0.4 and 0.599 seconds for the first hop; the later ones take a half, a half and a
    // third of that.
    const float time = (randomness::cosmetic() % 200 + 400) / 1000.0f;

    Vec2 landing = start;
    // Each call moves `landing` on and jumps to it. A reach of 80 gives steps of 160, 80, 40 and
    // 20, and a height of 100 gives hops of 200, 100, 50 and 25.
    const auto hop = [&](int shrink, float seconds) {
        landing.x += 2 * (reach / shrink);
        return jumpTo(seconds, landing, 2 * height / shrink);
    };
    // The hops must be made in this order, because they share `landing`. A braced list is
    // evaluated from left to right, which the arguments of an ordinary call need not be.
    return sequence(ActionList{hop(1, time), hop(2, time / 2), hop(4, time / 2), hop(8, time / 3)});
}

} // namespace

bool ControlPane::init(ZLSlotGame& game)
{
    Sprite::init("ui/images/bottom_panel.png");
    setPosition(windowCenter().x, height() / 2);
    extendAcrossWindow(*this);

    // Buttons and counters are placed within a strip of fixed width in the middle of the panel, so
    // their coordinates hold whatever the panel's width.
    Node* container = addAt(Node::create({kControlsWidth, height()}), {(width() - kControlsWidth) / 2, 0});
    addButtons(game, *container);
    addCounters(*container);
    addLobbyButton(game);
    // Has to follow the calls above, because it touches controls that they create.
    setMode(Mode::kManual);
    return true;
}

void ControlPane::addButtons(ZLSlotGame& game, Node& container)
{
    Menu* menu = container.add(Menu::create());
    const auto button = [&](const std::string& name, const char* disabledEnding, int x, int y, auto handler) {
        // A name that starts with "ui/" is a picture file, and any other is a sprite frame. With
        // the ending ".png" the disabled picture is the same as the normal one.
        const std::string picture = name + ".png";
        const From from = name.starts_with("ui/") ? From::File : From::Frame;
        return menu->add(Util::createMainBtn(picture, picture, name + disabledEnding, x, y, {&game, handler}, from));
    };

    // clang-format off
    spinButton      = button("ui/images/spin_btn",     "_disable.png", 795, 36, &ZLSlotGame::menuSpinCallback);
    autoSpinButton  = button("ui/images/autospin_btn", "_disable.png", 795,  4, &ZLSlotGame::menuAutoSpinCallback);
    // Takes the same place as the spin button, which works because setMode shows one of them at a
    // time.
    turboButton     = button("ui/images/turbo_btn",    ".png",         795, 36, &ZLSlotGame::menuTurboCallback);
    stopButton      = button("ui/images/stop_btn",     ".png",         795,  1, &ZLSlotGame::menuStopAutoSpinCallback);
    addCoinsButton_ = button("add_coins_btn",          "_disable.png", 258, 60, &ZLSlotGame::menuBuyCallback);
    addBetButton_   = button("add_bet_btn",            "_disable.png", 310,  4, &ZLSlotGame::menuAddBetCallback);
    subBetButton_   = button("reduce_bet_btn",         "_disable.png", 432,  4, &ZLSlotGame::menuSubBetCallback);
    paytableButton_ = button("pay_table_btn",          "_disable.png", 554,  4, &ZLSlotGame::menuPaytableCallback);
    // Goes to the same handler as the spin button, so the game itself has to tell a free spin from
    // a paid one.
    freeSpinButton_ = button("free_spin_btn",          ".png",         794,  1, &ZLSlotGame::menuSpinCallback);
    // clang-format on

    turboMarker_ = turboButton->addAt(Sprite::create("ui/images/turbo_select.png"), {136, 32}, 1);
    showTurbo(false);
}

void ControlPane::addCounters(Node& container)
{
    autoCountBox_ = container.add(Sprite::create("ui/images/autospin_count_bg.png"));
    Util::setPos(autoCountBox_, 894, 3);
    autoCountLabel_ =
        autoCountBox_->addAt(Label::create("0", "Arial-BoldMT", 18), autoCountBox_->middle() - Vec2(0, 2));

    experienceBar_ = container.add(ProgressBar::create("progress.png"));
    Util::setPos(experienceBar_, 58, 6);

    coinLabel_ = container.addAt(BitmapLabel::create("0000000", kCounterFont), {157, 78});
    betLabel_ = container.addAt(BitmapLabel::create("0", kCounterFont), {524, 78});
    // Anchored on its right, so a longer bet grows to the left.
    betLabel_->setAnchor(anchors::kRight);
    winLabel_ = container.addAt(BitmapLabel::create("0", kCounterFont), {690, 78});
    freeSpinLabel_ = container.addAt(BitmapLabel::create("0", "ui/font/hot_freespin.fnt"), {870, 74});

    levelLabel_ = addAt(BitmapLabel::create("0", "ui/font/control_bar_level.fnt"), {114, 22});
    experienceLabel_ = addAt(Label::create("9/10", "Arial", 14, colors::kBlack), {278, 30});
    // Stays hidden here; showExperience changes its text but not its visibility.
    experienceLabel_->setVisible(false);
}

void ControlPane::addLobbyButton(ZLSlotGame& game)
{
    lobbyButton_ = Util::createMainBtnNoColored("to_lobby_btn.png", "to_lobby_btn_disable.png", 0, 0,
                                                {&game, &ZLSlotGame::menuLobbyCallback}, From::Frame);
    const Size window = windowSize();
    lobbyButton_->setPosition(window.width - 0.55f * lobbyButton_->width(),
                              window.height - lobbyButton_->height() / 2 + 4);
    // The button gets a menu of its own on the game, outside the panel, but is still enabled and
    // disabled from here.
    game.add(Menu::create({lobbyButton_}), ZLSlotGame::kLobbyButtonZ);
}

void ControlPane::setMode(Mode mode)
{
    // The controls of the three modes overlap on the panel, so each call sets all three groups.
    // The auto-spin count goes with its box.
    mode_ = mode;
    for (Node* control : {spinButton, autoSpinButton})
        control->setVisible(mode == Mode::kManual);
    for (Node* control : std::initializer_list<Node*>{turboButton, stopButton, autoCountBox_})
        control->setVisible(mode == Mode::kAuto);
    for (Node* control : std::initializer_list<Node*>{freeSpinButton_, freeSpinLabel_})
        control->setVisible(mode == Mode::kFreeSpins);
}

void ControlPane::setInfoButtonsEnabled(bool enabled)
{
    for (MenuItem* button : {addCoinsButton_, paytableButton_})
        button->setEnabled(enabled);
}

void ControlPane::setStakeButtonsEnabled(bool enabled)
{
    // The way to the lobby is opened and closed together with the bet.
    for (MenuItem* button : {addBetButton_, subBetButton_, lobbyButton_})
        button->setEnabled(enabled);
}

void ControlPane::setFreeSpinEnabled(bool enabled)
{
    freeSpinButton_->setEnabled(enabled);
    // The button looks the same when disabled, so the grey number is what shows it.
    freeSpinLabel_->setColor(enabled ? colors::kWhite : Color(127, 127, 127));
}

void ControlPane::showCoins(std::int64_t coins)
{
    showAmount(*coinLabel_, coins, kCoinBoxWidth);
}

void ControlPane::showBet(std::int64_t totalBet)
{
    showAmount(*betLabel_, totalBet, kBetBoxWidth);
}

void ControlPane::showWin(std::int64_t won)
{
    showAmount(*winLabel_, won, kWinBoxWidth);
}

void ControlPane::showFreeSpins(int count)
{
    freeSpinLabel_->setText(Util::int2Str(count));
}

void ControlPane::showAutoSpinsLeft(int count)
{
    autoCountLabel_->setText(Util::int2Str(count));
}

void ControlPane::showExperience(int level, std::int64_t experience, std::int64_t nextLevelAt)
{
    // The check avoids a division by zero and leaves the bar empty. Because 100.0 is a
    // floating-point value, 1 of 8 gives 12.5 and not 12.
    experienceBar_->setPercent(nextLevelAt > 0 ? 100.0 * experience / nextLevelAt : 0);
    levelLabel_->setText(Util::int2Str(level));
    experienceLabel_->setText(Util::formatNumber(experience) + " / " + Util::formatNumber(nextLevelAt));
}

void ControlPane::flyCoins(Node& layer, int count) const
{
    const Vec2 start{windowCenter().x, height() + 24};
    // The counter's place is turned from panel to world coordinates, so `layer` should have its
    // origin at that of the window for the coins to arrive there.
    const Vec2 counter = toWorld({140, 80});
    for (int index = 0; index < count; ++index) {
        Sprite* coin = layer.addAt(Sprite::create("ui/particle/penqian.png"), start);
        coin->setScale(0.5f);
        // The coins set off 0.01 seconds apart, so the last of 20 starts after 0.19 seconds. Each
        // rests on the counter for half a second and then removes itself, so nobody has to clear
        // them away.
        coin->run(sequence(delay(index * 0.01f), bounceFrom(start), moveTo(0.3f, counter), delay(0.5f), removeSelf()));
    }
    // Played once for the whole shower, whatever the count.
    HotSoundUtil::coinFly();
}
