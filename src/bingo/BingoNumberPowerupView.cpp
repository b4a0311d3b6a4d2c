/*
 * Shows the called numbers as balls sinking through the tower's tube. newBall writes each number
 * on the next ball of a fixed pile and queues it in called_; a timer takes them from there one at
 * a time, moves the whole strip down by one ball, lights the number on the board and plays its
 * call. nextBall_ is both the place in called_ and the count of steps the strip has sunk.
 * clearBalls rewinds the strip, clearCache drops the numbers, and startActBall rewinds before it
 * does anything else.
 */
#include "bingo/BingoNumberPowerupView.h"

#include "bingo/NumberBoard.h"
#include "bingo/PowerupMeter.h"
#include "engine/Actions.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "ui/Layout.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kBallInterval = 2;
constexpr float kDropTime = 0.5f;
constexpr float kFirstBallY = 390;
constexpr float kBallStep = 75;
/// Of the three balls below the newest.
constexpr int kFadedOpacities[] = {204, 153, 102};

// Numbers 1 to kNumbersPerColumn give 'b', the next one 'i', and so on. A number past the last
// column would read beyond the word, so newBall checks the range first.
char letterOf(int number)
{
    return "bingo"[(number - 1) / BingoTheme::kNumbersPerColumn];
}

} // namespace

/// A ball in the colour of its column, with its number on it.
class BingoBall : public Sprite {
public:
    static BingoBall* create(const BingoTheme& theme, int number) { return make<BingoBall>(theme, number); }

    BingoBall(const BingoTheme& theme, int number)
        : theme_(theme), label_(ui::addLabel(this, "", {theme.tower.ballFontSize, colors::kBlack}, {0, 0}))
    {
        // The picture comes before the label's position, because width() is that of the picture.
        setNumber(number);
        label_->setPosition(Vec2(width() / 2, 0) + theme.tower.ballLabelOffset);
    }

    void setNumber(int number)
    {
        setPicture(theme_.named(format("*_ball_%c.png", letterOf(number))));
        label_->setText(std::to_string(number));
    }

    /// The ball alone, or its number alone. `stripWorld` is where the strip draws.
    void drawBall(Renderer& renderer, const Transform& stripWorld) { draw(renderer, stripWorld * toParentTransform()); }
    void drawNumber(Renderer& renderer, const Transform& stripWorld)
    {
        label_->visit(renderer, stripWorld * toParentTransform());
    }

private:
    const BingoTheme& theme_;
    Label* label_;
};

/// The balls, one above the other. Balls and numbers never cover another ball's, so all balls go first and all numbers
/// after: two draw calls, where there would be two for each ball.
class BallStrip : public Node {
public:
    static BallStrip* create() { return make<BallStrip>(); }

    void drawTree(Renderer& renderer, const Transform& world) override
    {
        std::vector<BingoBall*> shown;
        // The cast below holds because addTube puts nothing but BingoBalls on the strip.
        for (Node* child : children()) {
            if (child->isVisible())
                shown.push_back(static_cast<BingoBall*>(child));
        }
        for (BingoBall* ball : shown)
            ball->drawBall(renderer, world);
        for (BingoBall* ball : shown)
            ball->drawNumber(renderer, world);
    }
};

BingoNumberPowerupView* BingoNumberPowerupView::create(const BingoTheme& theme)
{
    return make<BingoNumberPowerupView>(theme);
}

BingoNumberPowerupView::BingoNumberPowerupView(const BingoTheme& theme) : theme_(theme)
{
    theme.loadSheet();
    auto* tower = Sprite::create(theme.named("*_tower.png"));
    // The view takes the tower's size before the other parts are added, because they are placed by
    // width() and size().
    setSize(tower->size());
    addAt(tower, middle(), 1);
    ui::addPicture(this, theme.named("*_tower_bg.png"), {width() / 2, 178});

    addMeter();
    addTube();
    board_ = add(NumberBoard::create(theme, size()), 2);
    addTrimmings();
    powerupCount_ =
        ui::addLabel(this, "", {20, theme.tower.countColor}, Vec2(width() / 2, 0) + theme.tower.countOffset, 5);

    updatePowerupNumber();
    observer_.observe("ACCOUNT_CHANGED", this, &BingoNumberPowerupView::updatePowerupNumber);
}

void BingoNumberPowerupView::addMeter()
{
    // Egypt's leaves show through a hole in the tower; the other meters lie on top of theirs.
    const bool hasLeaves = theme_.rule == BingoTheme::Rule::Patterns;
    meter_ = hasLeaves ? LeafMeter::create(theme_) : GlobeMeter::create(theme_);
    addAt(meter_, {width() / 2, theme_.tower.meterY}, hasLeaves ? 0 : 5);
    meter_->onPressed = [this](BingoPowerupType type) {
        if (delegate)
            delegate->onPowerUpPressed(type);
    };
}

void BingoNumberPowerupView::addTube()
{
    strip_ = add(ClippingNode::create({0, 0, width(), NumberBoard::kShaftHeight}))->add(BallStrip::create());
    // One ball for each number of the game, reused after each clear. Ball i sits 75 * i above the
    // first, and its number here is a placeholder until newBall sets the real one.
    for (int i = 0; i < theme_.ballCount(); ++i)
        balls_.push_back(strip_->addAt(BingoBall::create(theme_, i), {width() / 2, kFirstBallY + kBallStep * i}));
    showBallsInShaft({});
}

void BingoNumberPowerupView::addTrimmings()
{
    const float x = width() / 2;
    switch (theme_.rule) {
    case BingoTheme::Rule::Patterns: ui::addPicture(this, "egypt_tower_cover.png", {x, 182}, 3); break;
    case BingoTheme::Rule::Bags: ui::addPicture(this, "pirate_rudder.png", {x - 1, 446}, 7); break;
    case BingoTheme::Rule::Coverall: ui::addPicture(this, "magic_rudder.png", {x - 1, 476}, 7); break;
    }
}

void BingoNumberPowerupView::newBall(int number)
{
    if (number < 1 || number > theme_.ballCount() || std::ranges::count(called_, number) > 0)
        return;
    // The checks above let each number in once, so called_ is still shorter than balls_ here.
    balls_[called_.size()]->setNumber(number);
    called_.push_back(number);
}

void BingoNumberPowerupView::startActBall(bool clear)
{
    // This also ends the old timer before a new one starts. Without `clear`, the numbers in
    // called_ drop again from the first.
    clearBalls();
    schedule(&BingoNumberPowerupView::scheduleActBall, kBallInterval);
    if (clear)
        clearCache();
    for (BingoBall* ball : balls_) {
        ball->stopAllActions();
        ball->setOpacity(255);
    }
    board_->clear();
}

void BingoNumberPowerupView::scheduleActBall()
{
    // Nothing is waiting, but the timer runs on and picks up a later number at its next tick.
    if (nextBall_ >= std::ssize(called_))
        return;
    // The ball just below the new one fades to 204, the next to 153, the third to 102. The first
    // ball has none below it.
    for (int below = 0; below < std::min<int>(nextBall_, std::ssize(kFadedOpacities)); ++below)
        balls_[nextBall_ - 1 - below]->run(fadeTo(kDropTime, kFadedOpacities[below]));

    const int number = called_[nextBall_++];
    presented_.push_back(number);
    // For the second ball nextBall_ is now 2 and the strip goes to -150. That ball, at 390 + 75 on
    // the strip, comes to rest at 315, like every newest ball.
    const Vec2 below(0, -kBallStep * nextBall_);
    showBallsInShaft(below);
    strip_->run(moveTo(kDropTime, below));
    board_->light(number);
    theme_.play(format("%s%c_%d", theme_.sounds.call, letterOf(number), number));
}

void BingoNumberPowerupView::endActBall()
{
    unschedule(&BingoNumberPowerupView::scheduleActBall);
}

void BingoNumberPowerupView::clearBalls()
{
    endActBall();
    nextBall_ = 0;
    // A drop still under way would carry the strip off again after the reset.
    strip_->stopAllActions();
    strip_->setPosition(0, 0);
    showBallsInShaft({});
}

/// Of all the balls, only those the shaft shows on the strip's way to `destination` are drawn; the others would only be
/// clipped away, each at the price of draw calls.
void BingoNumberPowerupView::showBallsInShaft(Vec2 destination)
{
    for (BingoBall* ball : balls_) {
        const Rect spot = ball->bounds();
        // A ball's spot is measured on the strip, so the strip's height is added to get its place
        // in the shaft. Being partly inside is enough.
        const auto inShaft = [&](Vec2 strip) {
            return strip.y + spot.top() > 0 && strip.y + spot.y < NumberBoard::kShaftHeight;
        };
        ball->setVisible(inShaft(strip_->position()) || inShaft(destination));
    }
}

void BingoNumberPowerupView::clearCache()
{
    called_.clear();
    presented_.clear();
}

bool BingoNumberPowerupView::hasPresented(int number) const
{
    return std::ranges::count(presented_, number) > 0;
}

void BingoNumberPowerupView::updatePowerupNumber()
{
    powerupCount_->setText(std::to_string(bingoData().powerupCount));
}
