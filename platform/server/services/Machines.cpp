/*
 * Serves the machines' strips and bet steps, and books the spins that devices report. A report
 * goes through `spin`, which looks its key up, checks the signature and takes the stake before
 * `book` changes anything else. The table of reports and `lifetimeSpins` belong together: a row's
 * number is the count before that spin, modulo `kRememberedReports`. New reports, repeats and
 * `playerInfo` all answer through `stateOf`, so the game reads the same fields from each.
 */
#include "server/services/Machines.h"

#include "server/services/Accounts.h"
#include "server/services/Collections.h"
#include "server/services/Lobby.h"
#include "server/services/Tournaments.h"
#include "server/strips/Strips.h"

#include <algorithm>

namespace server {
namespace {

/// A game repeats only its latest report, and this many are recognised.
constexpr int kRememberedReports = 100;

/// A bet per line, the level that opens it, and the level from which it is the one proposed.
struct BetStep {
    int bet;
    int level;
    int proposedFrom;
};

// No player reaches this level, so such a step can be chosen but is not proposed.
constexpr int kNever = std::numeric_limits<int>::max();

// clang-format off
constexpr BetStep kBetSteps[] = {
    {    10,  1, kNever},
    {    25,  1, kNever},
    {    50,  1, kNever},
    {   100,  1,  1},
    {   200,  1,  3},
    {   500,  1,  6},
    { 1'000,  1, 10},
    { 2'000,  2, 20},
    { 3'000,  3, kNever},
    { 5'000,  4, kNever},
    { 7'500,  6, kNever},
    {10'000,  8, kNever},
    {20'000, 12, kNever},
    {50'000, 20, kNever},
};
// clang-format on

Json::Value betsOf(const Player& player)
{
    // Later steps overwrite the default, so `proposedFrom` must rise down the table, and may not
    // lie below the step's own `level`. At level 7 the default goes from 100 to 200 to 500, and
    // the bets end at 7'500.
    Json::Value bets = object();
    for (const BetStep& step : kBetSteps) {
        if (player.level >= step.level)
            bets["denominations"].append(step.bet);
        if (player.level >= step.proposedFrom)
            bets["default_denomination"] = step.bet;
    }
    return bets;
}

int gameIdOf(const Request& request)
{
    return request.integer("gameId", 1, kGameCount);
}

Json::Value stateOf(const Player& player, Json::Value collections)
{
    return merged(merged(totalsOf(player), betsOf(player)),
                  object({{"leveled_up", false}, {"games", std::move(collections)}}));
}

} // namespace

Machines::Machines(Casino& casino) : Service(casino, "machines")
{
    casino.database.run("CREATE TABLE IF NOT EXISTS reports (player, number, key, PRIMARY KEY (player, number))");
    route("SlotsConfigure/getConfigure", &Machines::configure);
    route("player/playerinfo", &Machines::playerInfo);
    route("player/spin", &Machines::spin);
}

void Machines::setStrips(int gameId, const Strips& normal, const Strips& free)
{
    const auto names = [](const std::vector<std::string>& strip) { return arrayOf(strip); };
    // Only the two column lists are replaced; the rest of the configuration stays. On a null
    // configuration this creates an object, and `configure` then no longer refuses the machine.
    configuration(gameId)["normal_columns"] = arrayOf(normal, names);
    configuration(gameId)["free_spin_columns"] = arrayOf(free.empty() ? normal : free, names);
}

Json::Value& Machines::configuration(int gameId)
{
    // Loaded on first use and then kept, even when null. Changes made through the reference last,
    // and it stays valid because a map does not move its elements.
    if (!configurations_.contains(gameId))
        configurations_[gameId] = strips::configurationOf(gameId);
    return configurations_[gameId];
}

int Machines::spinsWon(const Player& player)
{
    return player.computer ? player.lifetimeSpins / 3 : loadNote(player, "spins won").asInt();
}

Answer Machines::configure(const Request& request)
{
    signer(request, {"gameId"});
    const Json::Value& strips = configuration(gameIdOf(request));
    if (strips.isNull())
        throw Refusal("this game has no strips");
    return strips;
}

Answer Machines::playerInfo(const Request& request)
{
    Player& player = signer(request, {"gameId"});
    // Comes before `stateOf`, so that the totals sent already include what this changes on the
    // player.
    casino.service<Tournaments>().payPrizes(player);
    return stateOf(player, casino.service<Collections>().describe(player, gameIdOf(request)));
}

Answer Machines::spin(const Request& request)
{
    Player& player = casino.players.get(request.text("playerId"));
    // A repeat is signed over the count of its own time, and so is checked like a new report.
    const std::optional<int> bookedAt = countWhenBooked(player, request.word("key"));
    // The order of the fields is part of what is signed, with the spin count between `creditWon`
    // and `freeSpin`. The key must be looked up first, because it decides which count goes in.
    checkSignature(request, signedList(request, {"playerId", "gameId", "totalBet", "creditWon"}) +
                                ",total_lifetime_spins=" + std::to_string(bookedAt.value_or(player.lifetimeSpins)) +
                                signedList(request, {"freeSpin"}));
    checkToken(request, player);
    // A repeat gets the present state, and nothing is paid or booked again.
    if (bookedAt)
        return stateOf(player, casino.service<Collections>().describe(player, gameIdOf(request)));

    const Report report{.gameId = gameIdOf(request),
                        .stake = request.integer("totalBet"),
                        .win = request.amount("creditWon"),
                        .collected = std::max(request.integer("freeSpin", -1, 1'000'000), 0)};
    if (player.computer)
        throw Refusal("user not found");
    // A stake that is turned down ends here, before `book` stores the key or moves the count.
    if (!player.pay(report.stake))
        throw Refusal("not enough credits");
    return book(player, report, request.word("key"));
}

std::optional<int> Machines::countWhenBooked(const Player& player, const std::string& key)
{
    const auto rows = casino.database.run("SELECT number FROM reports WHERE player = ? AND key = ?", {player.id, key});
    if (rows.empty())
        return std::nullopt;
    // Only the last places of the count are kept, but the report is one of the latest, which fixes the rest.
    const int latest = player.lifetimeSpins - 1;
    // With 203 spins booked, the latest has number 202. A row that holds 98 lies (202 - 98) % 100
    // = 4 before it, so its count was 198.
    return latest - (latest - rows.front().integer(0)) % kRememberedReports;
}

Json::Value Machines::book(Player& player, const Report& report, const std::string& key)
{
    casino.lastSeen[player.id] = now();
    // Stores the count before this spin, then raises it. Count 250 goes to number 50 and replaces
    // the row of spin 150, so a player has at most 100 rows.
    casino.database.run("REPLACE INTO reports VALUES (?, ?, ?)",
                        {player.id, player.lifetimeSpins++ % kRememberedReports, key});
    player.win(report.win);
    if (report.win > 0)
        storeNote(player, "spins won", spinsWon(player) + 1);
    casino.service<Tournaments>().payPrizes(player);
    casino.service<Tournaments>().recordSpin(player, report.gameId, report.stake, report.win);

    const int levelBefore = player.level;
    const Money levelBonus = player.gainExperience(report.stake);
    Json::Value collections =
        casino.service<Collections>().collect(player, report.gameId, report.stake, report.collected);

    // Built last, so the totals and bets reflect the win, the prizes, the new level and the
    // collections.
    Json::Value answer = stateOf(player, std::move(collections));
    if (player.level > levelBefore) {
        answer["leveled_up"] = true;
        answer["leveled_up_bonus"] = levelBonus;
        answer["unlock_slot"] = opensMachine(levelBefore, player.level);
    }
    return answer;
}

bool Machines::opensMachine(int levelBefore, int levelNow)
{
    // Looks at each level passed, as one spin may gain several: from 4 to 6, the machines of
    // levels 5 and 6 count.
    return casino.service<Lobby>().levelLocks && std::ranges::any_of(kGames, [&](const Game& game) {
               return game.level > levelBefore && game.level <= levelNow;
           });
}

} // namespace server
