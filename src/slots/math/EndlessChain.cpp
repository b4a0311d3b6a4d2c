#include "slots/math/EndlessChain.h"

#include <algorithm>
#include <bitset>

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

using Counts = std::bitset<kReelCount * kMostRows + 1>;

/// How many of the symbols one reel can show at once: bit n is set when some stop shows n of them.
Counts countsOnReel(const Strip& strip, SymbolSet symbols, int rowCount)
{
    Counts counts;
    const int length = static_cast<int>(strip.size());
    for (int stop = 0; stop < length; ++stop) {
        int seen = 0;
        for (int row = 0; row < rowCount; ++row)
            seen += symbols.contains(strip[(stop + row) % length].id);
        counts.set(seen);
    }
    return counts;
}

/// How many of the symbols a whole window can show, the reels stopping as they please.
Counts countsInWindow(const Strips& strips, SymbolSet symbols, int rowCount)
{
    Counts window;
    window.set(0);
    for (const Strip& strip : strips) {
        const Counts onReel = countsOnReel(strip, symbols, rowCount);
        Counts sums;
        for (std::size_t count = 0; count < onReel.size(); ++count)
            if (onReel.test(count))
                sums |= window << count;
        window = sums;
    }
    return window;
}

bool everyWindowAwards(const ScatterRule& rule, const Strips& strips, int rowCount)
{
    const std::vector<WindowCombination> entries = WindowCombination::create({&rule, 1});
    const Counts counts = countsInWindow(strips, rule.awards.symbols, rowCount);
    for (std::size_t count = 0; count < counts.size(); ++count) {
        const auto awards = [&](const WindowCombination& entry) { return entry.match(static_cast<int>(count)); };
        if (counts.test(count) && std::ranges::none_of(entries, awards))
            return false;
    }
    return true;
}

} // namespace

std::optional<std::string> endlessChain(const Rules& rules, const Columns& normal, const Columns& free)
{
    const Chains& chains = rules.chains;
    const Strips normalStrips = stripsOf(rules, normal);
    const Strips freeStrips = stripsOf(rules, free);

    if (chains.cascades) {
        const std::vector<Combination> pays = Combination::create(rules.pays);
        if (everyLineMatches(pays, normalStrips))
            return "every cascade step wins again on the base-game strips";
        if (everyLineMatches(pays, freeStrips))
            return "every cascade step wins again on the free-spin strips";
    }

    const Strips& series = chains.seriesOnBaseStrips ? normalStrips : freeStrips;
    if (everyLineMatches(Combination::create(chains.lineRenewals), series))
        return "every free spin wins more free spins on its lines";
    for (const ScatterRule& renewal : chains.renewals)
        if (everyWindowAwards(renewal, series, rules.rowCount))
            return "every free spin wins more free spins by its scatters";
    return std::nullopt;
}

} // namespace tollvane::slots
