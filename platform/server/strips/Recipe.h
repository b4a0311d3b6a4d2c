#pragma once

#include "slots/math/Rules.h"

#include <vector>

namespace strips {

/// How often something comes on each reel's strip.
struct Ingredient {
    std::string_view cells; ///< One symbol's name without the prefix, or several with spaces, which stay together.
    tollvane::slots::PerReel<int> counts;
};

using Ingredients = std::vector<Ingredient>;

/// What one machine's strips are made of.
struct Recipe {
    int gameId = 0;
    const tollvane::slots::Rules* rules = nullptr;
    Ingredients base;
    Ingredients free;        ///< Empty if free spins use the base strips.
    Ingredients rightWindow; ///< Five more base strips, for a machine with two windows.
    std::vector<std::string_view> eggs;
    int eggPercent = 0;
};

std::span<const Recipe> recipes();

} // namespace strips
