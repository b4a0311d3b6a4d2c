#pragma once

#include "server/Player.h"
#include "server/base/LineGame.h"
#include "slots/math/PayLines.h"

namespace server {

/// The rules of a room's reels, three rows high. A round with three wheels is one too: only the first three digits of
/// its lines count.
struct SlotGame {
    static constexpr int kRows = 3;
    static constexpr int kNoSymbol = -1;

    std::span<const std::string_view> strips; ///< see `spinStrips`
    std::string_view alphabet;
    std::span<const tollvane::slots::Pays> pays;
    int wild = kNoSymbol;
    int scatter = kNoSymbol; ///< pays nothing by itself; the game decides what it brings
    std::span<const tollvane::slots::LineData> lines = tollvane::slots::kThirtyLines;

    Board draw(Dice& dice) const { return spinStrips(dice, strips, alphabet, kRows); }
};

/// One spin of such a game.
struct SlotSpin {
    SlotSpin(const SlotGame& game, Board board, Money bet);

    int scatterCount() const { return countOn(board, game.scatter); }
    /// As a player's "lastspin".
    Json::Value toJson() const;

    SlotGame game;
    Board board; ///< a game may still change what a cell shows; the wins stay
    Money bet;   ///< per line
    std::vector<LineWin> wins;
    Money totalWin = 0;
    bool winScatter = false;
};

} // namespace server
