/*
 * Flattens pay-table rows into one entry for each run length that pays, and tests such entries
 * against a line's cells. Lengths worth 0 yield no entry, so an entry made here has a positive
 * pay.
 */
#include "slots/math/Combination.h"

namespace tollvane::slots {

std::vector<Combination> Combination::create(std::span<const Pays> rows)
{
    std::vector<Combination> entries;
    for (const Pays& row : rows)
        for (int count = Pays::kShortestRun; count <= kReelCount; ++count)
            if (row.valueOf(count) > 0)
                entries.push_back({row.symbols, row.type, count, row.valueOf(count)});
    return entries;
}

bool Combination::match(const PerReel<Symbol>& cells) const
{
    // For the other types a wild cell counts only if the set holds its own id.
    const bool takesWilds = type == SymbolType::kNormal || type == SymbolType::kSubstitutable;
    bool found = false;
    for (int reel = 0; reel < count; ++reel) {
        if (takesWilds && cells[reel].isWild())
            continue;
        if (!symbols.contains(cells[reel].id))
            return false;
        // Skipped wilds never get here, so wilds alone match nothing but an entry of type kWild or
        // kScatter.
        found = true;
    }
    return found;
}

void Combination::setLooks(Outcome& outcome) const
{
    for (int reel = 0; reel < kReelCount; ++reel)
        outcome.looks[reel] = reel < count;
}

void Combination::setLooksReverse(Outcome& outcome) const
{
    // A count of 3 marks reels 2, 3 and 4.
    for (int reel = 0; reel < kReelCount; ++reel)
        outcome.looks[reel] = reel >= kReelCount - count;
}

std::vector<WindowCombination> WindowCombination::create(std::span<const ScatterRule> rules)
{
    std::vector<WindowCombination> entries;
    for (const ScatterRule& rule : rules)
        for (const Combination& entry : Combination::create({&rule.awards, 1}))
            entries.push_back({entry, rule.counting, rule.field});
    return entries;
}

} // namespace tollvane::slots
