#pragma once

#include "art/Theme.h"

namespace art {

/// The game writes some texts in pure red or mid grey, which stand out from nothing lighter than this.
inline constexpr Color kBlackboard = 0x06020e;

/// A recess for such texts.
inline Art blackboard(double radius = 14)
{
    return rounded(radius).fill(kBlackboard) + rounded(radius).stroke(kGold.alpha(0.8), 2);
}

} // namespace art
