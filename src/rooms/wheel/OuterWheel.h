#pragma once

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

// The numbered ring of the jackpot wheel. Its cells run clockwise from the bottom.

inline constexpr int kWheelCellCount = 32;
inline constexpr float kDegreesPerCell = 360.0f / kWheelCellCount;

enum class BGColorType { Odd = 0, Even = 1, Largest = 2 };

struct roll_unit {
    int value;
    int index;
    BGColorType kind;
};

/// The cells of a draw; those that it has no value for are left out.
std::vector<roll_unit> cellsOf(const std::vector<int>& draw);

/// What a cell shows: a value of 100 or more reads downwards.
std::string font_unit(int value);

engine::Sprite* getOutCicle(const std::vector<int>& draw);
