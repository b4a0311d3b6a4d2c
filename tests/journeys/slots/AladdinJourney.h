#pragma once

#include "journeys/slots/MachineJourney.h"
#include "slots/aladdin/Rules.h"

/// A journey at aladdin, which also stands for what all machines share. Its total bet is 40.00.
class AladdinJourney : public MachineJourney {
protected:
    AladdinJourney() { checksRest = true; }

    static constexpr int kGenie = tollvane::slots::aladdin::kZeus;
    static constexpr int kWild = tollvane::slots::aladdin::kWild;
    static constexpr int kLamp = tollvane::slots::aladdin::kBonus;
    static constexpr std::int64_t kStake = 4000;

    // clang-format off
    const Rows loss       = {{1, 5, 1, 5, 9}, {2, 6, 2, 6, 10}, {3, 7, 3, 7, 1}, {4, 8, 4, 8, 2}};
    /// Three of the cheapest symbol on the top line: 5.00.
    const Rows smallWin   = {{1, 1, 1, 5, 9}, {2, 6, 9, 6, 10}, {3, 7, 10, 7, 3}, {4, 8, 9, 8, 2}};
    /// Three full lines: 450.00.
    const Rows bigWin     = {{2, 2, 2, 2, 2}, {3, 3, 3, 3, 3}, {4, 4, 4, 4, 4}, {1, 8, 9, 8, 10}};
    /// Ten free spins, and the small win.
    const Rows threeLamps = {{1, 1, 1, 5, 9}, {kLamp, 6, 9, 6, 10}, {3, kLamp, 10, 7, 3}, {4, 8, kLamp, 8, 2}};
    const Rows hot        = {{kGenie, 5, 1, 5, 9}, {kGenie, 6, 2, 6, 10}, {kGenie, 7, 3, 7, 1}, {kGenie, 8, 4, 8, 2}};
    const Rows twoSticky  = {{1, kWild, kGenie, 5, 9}, {2, 6, 2, 6, 10}, {3, 7, 3, 7, 1}, {4, 8, 4, 8, 2}};
    // clang-format on

    void openAladdin(Here here = Here::current())
    {
        open(kAladdin, tollvane::slots::aladdin::kRules, {loss, smallWin, bigWin, threeLamps, hot, twoSticky}, {},
             here);
    }
};
