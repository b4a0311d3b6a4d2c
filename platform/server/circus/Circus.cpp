/*
 * Answers the two requests of a slot machine: a spin, and the state to show when the machine is
 * opened. `spin` takes the bet or uses up a free spin, draws a `CircusSpin`, pays the win and
 * turns the boards into JSON. What must last between requests is in the player's note: `spin`
 * reads and rewrites it, and `history` only reads it. A series of free spins lives there alone, so
 * the server and not the request decides whether a spin is free.
 */
#include "server/circus/Circus.h"

#include "server/circus/CircusSpin.h"

namespace server {
namespace {

using namespace circus;

constexpr char kNote[] = "circus";
constexpr int kLackOfCoins = 26336;
constexpr int kLineCount = std::size(kLines);

/// A tier of the big-win show, and the win from which it is reached, in total bets.
struct Tier {
    const char* name;
    int from;
};

constexpr Tier kTiers[] = {{"BIG_WIN", 10}, {"SUPER_WIN", 25}, {"MEGA_WIN", 50}};

/// Each tier reached counts up to where the next begins, and the last to the win itself.
Json::Value tiersOf(Money win, Money totalBet)
{
    Json::Value tiers = object();
    // A win of 30 total bets gives BIG_WIN 25 bets, where the next tier begins, and SUPER_WIN the
    // full 30; MEGA_WIN is not reached and is left out.
    for (const Tier* tier = kTiers; tier != std::end(kTiers) && win >= tier->from * totalBet; ++tier)
        tiers[tier->name] = tier + 1 == std::end(kTiers) ? win : std::min(win, tier[1].from * totalBet);
    return tiers;
}

/// 1 in each cell for which `holds(reel, row)`.
Json::Value marks(std::invocable<int, int> auto holds)
{
    Board marked(tollvane::slots::kReelCount, std::vector<int>(kRows));
    for (int reel = 0; reel < std::ssize(marked); ++reel)
        for (int row = 0; row < kRows; ++row)
            marked[reel][row] = holds(reel, row);
    return toJson(marked);
}

Json::Value marksOf(const Board& board, int symbol)
{
    return marks([&](int reel, int row) { return board[reel][row] == symbol; });
}

/// A board that has won nothing yet.
Json::Value describeBoard(const Board& board)
{
    const Json::Value none = marks([](int, int) { return false; });
    return object({{"win", 0},
                   {"matrix", toJson(board)},
                   {"combinations", Json::arrayValue},
                   {"choose", none},
                   {"scatter_matrix", marksOf(board, kScatter)},
                   {"scatter_choose", none},
                   {"is_win_scatter", false},
                   {"wild_matrix", marksOf(board, kWild)},
                   {"special", none}});
}

Json::Value describeLanding(const CircusSpin& spin)
{
    Json::Value result = describeBoard(spin.landed);
    // Marks the cells that differ between the board as it landed and the board that is paid.
    result["special"] = marks([&](int reel, int row) { return spin.landed[reel][row] != spin.board[reel][row]; });
    return result;
}

Json::Value describeWins(const CircusSpin& spin, Money perPay)
{
    Json::Value result = describeBoard(spin.board);
    result["win"] = spin.pay() * perPay;
    for (const LineWin& win : spin.wins) {
        // A line has one row for each reel, and a win covers its first `length` reels. With a
        // length of 3, `lineChoose` has 1 for the first three reels and 0 for the rest. `choose`
        // gathers the cells of all winning lines, so a cell shared by two lines is simply set
        // twice.
        const auto& rows = kLines[win.line].rows;
        tollvane::slots::PerReel<int> chosen{};
        for (int reel = 0; reel < win.length; ++reel)
            result["choose"][reel][rows[reel]] = chosen[reel] = 1;
        result["combinations"].append(object({{"winLine", arrayOf(rows)},
                                              {"lineChoose", arrayOf(chosen)},
                                              {"win", win.pay * perPay},
                                              {"element", win.symbol}}));
    }
    if (spin.winsFreeSpins()) {
        result["is_win_scatter"] = true;
        result["scatter_choose"] = result["scatter_matrix"];
    }
    return result;
}

// `levelBonus` is above 0 only when a level was just reached, and so serves as the flag too.
Json::Value accountOf(const Player& player, Money levelBonus = 0)
{
    // The game takes an "exp" of 0 to mean that there is no news, and would miss a level reached on the point.
    return object({{"credits", player.coins},
                   {"exp", std::max<std::int64_t>(player.experience, levelBonus > 0)},
                   {"is_level_up", levelBonus > 0},
                   {"level", player.level},
                   {"level_up_bonus", levelBonus}});
}

} // namespace

Circus::Circus(Casino& casino) : Service(casino, "circus", Refusals::Coded)
{
    route("circus/app/circus.vlmspin", &Circus::spin);
    route("circus/app/circus.vlmgethistory", &Circus::history);
}

// The player's note holds the "last" result, and of the last paid spin its "bet" and its result as "base".
Answer Circus::spin(const Request& request)
{
    Player& player = tokenHolder(request, "uid", "token");
    Json::Value note = loadNote(player, kNote);
    // A player without a note reads as 0 here, and so pays for the spin.
    const int freeSpinsLeft = note["last"]["free_count"].asInt();
    const bool free = freeSpinsLeft > 0;
    // A free spin repeats the bet of the paid spin that began the series, whatever the request
    // says. Otherwise a player could win the series on a small bet and play it on a large one.
    const Money bet = free ? note["bet"].asInt() : request.integer("bet", 1);
    // Paying comes before the draw, so a refusal leaves the note and `nextBoards` untouched.
    if (!free && !player.pay(bet * kLineCount))
        throw Refusal("not enough coins", kLackOfCoins);

    // Boards queued in `nextBoards` are played first, in order; the front one is removed only
    // after the spin has been built from it.
    const CircusSpin spin = nextBoards.empty() ? CircusSpin::draw(dice) : CircusSpin(nextBoards.front(), dice);
    if (!nextBoards.empty())
        nextBoards.pop_front();
    // The factor raises the pay of free spins only. The tiers further down are still measured
    // against the plain bet.
    Json::Value last = describeWins(spin, free ? bet * kFreeSpinFactor : bet);
    const Money win = last["win"].asInt64();
    player.win(win);
    const Money levelBonus = free ? 0 : player.gainExperience(bet * kLineCount);

    // `free` counts as 1, so a free spin uses itself up. With 3 left, a free spin that wins more
    // leaves 2 plus `kFreeSpinsAwarded`.
    const int freeCount = freeSpinsLeft - free + (spin.winsFreeSpins() ? kFreeSpinsAwarded : 0);
    // `total_win` adds up the free spins alone. If the paid spin wins 40 and the next two win 30
    // and 20, it goes 0, 30, 50.
    const Json::Value series =
        object({{"free_count", freeCount}, {"total_win", free ? note["last"]["total_win"].asInt64() + win : 0}});
    note["last"] = last = merged(last, series);
    // Free spins leave these two alone, so the bet and the board that began the series last until
    // it ends.
    if (!free) {
        note["bet"] = bet;
        note["base"] = last;
    }
    storeNote(player, kNote, note);

    Json::Value result = object({{"account", accountOf(player, levelBonus)},
                                 {"win_free", !free && spin.winsFreeSpins()},
                                 {"win_more_free", free && spin.winsFreeSpins()}});
    // When the spin used its target, the game gets two boards in order: first as it landed, with
    // no win yet, then the final one with its wins. Both carry the same series.
    if (spin.usedTarget())
        result["data"].append(merged(describeLanding(spin), series));
    result["data"].append(last);
    if (const Json::Value tiers = tiersOf(win, bet * kLineCount); !tiers.empty())
        result["win_type"] = tiers;
    // The series has just ended, so the answer adds the paid spin's result.
    if (free && freeCount == 0)
        result["history"].append(note["base"]);
    return object({{"result", result}});
}

Answer Circus::history(const Request& request)
{
    const Player& player = tokenHolder(request, "uid", "token");
    // Must stay const: reading a missing member of a null value that is not const would turn it
    // into an object, and the `isNull` test below would then fail for a player who has never spun.
    const Json::Value note = loadNote(player, kNote);
    Json::Value data(Json::arrayValue);
    // In the middle of a series the last free spin is shown, with its count and total, so that
    // play goes on from there. A player without a note gets an empty list.
    if (note["last"]["free_count"].asInt() > 0)
        data.append(note["last"]);
    else if (!note.isNull())
        data.append(merged(note["base"], object({{"free_count", 0}}))); // The board that won a series starts no other.
    // Opening the machine wins nothing.
    return object(
        {{"result",
          object({{"data", data}, {"account", accountOf(player)}, {"win_free", false}, {"win_more_free", false}})}});
}

} // namespace server
