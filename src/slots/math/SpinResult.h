#pragma once

#include "slots/math/Rules.h"

#include <vector>

namespace tollvane::slots {

inline constexpr int kMostRows = 13;

/// The window of a machine as symbol ids, row 0 at the top. A cascade uses the same shape to say which cells it
/// removed.
struct PayLine {
    int rowCount = 3;
    std::array<PerReel<int>, kMostRows> ids{};

    int& at(int row, int reel) { return ids[row][reel]; }
    int at(int row, int reel) const { return ids[row][reel]; }

    int count(SymbolSet symbols) const;
    int countOnReel(SymbolSet symbols, int reel) const;

    /// The ids of one reel, from the top.
    std::vector<int> column(int reel) const;

    bool operator==(const PayLine&) const = default;
};

/// One evaluated pay line, whether it won or not.
struct Outcome {
    bool matched = false;
    LineData line;
    PerReel<Symbol> symbols{}; ///< The cells under the line as they were paid, which expanded wilds may have changed.
    std::int64_t win = 0;
    PerReel<bool> looks{}; ///< The cells that belong to the win.

    int markedCount() const;
};

/// What one spin, re-spin or cascade step came to. The scene owns it; the logic fills it in.
struct SpinResult {
    PayLine window;
    PerReel<int> stops{}; ///< The strip position of each reel's top row.
    std::vector<Outcome> outcomes;
    std::int64_t totalWin = 0;
    int freeSpins = 0;
    int bonus = 0;

    bool hot = false;          ///< aladdin: the first reel is full of the top symbol.
    bool panel = false;        ///< Miner: the four panel cells show one symbol.
    bool reSpin = false;       ///< Candy: a sticky wild has landed.
    PerReel<bool> wildReels{}; ///< Egypt: the reels whose left window is all wild.

    bool anyMatched() const;

    /// Takes over another result but for its stops and its re-spin, as when the base board returns after free spins.
    void copy(const SpinResult& other);
};

/// What one evaluation of a free spin (its draw, a re-spin, a cascade step) adds to its series' bound: one for itself
/// and one for each line it wins on. Showing a winning line takes longer than anything else a series does, so the count
/// keeps pace with the time the series takes to play, whatever the strips.
int seriesLinksOf(const SpinResult& evaluation);

} // namespace tollvane::slots
