/*
 * Shows a sliding board of numbers inside a clipped shaft, closed at first. The flag open_ decides
 * everything about the slide: a click on the arrow flips it, and restingPlace and windChains then
 * read it to find where to go. The numbers are nodes of one sheet on the board, kept in numbers_
 * in counting order so that light and clear can reach them.
 */
#include "bingo/NumberBoard.h"

#include "bingo/BingoWidgets.h"
#include "bingo/NumberSheet.h"
#include "core/HotSoundUtil.h"
#include "engine/Actions.h"
#include "engine/ClippingNode.h"
#include "engine/Menu.h"

using namespace engine;

namespace {

constexpr float kSlideTime = 0.2f;
constexpr float kRowStep = 14;
constexpr float kChainTravel = 236;
constexpr float kWheelTurn = 500;

} // namespace

NumberBoard* NumberBoard::create(const BingoTheme& theme, Size towerSize)
{
    return make<NumberBoard>(theme, towerSize);
}

// Only a reference to the theme is kept, and later clicks read it, so the theme must outlive the
// board.
NumberBoard::NumberBoard(const BingoTheme& theme, Size towerSize) : theme_(theme)
{
    setSize(towerSize);
    if (theme.rule == BingoTheme::Rule::Bags)
        addChainsAndWheels();

    board_ = bingo::addBox(add(ClippingNode::create({0, 0, width(), kShaftHeight})), towerSize, restingPlace());
    ui::addPicture(board_, theme.named("*_number_board.png"), {width() / 2, 124});
    arrow_ = SpriteMenuItem::create(Sprite::create(theme.named("*_number_board_up.png")),
                                    Sprite::create(theme.named("*_number_board_down.png")),
                                    {this, &NumberBoard::onBoardArrowClick});
    ui::addMenu(board_)->addAt(arrow_, Vec2(width() / 2, 0) + theme.tower.arrowOffset);
    addNumbers();
}

void NumberBoard::addChainsAndWheels()
{
    chains_ = add(ClippingNode::create({-10, 0, width() + 50, kShaftHeight}))->add(Node::create());
    for (const float x : {153, 7})
        ui::addPicture(chains_, "pirate_iron_chain.png", {x, 206});
    leftWheel_ = ui::addPicture(this, "pirate_left_wheel.png", {22, 390}, 1);
    rightWheel_ = ui::addPicture(this, "pirate_right_wheel.png", {132, 390}, 1);
}

/// The numbers share one texture and so one draw call. Closed, the board hides them below the shaft, where they are
/// not drawn at all.
void NumberBoard::addNumbers()
{
    sheet_ = board_->add(NumberSheet::create(bingo::plain(11)));
    sheet_->setVisible(open_);
    for (int i = 0; i < theme_.ballCount(); ++i) {
        // Numbers run down a column before the next begins: with 15 to a column, i = 17 would lie
        // in column 1, row 2, and show 18.
        const auto [column, row] = std::div(i, BingoTheme::kNumbersPerColumn);
        const Vec2 position = theme_.tower.firstNumber + Vec2(theme_.tower.numberStep * column, -kRowStep * row);
        numbers_.push_back(sheet_->addNumber(i + 1, position));
    }
}

void NumberBoard::light(int number)
{
    // The numbers start at 1 and the vector at 0, so the number must lie between 1 and the theme's
    // ball count; it is not checked here.
    numbers_[number - 1]->run(sequence(blink(0.5f, 2), tintTo(0.5f, colors::kGreen)));
}

void NumberBoard::clear()
{
    for (Node* number : numbers_) {
        // Stopping comes first, or a running blink or tint would go on changing the number. A
        // blink cut short can leave it hidden and a tint half green, hence both resets.
        number->stopAllActions();
        number->setVisible(true);
        number->setColor(colors::kWhite);
    }
}

Vec2 NumberBoard::restingPlace() const
{
    // This is the board's middle, not its foot: open and with no lift, the board stands exactly on
    // the tower's origin.
    return {width() / 2, open_ ? height() / 2 + theme_.tower.boardOpenLift : theme_.tower.boardClosedY};
}

void NumberBoard::onBoardArrowClick()
{
    HotSoundUtil::click();
    if (theme_.rule != BingoTheme::Rule::Patterns)
        theme_.play("chain");

    open_ = !open_;
    arrow_->setSelected(open_);
    // A quick second click must also drop the hiding that an unfinished close has queued, or the
    // numbers would vanish from the open board.
    board_->stopAllActions();
    if (open_)
        sheet_->setVisible(true);
    // Opening shows the numbers before the slide, while closing hides them only after it, so they
    // are seen all the way.
    board_->run(sequence(moveTo(kSlideTime, restingPlace()), open_ ? nullptr : call(sheet_, &Node::setVisible, false)));
    if (chains_)
        windChains();
}

void NumberBoard::windChains()
{
    chains_->stopAllActions();
    // The chains move to a fixed place, so a slide that was interrupted still ends right. The
    // wheels turn by an amount instead, in opposite directions, and closing undoes the 500 degrees
    // of opening.
    chains_->run(moveTo(kSlideTime, {0, open_ ? kChainTravel : 0}));
    const float turn = open_ ? kWheelTurn : -kWheelTurn;
    leftWheel_->run(rotateBy(kSlideTime, turn));
    rightWheel_->run(rotateBy(kSlideTime, -turn));
}
