/*
 * Turns strip names into symbols, draws a board from the reels and prices it against the machine's
 * rules. A spin copies the board into the result, then reads the lines from the board, which knows
 * its wilds, and the scatters from the result's window. The constructor expands the pay tables
 * once; the strips have to be loaded before the first draw, because an empty reel has nowhere to
 * stop. Evaluation changes only the result, so one logic can price any number of them in turn.
 */
#include "slots/math/MachineLogic.h"

#include "core/Random.h"

#include <algorithm>
#include <optional>

namespace tollvane::slots {
namespace {

bool spells(std::string_view name, std::string_view prefix, std::string_view rest)
{
    // The prefix test comes first because substr throws when the prefix is longer than the name.
    return name.starts_with(prefix) && name.substr(prefix.size()) == rest;
}

std::string complaintAbout(std::string_view name, Complaint complaint)
{
    switch (complaint) {
    case Complaint::kName: return std::string(name);
    case Complaint::kCannotMatchAndName: return "ENUM CANT MATCH " + std::string(name);
    case Complaint::kCannotMatch: break;
    }
    return "ENUM CANT MATCH";
}

/// Few lines win, so each winner is simply moved up to its place; lines of equal length keep their order.
void putLongestWinsFirst(std::vector<Outcome>& outcomes)
{
    for (auto next = outcomes.begin(); next != outcomes.end(); ++next) {
        if (!next->matched)
            continue;
        const auto place = std::ranges::upper_bound(outcomes.begin(), next, next->markedCount(), std::greater{},
                                                    &Outcome::markedCount);
        // Rotating shifts the outcomes in between by one place, where a swap would break their
        // order.
        std::rotate(place, next, next + 1);
    }
}

} // namespace

std::optional<Symbol> findSymbol(const Rules& rules, std::string_view name)
{
    for (const SymbolName& known : rules.names) {
        if (spells(name, rules.prefix, known.name))
            return Symbol{known.id, known.type};
        const bool hasTwin = !rules.freePrefix.empty() && known.twin != FreeTwin::kNone;
        // A twin keeps the id and so pays by the same entries, but as kNotWild it no longer stands
        // in for others.
        if (hasTwin && spells(name, rules.freePrefix, known.name))
            return Symbol{known.id, known.twin == FreeTwin::kNotWild ? SymbolType::kNormal : known.type};
    }
    return std::nullopt;
}

Symbol symbolNamed(const Rules& rules, std::string_view name)
{
    return findSymbol(rules, name).value_or(Symbol{rules.fallbackId, SymbolType::kNormal});
}

// `rules` is a reference, so the machine's rules must outlive the logic. It is declared ahead of
// the tables, which are built from it.
MachineLogic::MachineLogic(const Rules& machineRules, ReelSource source)
    : rules(machineRules), source_(std::move(source)), bonusCombinations_(Combination::create(rules.lineBonuses)),
      windowCombinations_(WindowCombination::create(rules.scatters))
{
    auto entries = Combination::create(rules.pays);
    // With the highest pay first, bestCombination can stop at the first match. An entry for
    // several ids is filed under each of them.
    std::ranges::stable_sort(entries, std::greater{}, &Combination::pay);
    for (const Combination& entry : entries)
        for (int id = 0; id < SymbolSet::kIdLimit; ++id)
            if (entry.symbols.contains(id))
                combinations_[id].push_back(entry);

    if (rules.seedsCosmetics)
        randomness::seedCosmetic();
}

void MachineLogic::spin(std::int64_t bet, SpinResult& result)
{
    const Board board = drawBoard();
    show(board, result);
    evaluate(bet, board, result);
}

void MachineLogic::loadSymbol()
{
    // A source with fewer than five columns makes at() throw.
    for (int reel = 0; reel < kReelCount; ++reel)
        loadStrip(reels[reel], source_.normalColumns.at(reel));
}

void MachineLogic::loadSymbolForFree()
{
    for (int reel = 0; reel < kReelCount; ++reel)
        loadStrip(reels[reel], source_.freeSpinColumns.at(reel));
}

void MachineLogic::loadStrip(Reel& reel, const std::vector<std::string>& names) const
{
    // Without this the new strip would be appended to the one already loaded.
    reel.clearSymbols();
    for (const std::string& name : names)
        reel.pushSymbol(matchSybol(name), matchType(name));
}

int MachineLogic::matchSybol(std::string_view name) const
{
    if (const auto symbol = findSymbol(rules, name))
        return symbol->id;
    // Runs for each strip position, so an unknown name that stands on a strip three times is
    // reported three times.
    if (source_.complain)
        source_.complain(complaintAbout(name, rules.complaint));
    return rules.fallbackId;
}

SymbolType MachineLogic::matchType(std::string_view name) const
{
    // An unknown name is normal here, and raises no second complaint after matchSybol's.
    return findSymbol(rules, name).value_or(Symbol{}).type;
}

int MachineLogic::getLineId(const Outcome& outcome) const
{
    const auto line = std::ranges::find(rules.lines, outcome.line);
    return line == rules.lines.end() ? -1 : static_cast<int>(line - rules.lines.begin());
}

SymbolReel MachineLogic::drawReel(int reel) const
{
    return reels[reel].genSymbolResult(rules.rowCount);
}

Board MachineLogic::drawBoard() const
{
    // Braces evaluate from left to right, which fixes the order in which the reels take their
    // random numbers.
    return {drawReel(0), drawReel(1), drawReel(2), drawReel(3), drawReel(4)};
}

Board MachineLogic::boardOf(const SpinResult& result, int wildId) const
{
    Board board;
    for (int reel = 0; reel < kReelCount; ++reel) {
        board[reel].stop = result.stops[reel];
        for (int row = 0; row < rules.rowCount; ++row) {
            const int id = result.window.at(row, reel);
            // The window holds ids only, so a cell that was a scatter or substitutable on its
            // strip comes back as normal.
            board[reel].cells[row] = {id, id == wildId ? SymbolType::kWild : SymbolType::kNormal};
        }
    }
    return board;
}

PayLine MachineLogic::windowOf(const Board& board) const
{
    PayLine window{.rowCount = rules.rowCount};
    for (int reel = 0; reel < kReelCount; ++reel)
        for (int row = 0; row < rules.rowCount; ++row)
            window.at(row, reel) = board[reel].cells[row].id;
    return window;
}

void MachineLogic::show(const Board& board, SpinResult& result) const
{
    result.window = windowOf(board);
    for (int reel = 0; reel < kReelCount; ++reel)
        result.stops[reel] = board[reel].stop;
}

void MachineLogic::turnWild(SymbolReel& reel, int wildId) const
{
    std::fill_n(reel.cells.begin(), rules.rowCount, Symbol{wildId, SymbolType::kWild});
}

void MachineLogic::evaluate(std::int64_t bet, const Board& board, SpinResult& result) const
{
    // Lines go first, because payLines zeroes the awards that awardScatters then sets.
    payLines(bet, board, result);
    awardScatters(result.window, result);
}

void MachineLogic::payLines(std::int64_t bet, const Board& board, SpinResult& result) const
{
    result.totalWin = 0;
    result.freeSpins = 0;
    result.bonus = 0;
    // Outcomes left from an earlier evaluation are reused, perhaps in sorted order, so the loop
    // resets each one and assigns its line again.
    result.outcomes.resize(rules.lines.size());

    auto outcome = result.outcomes.begin();
    for (const LineData& line : rules.lines) {
        outcome->matched = false;
        outcome->win = 0;
        outcome->looks = {};
        outcome->line = line;
        for (int reel = 0; reel < kReelCount; ++reel)
            outcome->symbols[reel] = board[reel].cells[line.rows[reel]];

        payLine(bet, *outcome);
        // A bonus run replaces the marks that payLine set, while the line's win stays.
        raiseBonus(*outcome, result);
        result.totalWin += outcome->win;
        ++outcome;
    }
    if (rules.longestWinsFirst)
        putLongestWinsFirst(result.outcomes);
}

const Combination* MachineLogic::bestCombination(const PerReel<Symbol>& cells) const
{
    const auto bestOf = [&](const Symbol& symbol) -> const Combination* {
        for (const Combination& entry : combinations_[symbol.id])
            if (entry.match(cells))
                return &entry;
        return nullptr;
    };

    // Only two symbols can pay: the first cell's, and behind leading wilds the first one that is not wild.
    if (!cells[0].isWild())
        return bestOf(cells[0]);
    const Combination* ofWilds = bestOf(cells[0]);
    const auto real = std::ranges::find_if_not(cells, &Symbol::isWild);
    const Combination* ofReal = real == cells.end() ? nullptr : bestOf(*real);
    // On a tie the real symbol is chosen. If two leading wilds pay 50 by themselves, the run they
    // form with the next symbol is taken from 50 up, and at 40 the wilds' own entry is.
    return ofReal && (!ofWilds || ofReal->pay >= ofWilds->pay) ? ofReal : ofWilds;
}

void MachineLogic::payLine(std::int64_t bet, Outcome& outcome) const
{
    if (const Combination* best = bestCombination(outcome.symbols)) {
        outcome.matched = true;
        outcome.win = best->pay * bet;
        best->setLooks(outcome);
    }
}

void MachineLogic::raiseBonus(Outcome& outcome, SpinResult& result) const
{
    for (const BonusCombination& entry : bonusCombinations_) {
        // Only a higher award counts, so a later line that equals the best so far is not marked
        // for it. Entries run from short to long, so one line can climb from its award for three
        // to that for five.
        if (entry.pay > result.bonus && entry.match(outcome.symbols)) {
            result.bonus = entry.pay;
            outcome.matched = true;
            entry.setLooks(outcome);
        }
    }
}

int MachineLogic::countScatters(const PayLine& window, SymbolSet scatter) const
{
    return window.count(scatter);
}

void MachineLogic::awardScatters(const PayLine& window, SpinResult& result) const
{
    // The last match stands. Where a kAtLeast rule awards 3, 4 and 5 symbols, a count of 5 matches
    // all three entries and ends with the award for 5.
    for (const WindowCombination& entry : windowCombinations_)
        if (entry.match(countScatters(window, entry.symbols)))
            (entry.field == AwardField::kFreeSpins ? result.freeSpins : result.bonus) = entry.pay;
}

} // namespace tollvane::slots
