#pragma once

#include "bingo/BingoTheme.h"
#include "engine/Node.h"

namespace engine {
class MenuItem;
}
class NumberSheet;

/// The board of all the game's numbers, on which the called ones turn green. Its arrow slides it up over the tube of
/// balls and down again; the pirates' hangs on chains. It lies at the tower's origin and has the tower's size.
class NumberBoard : public engine::Node {
public:
    /// How far up the tower the balls and the board can be seen.
    static constexpr float kShaftHeight = 380;

    static NumberBoard* create(const BingoTheme& theme, engine::Size towerSize);
    NumberBoard(const BingoTheme& theme, engine::Size towerSize);

    void light(int number);
    void clear();

private:
    void addChainsAndWheels();
    void addNumbers();
    void onBoardArrowClick();
    void windChains();
    engine::Vec2 restingPlace() const;

    const BingoTheme& theme_;
    engine::Node* board_;
    engine::MenuItem* arrow_;
    engine::Node* chains_ = nullptr;
    engine::Node* leftWheel_ = nullptr;
    engine::Node* rightWheel_ = nullptr;
    NumberSheet* sheet_; ///< the numbers, on the board
    std::vector<engine::Node*> numbers_;
    bool open_ = false;
};
