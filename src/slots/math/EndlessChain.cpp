#include "slots/math/EndlessChain.h"

#include "slots/math/CascadingLogic.h"

#include <algorithm>
#include <bitset>
#include <limits>
#include <numeric>
#include <random>
#include <set>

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

/// One reel as its window shows it: the strip that its stop moves and, from `secondRow` on, a second strip that the
/// same stop moves.
struct ReelStrips {
    Strip strip;
    Strip second;
    int secondRow = kMostRows;

    Symbol cell(int stop, int row) const
    {
        const Strip& from = row < secondRow ? strip : second;
        return from[(stop + row) % from.size()];
    }
};

PerReel<ReelStrips> reelsOf(const Strips& strips)
{
    PerReel<ReelStrips> reels;
    for (int reel = 0; reel < kReelCount; ++reel)
        reels[reel].strip = strips[reel];
    return reels;
}

/// The reels of free spins, with the base game's second strips where the machine has them; nothing when those are
/// missing, for then the machine cannot play at all.
std::optional<PerReel<ReelStrips>> freeSpinReels(const Rules& rules, const Columns& normal, const Columns& free)
{
    PerReel<ReelStrips> reels = reelsOf(stripsOf(rules, free));
    const int secondRow = rules.chains.secondStripRow;
    if (secondRow == 0)
        return reels;
    if (normal.size() < 2 * kReelCount || std::ranges::any_of(normal, [](const auto& strip) { return strip.empty(); }))
        return std::nullopt;
    const Strips second = stripsOf(rules, Columns(normal.begin() + kReelCount, normal.end()));
    for (int reel = 0; reel < kReelCount; ++reel) {
        reels[reel].second = second[reel];
        reels[reel].secondRow = secondRow;
    }
    return reels;
}

/// Counts the scatters among one reel's cells, from the top: the cells of their set, or the tall scatters whole.
class ScatterCount {
public:
    explicit ScatterCount(SymbolSet symbols, std::optional<TallScatter> tall = std::nullopt)
        : symbols_(symbols), tall_(tall)
    {}

    int in(std::span<const Symbol> cells) const
    {
        if (!tall_)
            return static_cast<int>(
                std::ranges::count_if(cells, [&](const Symbol& cell) { return symbols_.contains(cell.id); }));
        int count = 0;
        for (std::size_t row = 0; row + 1 < cells.size(); ++row)
            count += cells[row].id == tall_->top && cells[row + 1].id == tall_->bottom;
        return count;
    }

private:
    SymbolSet symbols_;
    std::optional<TallScatter> tall_;
};

using Counts = std::bitset<kReelCount * kMostRows + 1>;

/// Where a reel that stops here lets its tall wild slide to, so that the wild shows whole.
int slidStop(const ReelStrips& reel, int stop, int rowCount, const std::optional<TallWild>& wild)
{
    if (!wild)
        return stop;
    const int length = static_cast<int>(reel.strip.size());
    for (int row = 0; row < rowCount; ++row) {
        const int part = wild->partOf(reel.cell(stop, row).id);
        if (part < 0)
            continue;
        const int top = row - part;
        const int shift = top - std::clamp(top, 0, rowCount - TallWild::kHeight);
        if (shift != 0)
            return ((stop + shift) % length + length) % length;
    }
    return stop;
}

/// How many scatters one reel can show at once: bit n is set when some stop shows n of them. Where held wilds may cover
/// its cells, a stop also shows any fewer.
Counts countsOnReel(const ReelStrips& reel, const ScatterCount& scatters, int rowCount, bool heldWilds = false,
                    const std::optional<TallWild>& wild = std::nullopt)
{
    const bool coverable = heldWilds && std::ranges::any_of(reel.strip, &Symbol::isWild);
    Counts counts;
    std::array<Symbol, kMostRows> cells;
    for (int drawn = 0; drawn < static_cast<int>(reel.strip.size()); ++drawn) {
        const int stop = slidStop(reel, drawn, rowCount, wild);
        for (int row = 0; row < rowCount; ++row)
            cells[row] = reel.cell(stop, row);
        const int shown = scatters.in(std::span(cells).first(rowCount));
        for (int count = coverable ? 0 : shown; count <= shown; ++count)
            counts.set(count);
    }
    return counts;
}

/// How many scatters a whole window can show, the reels stopping as they please.
Counts countsInWindow(const PerReel<ReelStrips>& reels, const ScatterCount& scatters, const Rules& rules)
{
    Counts window;
    window.set(0);
    for (const ReelStrips& reel : reels) {
        const Counts onReel =
            countsOnReel(reel, scatters, rules.rowCount, rules.chains.heldWilds, rules.chains.tallWild);
        Counts sums;
        for (std::size_t count = 0; count < onReel.size(); ++count)
            if (onReel.test(count))
                sums |= window << count;
        window = sums;
    }
    return window;
}

bool everyWindowAwards(const ScatterRule& rule, const PerReel<ReelStrips>& reels, const Rules& rules)
{
    const std::vector<WindowCombination> entries = WindowCombination::create({&rule, 1});
    const ScatterCount scatters(rule.awards.symbols, rules.chains.tallScatter);
    const Counts counts = countsInWindow(reels, scatters, rules);
    for (std::size_t count = 0; count < counts.size(); ++count) {
        const auto awards = [&](const WindowCombination& entry) { return entry.match(static_cast<int>(count)); };
        if (counts.test(count) && std::ranges::none_of(entries, awards))
            return false;
    }
    return true;
}

/// Strips that repeat themselves stop alike at every repetition: the length of the part that repeats.
int periodOf(const std::vector<std::string>& strip)
{
    const int length = static_cast<int>(strip.size());
    for (int period = 1; period < length; ++period)
        if (length % period == 0 && std::equal(strip.begin() + period, strip.end(), strip.begin()))
            return period;
    return length;
}

/// Plays a cascade as the machine does, from every way in which the reels can stop, when the strips are short enough
/// for that. Those are the strips of the longest chains: long strips that let every cascade go on are found by
/// `everyLineMatches`. On long strips a cascade can still go round for ever from a few stops, as when one reel is all
/// wilds: those are looked for from as many stops, spread over the strips the same way on every loading.
class CascadeTrial : private CascadingLogic {
public:
    static constexpr int kMostStops = 4096;

    CascadeTrial(const Rules& rules, const Columns& strips) : CascadingLogic(rules, ReelSource{strips, strips, {}})
    {
        loadSymbol();
        const auto wild = std::ranges::find(rules.names, SymbolType::kWild, &SymbolName::type);
        wildId_ = wild == rules.names.end() ? -1 : wild->id;
        for (int reel = 0; reel < kReelCount; ++reel)
            periods_[reel] = periodOf(strips.at(reel));
    }

    /// Whether every way of stopping can be tried.
    bool isShort() const
    {
        return std::accumulate(periods_.begin(), periods_.end(), 1.0, std::multiplies{}) <= kMostStops;
    }

    /// The fewest winning steps of a cascade, over all stops; nothing when some cascade never ends.
    std::optional<int> fewestWinningSteps() const
    {
        int fewest = std::numeric_limits<int>::max();
        PerReel<int> stops{};
        do {
            const std::optional<int> steps = winningStepsFrom(stops);
            if (!steps)
                return std::nullopt;
            fewest = std::min(fewest, *steps);
        } while (nextStops(stops));
        return fewest;
    }

    /// Whether a cascade from one of `kMostStops` stops goes round for ever.
    bool someSpreadCascadeNeverEnds() const
    {
        std::minstd_rand spread;
        for (int trial = 0; trial < kMostStops; ++trial) {
            PerReel<int> stops;
            for (int reel = 0; reel < kReelCount; ++reel)
                stops[reel] = static_cast<int>(spread() % static_cast<unsigned>(periods_[reel]));
            if (!winningStepsFrom(stops))
                return true;
        }
        return false;
    }

private:
    bool nextStops(PerReel<int>& stops) const
    {
        for (int reel = 0; reel < kReelCount; ++reel) {
            if (++stops[reel] < periods_[reel])
                return true;
            stops[reel] = 0;
        }
        return false;
    }

    /// A cascade that comes back to a window it showed before, with the strips where they were, goes round for ever.
    std::optional<int> winningStepsFrom(const PerReel<int>& stops) const
    {
        Board board;
        for (int reel = 0; reel < kReelCount; ++reel)
            board[reel] = reels[reel].genSymbolResultWithIndex(rules.rowCount, stops[reel]);
        SpinResult result;
        show(board, result);
        evaluate(1, board, result);

        std::set<std::pair<PerReel<int>, decltype(PayLine::ids)>> seen;
        int steps = 0;
        for (; result.anyMatched(); ++steps) {
            PerReel<int> positions;
            for (int reel = 0; reel < kReelCount; ++reel)
                positions[reel] = result.stops[reel] % periods_[reel];
            if (!seen.emplace(positions, result.window.ids).second)
                return std::nullopt;
            PayLine removed{.rowCount = rules.rowCount};
            cascade(1, result, removed, wildId_);
        }
        return steps;
    }

    int wildId_ = -1;
    PerReel<int> periods_{};
};

/// Why a cascade on these strips could never stop, or could never win fewer stars than a series needs to go on.
std::optional<std::string> endlessCascade(const Rules& rules, const Columns& columns, bool forSeries,
                                          std::string_view strips)
{
    if (everyLineMatches(Combination::create(rules.pays), stripsOf(rules, columns)))
        return "every cascade step wins again on the " + std::string(strips);
    const CascadeTrial trial(rules, columns);
    const std::string endless = "a cascade goes round for ever on the " + std::string(strips);
    if (!trial.isShort())
        return trial.someSpreadCascadeNeverEnds() ? std::optional(endless) : std::nullopt;
    const std::optional<int> fewest = trial.fewestWinningSteps();
    if (!fewest)
        return endless;
    const int stars = rules.chains.starsForFreeSpins;
    if (forSeries && stars > 0 && *fewest >= stars)
        return "every cascade wins more free spins on the " + std::string(strips);
    return std::nullopt;
}

} // namespace

std::optional<std::string> endlessChain(const Rules& rules, const Columns& normal, const Columns& free)
{
    const Chains& chains = rules.chains;
    if (chains.cascades) {
        if (auto chain = endlessCascade(rules, normal, false, "base-game strips"))
            return chain;
        if (auto chain = endlessCascade(rules, free, true, "free-spin strips"))
            return chain;
    }

    if (everyLineMatches(Combination::create(chains.lineRenewals), stripsOf(rules, free)))
        return "every free spin wins more free spins on its lines";
    const auto freeReels = freeSpinReels(rules, normal, free);
    for (const ScatterRule& renewal : chains.renewals)
        if (freeReels && everyWindowAwards(renewal, *freeReels, rules))
            return "every free spin wins more free spins by its scatters";
    return std::nullopt;
}

} // namespace tollvane::slots

namespace tollvane::slots {

bool someReelAlwaysShows(const Rules& rules, const Columns& columns, SymbolSet symbols)
{
    const ScatterCount shown(symbols);
    return std::ranges::any_of(reelsOf(stripsOf(rules, columns)), [&](const ReelStrips& reel) {
        return !countsOnReel(reel, shown, rules.rowCount).test(0);
    });
}

} // namespace tollvane::slots
