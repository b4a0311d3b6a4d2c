/*
 * Deals boards of symbol ids by stopping strips at random, and scores them line by line from the
 * leftmost reel. The JSON form, the counting and the scoring all read the same reel-by-row ids.
 * Nothing is kept between calls.
 */
#include "server/base/LineGame.h"

#include "server/base/Json.h"

#include <algorithm>

namespace server {

using namespace tollvane::slots;

Json::Value toJson(const Board& board)
{
    return arrayOf(board, [](const std::vector<int>& reel) { return arrayOf(reel); });
}

Board spinStrips(Dice& dice, std::span<const std::string_view> strips, std::string_view alphabet, int rows)
{
    Board board;
    for (const std::string_view strip : strips) {
        const int stop = dice.below(static_cast<int>(strip.size()));
        auto& reel = board.emplace_back(rows);
        // The strip is a loop: with 20 symbols, a stop at 19 and 3 rows, the reel shows positions
        // 19, 0 and 1.
        for (int row = 0; row < rows; ++row)
            reel[row] = static_cast<int>(alphabet.find(strip[(stop + row) % strip.size()]));
    }
    return board;
}

int countOn(const Board& board, int symbol)
{
    int count = 0;
    for (const auto& reel : board)
        count += static_cast<int>(std::ranges::count(reel, symbol));
    return count;
}

std::vector<LineWin> winningLines(const Board& board, std::span<const LineData> lines, std::span<const Pays> pays,
                                  int wild)
{
    std::vector<LineWin> wins;
    for (int line = 0; line < std::ssize(lines); ++line) {
        // Wilds at the start leave the symbol open until another cell settles it: wild, 5, wild,
        // 5, 7 gives symbol 5 and length 4.
        int symbol = wild;
        int length = 0;
        for (; length < std::ssize(board); ++length) {
            const int cell = board[length][lines[line].rows[length]];
            if (symbol == wild)
                symbol = cell;
            else if (cell != symbol && cell != wild)
                break;
        }
        if (length < Pays::kShortestRun)
            continue;
        // A line of wilds alone still has the wild's id here, so it finds an entry only if one
        // lists the wild.
        const auto row =
            std::ranges::find_if(pays, [symbol](const Pays& entry) { return entry.symbols.contains(symbol); });
        if (row != pays.end() && row->valueOf(length) > 0)
            wins.push_back({line, symbol, length, row->valueOf(length)});
    }
    return wins;
}

} // namespace server
