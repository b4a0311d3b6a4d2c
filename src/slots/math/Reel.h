#pragma once

#include "slots/math/SpinResult.h"

namespace tollvane::slots {

/// The visible cells of one reel, from the top, and where its strip stopped.
struct SymbolReel {
    std::array<Symbol, kMostRows> cells{};
    int stop = 0;
};

/// The five reels as the lines are read from them. Unlike the window it knows which cells are wild.
using Board = PerReel<SymbolReel>;

/// One reel strip: a ring of symbols, never empty once it is loaded.
class Reel {
public:
    void clearSymbols() { symbols.clear(); }
    void pushSymbol(int id, SymbolType type) { symbols.push_back({id, type}); }

    int size() const { return static_cast<int>(symbols.size()); }

    /// Positions wrap round the ring in both directions.
    int wrap(int position) const { return (position % size() + size()) % size(); }
    Symbol at(int position) const { return symbols[wrap(position)]; }

    /// The cells at a random stop.
    SymbolReel genSymbolResult(int rowCount) const;
    SymbolReel genSymbolResultWithIndex(int rowCount, int stop) const;

    std::vector<Symbol> symbols;
};

} // namespace tollvane::slots
