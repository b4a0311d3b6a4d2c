/*
 * Extends the shared spin with the hot flag.
 */
#include "slots/aladdin/SlotLogic.h"

namespace tollvane::slots {

void SlotLogic::spin(std::int64_t bet, SpinResult& result)
{
    MachineLogic::spin(bet, result);
    // Needs the window that the base spin has just filled; four kZeus on reel 0 match rowCount.
    result.hot = result.window.countOnReel(aladdin::kZeus, 0) == rules.rowCount;
}

void SlotLogic::reCaculate(std::int64_t bet, SpinResult& result) const
{
    evaluate(bet, boardOf(result, aladdin::kWild), result);
    result.hot = false;
}

} // namespace tollvane::slots
