/*
 * Works out the standings of half-hour rounds whenever they are asked for. Stored scores of people
 * are joined by computer players, whose scores come from dice seeded with the round and the board;
 * sorting them gives ranks and prizes. Spins add to the running round through `addScore`, and
 * `payPrizes` later computes the same standings for ended rounds and pays from them. The last
 * stakes and big wins, which serve the notices, are held in memory and start empty with the
 * service.
 */
#include "server/services/Tournaments.h"

#include "server/services/Games.h"
#include "server/services/Messages.h"

#include <algorithm>

namespace server {
namespace {

// The thirteen shares add up to 1000, so the whole jackpot is given out once one person joins the
// twelve computer players.
constexpr int kSharesInThousand[] = {250, 200, 125, 100, 80, 60, 50, 40, 30, 25, 20, 10, 10};
constexpr Money kSatellitePrizes[] = {2'500 * kCoin, 1'000 * kCoin, 500 * kCoin};
constexpr Money kOpeningJackpot = 40'000 * kCoin;
constexpr Money kJackpotPerEntrant = 500 * kCoin;

constexpr int kGlobalRivals = 12;
// With the member this makes five places, enough for the three prizes that `standings` hands out
// without checking the size.
constexpr int kSatelliteRivals = 4;
/// What the best computer player may reach by the end of a round.
constexpr std::int64_t kBestWinnings = 12'000 * kCoin;
constexpr std::int64_t kBestSatelliteWinnings = 4'000 * kCoin;
constexpr std::int64_t kBestBattleScore = 1'500;
/// Computer players score once in each step of a round.
constexpr Duration kStep = 30s;

constexpr int kBigWinStakes = 10;
constexpr Duration kComputerNoticeInterval = 3min;

const Game* machineOf(const std::string& board)
{
    // Compares as text, so a board that is no number, such as the battle room's, simply finds no
    // machine.
    const auto game = std::ranges::find(kGames, board, [](const Game& game) { return std::to_string(game.id); });
    return game == std::end(kGames) ? nullptr : game;
}

bool hasSatellite(const std::string& board)
{
    const Game* machine = machineOf(board);
    return machine && machine->contest == Contest::WithSatellite;
}

} // namespace

int Tournaments::Standings::rankOf(PlayerId player) const
{
    const auto place = std::ranges::find(places, player, [](const Place& place) { return place.player->id; });
    return place == places.end() ? 0 : static_cast<int>(place - places.begin()) + 1;
}

Tournaments::Tournaments(Casino& casino) : Service(casino, "tournaments")
{
    // The primary key gives a player one row for each board and round; the upsert in `addScore`
    // depends on it.
    casino.database.run(
        "CREATE TABLE IF NOT EXISTS scores (board, round, player, score, paid, PRIMARY KEY (board, round, player))");
    casino.database.run("CREATE INDEX IF NOT EXISTS unpaid_scores ON scores (player) WHERE NOT paid");
}

void Tournaments::checkBoard(const std::string& board)
{
    const Game* machine = machineOf(board);
    // A known machine is judged by its contest; of all other names, only the battle board passes.
    if (machine ? machine->contest == Contest::None : board != kBattleBoard)
        throw Refusal("this game has no tournament");
}

Tournaments::Standings Tournaments::standings(const std::string& board, int round, League league, PlayerId member)
{
    Standings standings;
    for (const Database::Row& row :
         casino.database.run("SELECT player, score FROM scores WHERE board = ? AND round = ?", {board, round})) {
        if (league == League::Global || (row.id(0) == member && hasSatellite(board)))
            standings.places.push_back({&casino.players.get(row.id(0)), row.number(1)});
    }
    // A global round goes on without people: its computer players are listed even then, so
    // `leaderOf` can take the first place unchecked.
    if (league == League::Satellite && standings.places.empty())
        return standings;

    std::vector<Place>& places = standings.places;
    std::ranges::copy(rivals(board, round, league, member), std::back_inserter(places));
    // People were added first and the sort is stable, so a person ranks above a computer player
    // with the same score.
    std::ranges::stable_sort(places, std::greater(), &Place::score);

    if (league == League::Satellite) {
        for (std::size_t rank = 0; rank < std::size(kSatellitePrizes); ++rank)
            places[rank].prize = kSatellitePrizes[rank];
        return standings;
    }
    // With one person among the twelve computer players this is 40000 + 13 * 500 = 46500 coins, of
    // which the winner gets a quarter, 11625.
    standings.jackpot = kOpeningJackpot + kJackpotPerEntrant * std::ssize(places);
    for (std::size_t rank = 0; rank < std::min(places.size(), std::size(kSharesInThousand)); ++rank) {
        places[rank].share = kSharesInThousand[rank] / 1000.0;
        places[rank].prize = standings.jackpot * kSharesInThousand[rank] / 1000;
    }
    return standings;
}

std::vector<Tournaments::Place> Tournaments::rivals(const std::string& board, int round, League league, PlayerId member)
{
    const bool global = league == League::Global;
    const std::int64_t best = board == kBattleBoard ? kBestBattleScore
                              : global              ? kBestWinnings
                                                    : kBestSatelliteWinnings;
    const auto steps = kRoundLength / kStep;
    // A round has 60 steps. After 95 seconds 4 of them count, the running one included; for a
    // round that has ended the clamp keeps all 60, so its scores no longer move.
    const auto stepsDone = std::clamp<std::int64_t>((now() - startOf(round)) / kStep + 1, 1, steps);

    // Not the service's own dice: a round must read the same at every request and after a restart.
    Dice fate(round, global ? board : board + " with " + std::to_string(member));
    std::vector<Place> places;
    for (const Player& computer : casino.players.computers())
        places.push_back({&computer, 0});
    // Shuffling and cutting picks the rivals. There must be at least as many computer players as
    // are kept, or `resize` would add places with a null player.
    fate.shuffle(places);
    places.resize(global ? kGlobalRivals : kSatelliteRivals);

    for (Place& place : places) {
        // A gain averages about half the largest, hence the factor 2. In the battle room, a draw
        // of 40 percent gives 2 * 1500 * 40 / 100 / 60 = 20, and 60 gains averaging 10.5 end near
        // 630.
        const auto largestGain = static_cast<int>(2 * best * fate.between(10, 100) / 100 / steps);
        for (int step = 0; step < steps; ++step) {
            // Drawn even for steps still to come. Stopping early would shift the dice for the next
            // rival, whose score would then change with the clock.
            const int gain = fate.between(1, largestGain);
            place.score += step < stepsDone ? gain : 0;
        }
    }
    return places;
}

const Player& Tournaments::leaderOf(const std::string& board)
{
    return *standings(board, currentRound()).places.front().player;
}

Tournaments::Notice Tournaments::latestNotice(const std::string& board)
{
    // Rounds down to a three-minute mark: at 12:07:40 this is 12:06:00. A big win noted since that
    // mark is shown; otherwise the mark seeds a computer player's notice, which stays the same
    // until 12:09:00.
    const int written = secondsOf(now() - now().time_since_epoch() % kComputerNoticeInterval);
    if (bigWins_[board].id >= written)
        return bigWins_[board];
    Dice fate(written, board);
    const auto computers = casino.players.computers();
    return {written, &fate.pick(computers), fate.between(40, 300) * 10 * kCoin};
}

void Tournaments::addScore(const Player& player, const std::string& board, std::int64_t score)
{
    // `?4` uses the bound score a second time, to add it to the row already there.
    casino.database.run("INSERT INTO scores VALUES (?, ?, ?, ?, 0) ON CONFLICT DO UPDATE SET score = score + ?4",
                        {board, currentRound(), player.id, score});
}

void Tournaments::recordSpin(const Player& player, int gameId, Money stake, Money win)
{
    if (gameWithId(gameId).contest == Contest::None)
        return;
    const std::string board = std::to_string(gameId);
    // A spin that wins nothing still enters the player in the round, with a score of 0.
    addScore(player, board, win);

    // Free spins are reported without a stake, and are measured against that of the spin which won them.
    Money& lastStake = lastStakes_[player.id];
    if (stake > 0)
        lastStake = stake;
    // At a stake of 100, a win of 1000 is not enough but 1001 is. The id goes past that of the
    // latest notice, so two big wins within one second still get different, rising ids. The notice
    // keeps a pointer to the player, who has to outlive it.
    if (lastStake > 0 && win > kBigWinStakes * lastStake)
        bigWins_[board] = {std::max(secondsOf(now()), latestNotice(board).id + 1), &player, win};
}

void Tournaments::payPrizes(Player& player)
{
    // Marks the rows and fetches them in one statement, so each round is paid once. The running
    // round is left out because its scores can still change.
    for (const Database::Row& row :
         casino.database.run("UPDATE scores SET paid = 1 WHERE player = ? AND NOT paid AND round < ? "
                             "RETURNING board, round",
                             {player.id, currentRound()})) {
        for (const League league : {League::Global, League::Satellite}) {
            const Standings result = standings(row.text(0), row.integer(1), league, player.id);
            const int rank = result.rankOf(player.id);
            // Rank 0 covers boards without a satellite, whose standings come back empty.
            const Money prize = rank > 0 ? result.places[rank - 1].prize : 0;
            if (prize == 0)
                continue;
            player.coins += prize;
            const char* contest = league == League::Global ? "Tournament" : "Satellite";
            casino.service<Messages>().send(player, contest + (" rank #" + std::to_string(rank)) + ": you won $" +
                                                        coinsText(prize) + '!');
        }
    }
}

} // namespace server
