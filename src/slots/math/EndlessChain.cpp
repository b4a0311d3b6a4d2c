#include "slots/math/EndlessChain.h"

#include <algorithm>

namespace tollvane::slots {
namespace {

using Strip = std::vector<Symbol>;
using Strips = PerReel<Strip>;

Strips stripsOf(const Rules& rules, const Columns& columns)
{
    Strips strips;
    for (int reel = 0; reel < kReelCount; ++reel)
        for (const std::string& name : columns.at(reel))
            strips[reel].push_back(symbolNamed(rules, name));
    return strips;
}

/// The symbols that a reel can bring into view, each once. A cascade can bring any of them into any cell.
PerReel<Strip> symbolsOf(const Strips& strips)
{
    PerReel<Strip> symbols;
    for (int reel = 0; reel < kReelCount; ++reel)
        for (const Symbol& symbol : strips[reel])
            if (std::ranges::find(symbols[reel], symbol) == symbols[reel].end())
                symbols[reel].push_back(symbol);
    return symbols;
}

/// Whether some entry matches the run of the first `known` cells; the cells after them are not looked at.
bool runMatches(const std::vector<Combination>& entries, const PerReel<Symbol>& cells, int known)
{
    return std::ranges::any_of(entries,
                               [&](const Combination& entry) { return entry.count <= known && entry.match(cells); });
}

/// Looks for a line that matches none of the entries, trying the reels from the left. A run that matches already is
/// not followed further, so the search ends at the first line that misses.
class LineSearch {
public:
    LineSearch(const std::vector<Combination>& entries, const Strips& strips)
        : entries_(entries), symbols_(symbolsOf(strips))
    {}

    bool someLineMisses(int reel = 0)
    {
        if (reel == kReelCount)
            return true;
        for (const Symbol& symbol : symbols_[reel]) {
            cells_[reel] = symbol;
            if (!runMatches(entries_, cells_, reel + 1) && someLineMisses(reel + 1))
                return true;
        }
        return false;
    }

private:
    const std::vector<Combination>& entries_;
    PerReel<Strip> symbols_;
    PerReel<Symbol> cells_;
};

/// Whether every line, whatever cells of the strips it crosses, matches one of the entries.
bool everyLineMatches(const std::vector<Combination>& entries, const Strips& strips)
{
    return !entries.empty() && !LineSearch(entries, strips).someLineMisses();
}

} // namespace

std::optional<std::string> endlessChain(const Rules& rules, const Columns& normal)
{
    if (rules.chains.cascades && everyLineMatches(Combination::create(rules.pays), stripsOf(rules, normal)))
        return "every cascade step wins again on the base-game strips";
    return std::nullopt;
}

} // namespace tollvane::slots
