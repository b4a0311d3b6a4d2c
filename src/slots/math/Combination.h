#pragma once

#include "slots/math/SpinResult.h"

namespace tollvane::slots {

/// One entry of a pay table: so many of a symbol, from the leftmost reel on, are worth so much.
struct Combination {
    SymbolSet symbols;
    SymbolType type = SymbolType::kNormal;
    int count = 0;
    int pay = 0;

    /// The entries of some pay-table rows, shortest run first.
    static std::vector<Combination> create(std::span<const Pays> rows);

    /// Wilds stand in for a normal symbol, but at least one cell of the run must be the symbol itself.
    bool match(const PerReel<Symbol>& cells) const;

    void setLooks(Outcome& outcome) const;
    void setLooksReverse(Outcome& outcome) const;
};

/// An entry that is matched along a line like any other, but whose pay is an award and not coins.
using BonusCombination = Combination;

/// An entry that counts its symbol over the whole window. Its pay is an award: free spins or a multiplier.
struct WindowCombination : Combination {
    Counting counting = Counting::kExactly;
    AwardField field = AwardField::kFreeSpins;

    static std::vector<WindowCombination> create(std::span<const ScatterRule> rules);

    bool match(int symbolsSeen) const
    {
        return counting == Counting::kExactly ? symbolsSeen == count : symbolsSeen >= count;
    }
};

} // namespace tollvane::slots
