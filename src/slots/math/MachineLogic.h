#pragma once

#include "slots/math/Combination.h"
#include "slots/math/Reel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tollvane::slots {

/// Reel strips as the server sends them: for each reel, its symbols' names.
using Columns = std::vector<std::vector<std::string>>;

/// The symbol that a strip name stands for, or nothing for a name that the machine does not know.
std::optional<Symbol> findSymbol(const Rules& rules, std::string_view name);

/// The symbol that a strip name stands for; an unknown name stands for the machine's fallback.
Symbol symbolNamed(const Rules& rules, std::string_view name);

/// Where a logic gets its strips from. Whoever fills it in has checked that every strip is there and none is empty.
struct ReelSource {
    Columns normalColumns;
    Columns freeSpinColumns;
    /// Told the text of the box titled "ERROR" for each name that the machine does not know.
    std::function<void(const std::string& text)> complain;
};

/// The evaluator behind every machine whose spins are decided on the device: it draws the stops, reads the lines
/// against the machine's `Rules` and counts the scatters. Each machine's `SlotLogic` adds what its rules cannot say as
/// data, by arranging the steps below in its own `spin`. The machine's scene owns it.
class MachineLogic {
public:
    MachineLogic(const Rules& rules, ReelSource source);
    virtual ~MachineLogic() = default;

    /// Draws and evaluates a paid spin that no earlier spin has a bearing on. `bet` is per line.
    virtual void spin(std::int64_t bet, SpinResult& result);

    /// Puts the base-game or the free-spin strips on the reels.
    virtual void loadSymbol();
    virtual void loadSymbolForFree();

    int matchSybol(std::string_view name) const;
    SymbolType matchType(std::string_view name) const;

    int getLineCount() const { return static_cast<int>(rules.lines.size()); }
    /// The index of an outcome's pay line, or -1.
    int getLineId(const Outcome& outcome) const;

    const Rules& rules;
    PerReel<Reel> reels;

protected:
    const ReelSource& source() const { return source_; }
    void loadStrip(Reel& reel, const std::vector<std::string>& names) const;

    virtual SymbolReel drawReel(int reel) const;
    Board drawBoard() const;

    /// The board that a result's window shows, on which only the given symbol is wild.
    Board boardOf(const SpinResult& result, int wildId) const;
    PayLine windowOf(const Board& board) const;

    /// Copies a board's ids and stops into the result.
    void show(const Board& board, SpinResult& result) const;

    void turnWild(SymbolReel& reel, int wildId) const;

    /// Clears the result's wins and awards, and works them out anew: lines from the board, scatters from the window.
    void evaluate(std::int64_t bet, const Board& board, SpinResult& result) const;
    void payLines(std::int64_t bet, const Board& board, SpinResult& result) const;
    void awardScatters(const PayLine& window, SpinResult& result) const;

    /// The best-paying entry for a run from the first of these cells, or null.
    const Combination* bestCombination(const PerReel<Symbol>& cells) const;

    /// Sets one line's win and marks its cells.
    virtual void payLine(std::int64_t bet, Outcome& outcome) const;
    virtual int countScatters(const PayLine& window, SymbolSet scatter) const;

private:
    void raiseBonus(Outcome& outcome, SpinResult& result) const;

    ReelSource source_;
    std::array<std::vector<Combination>, SymbolSet::kIdLimit> combinations_; ///< By symbol id, highest pay first.
    std::vector<BonusCombination> bonusCombinations_;
    std::vector<WindowCombination> windowCombinations_;
};

/// Ties a machine's `SlotLogic` to its rules, and gives it its `create`.
template <class Logic, const Rules& kOwnRules, class Base = MachineLogic>
class LogicOf : public Base {
public:
    explicit LogicOf(ReelSource source) : Base(kOwnRules, std::move(source)) {}

    /// A logic with the base-game strips loaded.
    static std::unique_ptr<Logic> create(ReelSource source)
    {
        auto logic = std::make_unique<Logic>(std::move(source));
        logic->loadSymbol();
        return logic;
    }
};

} // namespace tollvane::slots
