/*
 * Applies the multipliers to the total win of a spin and of a cascade step, both by way of
 * factorOf.
 */
#include "slots/RedHat/SlotLogic.h"

namespace tollvane::slots::RedHat {

void SlotLogic::spin(std::int64_t bet, SpinResult& result, bool inFreeSpins)
{
    spin(bet, result);
    result.totalWin *= factorOf(0, inFreeSpins);
}

void SlotLogic::reCaculate(std::int64_t bet, SpinResult& result, PayLine& removed, int step, bool inFreeSpins) const
{
    cascade(bet, result, removed, kWild);
    result.totalWin *= factorOf(step, inFreeSpins);
}

int SlotLogic::factorOf(int step, bool inFreeSpins)
{
    // A step outside the table counts as 1. Step 3 gives 5, and in free spins 15.
    const int stepFactor = step >= 0 && step < std::ssize(kStepFactors) ? kStepFactors[step] : 1;
    return stepFactor * (inFreeSpins ? kFreeSpinFactor : 1);
}

} // namespace tollvane::slots::RedHat
