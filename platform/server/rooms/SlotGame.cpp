/*
 * Works out a spin's line wins once, when it is built, and turns it into JSON on request. The
 * matrix, scatters and wilds are read from the board as it is then, so a later change to a cell
 * shows there but not in the wins.
 */
#include "server/rooms/SlotGame.h"

#include "server/base/Json.h"

#include <algorithm>

namespace server {

// The members are initialised in the order of their declaration, so `board` already holds the
// drawn symbols when the wins are sought on it.
SlotSpin::SlotSpin(const SlotGame& game, Board drawn, Money bet)
    : game(game), board(std::move(drawn)), bet(bet), wins(winningLines(board, game.lines, game.pays, game.wild))
{
    for (const LineWin& win : wins)
        totalWin += win.pay * bet;
}

Json::Value SlotSpin::toJson() const
{
    const auto describeWin = [this](const LineWin& win) {
        Json::Value line = object({{"win", win.pay * bet}});
        for (int reel = 0; reel < std::ssize(board); ++reel) {
            line["winLine"].append(game.lines[win.line].rows[reel]);
            // Marks the reels that belong to the win: a length of 3 on five reels gives 1, 1, 1,
            // 0, 0.
            line["lineChoose"].append(reel < win.length ? 1 : 0);
        }
        return line;
    };
    const auto rowOfScatter = [this](const std::vector<int>& reel) {
        const auto cell = std::ranges::find(reel, game.scatter);
        // Only the first scatter on a reel is told, by its row from 0, or -1 if there is none.
        return cell == reel.end() ? -1 : static_cast<int>(cell - reel.begin());
    };
    const auto wildsOf = [this](const std::vector<int>& reel) {
        return arrayOf(reel, [this](int symbol) { return symbol == game.wild ? 1 : 0; });
    };

    // The qualified name is needed because the member `toJson` hides the free function.
    return object({{"matrix", server::toJson(board)},
                   {"combinations", arrayOf(wins, describeWin)},
                   {"scatterInfo", object({{"scatterNumber", scatterCount()},
                                           {"scatters", arrayOf(board, rowOfScatter)},
                                           {"winScatter", winScatter}})},
                   {"wildInfo", arrayOf(board, wildsOf)},
                   {"totalWin", totalWin}});
}

} // namespace server
