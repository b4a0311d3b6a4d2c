#include "server/services/Leaderboards.h"

#include "server/services/Games.h"

#include <ctime>
#include <ranges>

namespace server {
namespace {

using enum Tournaments::League;

constexpr int kListedPlaces = 50;
constexpr int kPollSeconds = 30;

struct PagePaths {
    const char* table;
    const char* rank;
    Leaderboards::Page page;
};

// clang-format off
constexpr PagePaths kPages[] = {
    {"tournament",              "rank",              {Global,    false}},
    {"lasttournament",          "lastrank",          {Global,    true}},
    {"satellitetournament",     "ranks",             {Satellite, false}},
    {"lastsatellitetournament", "lastsatelliterank", {Satellite, true}},
    {"socialtournament",        "socialrank",        {Global,    false, true}},
    {"lastsocialtournament",    "lastsocialrank",    {Global,    true,  true}},
};
// clang-format on

/// How a family of boards words its answers: a machine's players are ranked by their winnings and a table tells the
/// server's time inside itself; the battle room's by their score, and the time stands beside the table.
struct Wording {
    const char* measure;
    bool timeBesideTable;
};

constexpr Wording kMachineWording{"totalWinnings", false};
constexpr Wording kBattleWording{"score", true};

const Wording& wordingOf(Leaderboards::Page page)
{
    return page.battle ? kBattleWording : kMachineWording;
}

constexpr const char* kNoticeTemplates[] = {
    "$player just won $coins on this machine!",
    "A big win of $coins for $player!",
};

/// The times of a round that is over are told as text, those of the running one in seconds.
Json::Value timeOf(Time time, bool asText)
{
    if (!asText)
        return secondsOf(time);
    const std::time_t seconds = secondsOf(time);
    std::tm local{};
    char text[16];
    return std::string(text, std::strftime(text, sizeof text, "%H:%M", localtime_r(&seconds, &local)));
}

Json::Value periodOf(int round, bool over)
{
    return object({{"startTime", timeOf(Tournaments::startOf(round), over)},
                   {"endTime", timeOf(Tournaments::startOf(round + 1), over)}});
}

/// A player as the tables and the ranks name them.
Json::Value entryOf(const Tournaments::Place& place, const Wording& wording)
{
    Json::Value entry = object({{"playerId", std::to_string(place.player->id)},
                                {"playerName", place.player->name},
                                {"avatarId", place.player->avatar}});
    entry[wording.measure] = place.score;
    return entry;
}

const std::string& boardOf(const Request& request)
{
    Tournaments::checkBoard(request.word("game"));
    return request.word("game");
}

/// A number for a machine, the name for the battle room.
Json::Value gameIdOf(const Request& request)
{
    return boardOf(request) == Tournaments::kBattleBoard ? Json::Value(boardOf(request)) : request.integer("game");
}

} // namespace

Leaderboards::Leaderboards(Casino& casino) : Service(casino, "leaderboards")
{
    const std::string root = "tour/leaderboards/";
    for (const PagePaths& paths : kPages) {
        route(root + paths.table, std::bind_front(&Leaderboards::table, this, paths.page));
        route(root + paths.rank, std::bind_front(&Leaderboards::rank, this, paths.page));
    }
    route(root + "topranks", &Leaderboards::leaders);
    route("tour/notification/latest", &Leaderboards::notice);
}

Answer Leaderboards::table(Page page, const Request& request)
{
    const Wording& wording = wordingOf(page);
    const Tournaments::Standings standings = standingsOf(page, request);
    const bool asShares = page.league == Global && !page.previous;
    const auto entry = [&](const Tournaments::Place& place) {
        // Whole hundredths of a coin or a share, a prize is always told as a fraction.
        return merged(entryOf(place, wording),
                      object({{"prize", asShares ? place.share : static_cast<double>(place.prize)}}));
    };
    Json::Value tournament =
        merged(object({{"gameId", gameIdOf(request)},
                       {"jackpot", standings.jackpot},
                       {"ended", page.previous},
                       {"ranking", arrayOf(standings.places | std::views::take(kListedPlaces), entry)}}),
               periodOf(roundOf(page), page.previous));
    if (wording.timeBesideTable)
        return object({{"serverTime", secondsOf(now())}, {"tournament", tournament}});
    tournament["serverTime"] = secondsOf(now());
    return object({{"tournament", tournament}});
}

Answer Leaderboards::rank(Page page, const Request& request)
{
    const Player& player = casino.players.get(request.integer("player"));
    const Tournaments::Standings standings = standingsOf(page, request);
    const int rank = standings.rankOf(player.id);
    const Tournaments::Place place = rank > 0 ? standings.places[rank - 1] : Tournaments::Place{&player, 0};

    Json::Value entry = entryOf(place, wordingOf(page));
    entry["rank"] = rank;
    entry["tournamentId"] = roundOf(page);
    // Amounts go out whole, beyond 32 bits where they need it: the game keeps all money in 64, and shows a last
    // tournament's own winnings beside its table's.
    if (page.previous) {
        entry = merged(entry, periodOf(roundOf(page), true));
        entry["prize"] = place.prize;
        return object({{"rank", entry}});
    }
    return object({{page.league == Satellite ? "satelliteRank" : "rank", entry}, {"next", kPollSeconds}});
}

Answer Leaderboards::leaders(const Request&)
{
    Json::Value ranks(Json::arrayValue);
    for (const Game& game : kGames) {
        if (game.contest == Contest::None)
            continue;
        const Player& leader = casino.service<Tournaments>().leaderOf(std::to_string(game.id));
        ranks.append(object({{"avatarId", leader.avatar}, {"playerName", leader.name}, {"gameId", game.id}}));
    }
    return object({{"ranks", ranks}});
}

Answer Leaderboards::notice(const Request& request)
{
    const Tournaments::Notice notice = casino.service<Tournaments>().latestNotice(boardOf(request));
    return object({{"notification", object({{"gameId", gameIdOf(request).isInt() ? gameIdOf(request) : 0},
                                            {"notificationId", notice.id},
                                            {"lastModified", notice.id},
                                            {"template", kNoticeTemplates[notice.player->id % 2]},
                                            {"playerName", notice.player->name},
                                            {"winning", notice.win}})},
                   {"next", kPollSeconds}});
}

int Leaderboards::roundOf(Page page)
{
    return casino.service<Tournaments>().currentRound() - (page.previous ? 1 : 0);
}

Tournaments::Standings Leaderboards::standingsOf(Page page, const Request& request)
{
    const PlayerId member = page.league == Satellite ? request.playerId("player") : 0;
    return casino.service<Tournaments>().standings(boardOf(request), roundOf(page), page.league, member);
}

} // namespace server
