#pragma once

#include "server/base/Dice.h"
#include "slots/math/Rules.h"

#include <json/forwards.h>

#include <vector>

/// What the slot games that the server decides have in common.
namespace server {

/// Symbol ids by reel and then by row, from the top: the layout that boards have on the wire.
using Board = std::vector<std::vector<int>>;

Json::Value toJson(const Board& board);

/// Stops each strip at random. A strip is written one character to a symbol; `alphabet[id]` is the character of an id.
Board spinStrips(Dice& dice, std::span<const std::string_view> strips, std::string_view alphabet, int rows);

int countOn(const Board& board, int symbol);

/// A run from the leftmost reel that pays.
struct LineWin {
    int line;
    int symbol;
    int length;
    int pay; ///< in bets per line
};

/// The wild stands in for every symbol that pays, but a line of nothing else wins nothing.
std::vector<LineWin> winningLines(const Board& board, std::span<const tollvane::slots::LineData> lines,
                                  std::span<const tollvane::slots::Pays> pays, int wild);

} // namespace server
