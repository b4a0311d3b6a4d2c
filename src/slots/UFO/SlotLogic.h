#pragma once

#include "slots/UFO/Rules.h"
#include "slots/math/MachineLogic.h"

namespace tollvane::slots::UFO {

/// UFO's arithmetic. A result's window and stops are the reels as they stop, while its wins belong to the reels after
/// the tall wilds have slid into view. Its `bonus` is the number of free spins won.
class SlotLogic final : public LogicOf<SlotLogic, kRules> {
public:
    using LogicOf::LogicOf;

    void spin(std::int64_t bet, SpinResult& result) override;

    /// How many strip positions a reel moves on to show its first cut-off wild whole. Positive slides the symbols up.
    static int shiftOf(const PayLine& window, int reel);

    /// The window that a result was paid for.
    PayLine shiftedWindow(const SpinResult& result) const;

private:
    Board shiftedBoard(const SpinResult& result) const;
};

} // namespace tollvane::slots::UFO
