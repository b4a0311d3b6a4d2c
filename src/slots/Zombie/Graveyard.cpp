/*
 * Lays out the graves of the pick bonus, deals prizes under them and plays out each pick. A round
 * starts with shuffle, which leaves the buttons as they are, so the owner must then enable them
 * with setPickable. Taps and pickAny both end in chooseRipAction, which opens the grave, updates
 * the score and passes the multiplier to the listener. The total kept here serves only the label.
 */
#include "slots/Zombie/Graveyard.h"

#include "engine/Actions.h"
#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "slots/Assets.h"
#include "slots/Effects.h"
#include "slots/Zombie/SlotLogic.h"
#include "ui/Layout.h"

#include <algorithm>

namespace tollvane::slots::Zombie {

using namespace engine;

namespace {

constexpr const char* kTitle = "TAP gravestoneS AND WIN EVERYTHING YOU FIND INSIDE OF THEM！";
constexpr const char* kTitleFont = "ui/font/hot_font.fnt";
constexpr float kTitleWidth = 690;
constexpr ui::TextStyle kFigures{30, {23, 246, 72}, "Arial Bold"};

constexpr int kGravesInARow = 5;
constexpr int kStoneZ = 2;
constexpr int kSeeThrough = 125;

std::string times(int multiplier)
{
    return format("X %d", multiplier);
}

} // namespace

bool Graveyard::init(Listener onOpened)
{
    onOpened_ = std::move(onOpened);
    setSize(kDesignSize);
    setPosition(windowCenter() - middle());

    addAt(createBackdrop("zombie/bg.png"), middle());
    addAt(createPicture("zombie/zombie_frame.png"), middle());
    Menu* menu = ui::addMenu(this);
    ui::fitWidth(ui::addBitmapLabel(this, kTitle, kTitleFont, {480, 510}), kTitleWidth);
    // Index 7, for instance, is column 2 of row 1, at x = 200 + 280 = 480 and y = 420 - 160 = 260.
    for (int index = 0; index < std::ssize(graves_); ++index)
        build(graves_[index], {200 + 140 * (index % kGravesInARow), 420 - 160 * (index / kGravesInARow)}, *menu);

    ui::addBitmapLabel(this, "SCORE:", kTitleFont, {330, 150});
    ui::addPicture(this, "score_bg.png", {480, 150});
    scoreLabel_ = ui::addLabel(this, "0", kFigures, {480, 150});
    setPickable(false);
    return true;
}

void Graveyard::build(Grave& grave, Vec2 place, Node& menu)
{
    grave.coin = ui::addPicture(this, "coin.png", place);
    grave.hand = ui::addPicture(this, "zombie_hand_0.png", place);
    grave.label = ui::addLabel(this, times(3), kFigures, place - Vec2(0, 50));
    grave.stone = ui::addPicture(this, "rip.png", place, kStoneZ);
    // The captured reference stays good because graves_ is a fixed array inside this node, so its
    // elements never move.
    grave.item = menu.add(MenuItem::covering(grave.stone, [this, &grave] { chooseRipAction(grave); }));
}

void Graveyard::shuffle()
{
    const Gravestones dealt = dealGravestones();
    for (std::size_t index = 0; index < graves_.size(); ++index) {
        Grave& grave = graves_[index];
        grave.multiplier = dealt[index];

        grave.stone->setVisible(true);
        // Undoes the see-through stones that the end of the last round left.
        grave.stone->setOpacity(255);
        for (Node* content : std::initializer_list<Node*>{grave.coin, grave.hand, grave.label})
            content->setVisible(false);
    }
    totalMultiplier_ = 0;
    scoreLabel_->setText("0");
}

void Graveyard::setPickable(bool pickable)
{
    // This takes no account of graves already opened, so enabling suits only a freshly shuffled
    // board.
    for (Grave& grave : graves_)
        grave.item->setEnabled(pickable);
}

void Graveyard::pickAny()
{
    // From the left, as the simulator's player picks.
    const auto closed = std::ranges::find_if(graves_, [](const Grave& grave) { return grave.item->isEnabled(); });
    // Opened graves are disabled, so none is picked twice, and nothing happens while the whole
    // board is locked.
    if (closed != graves_.end())
        chooseRipAction(*closed);
}

void Graveyard::chooseRipAction(Grave& grave)
{
    grave.item->setEnabled(false);
    grave.stone->setVisible(false);
    if (grave.multiplier == kHand) {
        endOnHand(grave);
    } else {
        reveal(grave);
        // Finding 5 and then 10 shows X 5 and then X 15. With all six prizes found it is X 145.
        totalMultiplier_ += grave.multiplier;
        scoreLabel_->setText(times(totalMultiplier_));
        playSound("zombie/sound/bonus_game_click");
    }
    // Called last, when the board and score already show the pick. A hand is reported as 0.
    onOpened_(grave.multiplier);
}

void Graveyard::reveal(Grave& grave)
{
    if (grave.multiplier == kHand) {
        grave.hand->setPicture("zombie_hand_8.png");
        grave.hand->setVisible(true);
    } else {
        grave.label->setText(times(grave.multiplier));
        grave.label->setVisible(true);
        grave.coin->setVisible(true);
    }
}

void Graveyard::endOnHand(Grave& grave)
{
    setPickable(false);
    // Stones of graves opened earlier are invisible already, so only the unopened ones, and not
    // the one just picked, show as see-through.
    for (Grave& each : graves_) {
        reveal(each);
        each.stone->setOpacity(kSeeThrough);
    }
    // The loop has just set this hand to its final picture, so it goes back to the first before it
    // rises. The other hands stay as they are.
    grave.hand->setPicture("zombie_hand_0.png");
    grave.hand->run(animate(frames("zombie_hand_%d.png", 0, 8), 0.1f));
    playSound("zombie/sound/bonus_game_over");
}

} // namespace tollvane::slots::Zombie
