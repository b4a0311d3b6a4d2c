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
    {"socialtournament",        "socialrank",        {Global,    false}},
    {"lastsocialtournament",    "lastsocialrank",    {Global,    true}},
};
// clang-format on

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
    return object({{"tournamentId", round},
                   {"startTime", timeOf(Tournaments::startOf(round), over)},
                   {"endTime", timeOf(Tournaments::startOf(round + 1), over)}});
}

Json::Value nameOf(const Player& player)
{
    return object({{"playerId", std::to_string(player.id)}, {"playerName", player.name}, {"avatarId", player.avatar}});
}

Json::Value entryOf(const Tournaments::Place& place, bool asShare)
{
    return merged(nameOf(*place.player), object({{"totalWinnings", place.score},
                                                 {"score", place.score},
                                                 {"prize", asShare ? Json::Value(place.share) : place.prize}}));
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
    const Tournaments::Standings standings = standingsOf(page, request);
    const bool asShares = page.league == Global && !page.previous;
    const auto entry = [asShares](const Tournaments::Place& place) { return entryOf(place, asShares); };
    const Json::Value tournament =
        object({{"gameId", gameIdOf(request)},
                {"serverTime", secondsOf(now())},
                {"jackpot", standings.jackpot},
                {"ended", page.previous},
                {"ranking", arrayOf(standings.places | std::views::take(kListedPlaces), entry)}});
    return object(
        {{"serverTime", secondsOf(now())}, {"tournament", merged(tournament, periodOf(roundOf(page), page.previous))}});
}

Answer Leaderboards::rank(Page page, const Request& request)
{
    const Player& player = casino.players.get(request.integer("player"));
    const Tournaments::Standings standings = standingsOf(page, request);
    const int rank = standings.rankOf(player.id);

    Json::Value entry = entryOf(rank > 0 ? standings.places[rank - 1] : Tournaments::Place{&player, 0}, false);
    entry["rank"] = rank;
    return object({{page.league == Satellite && !page.previous ? "satelliteRank" : "rank",
                    merged(entry, periodOf(roundOf(page), page.previous))},
                   {"next", kPollSeconds}});
}

Answer Leaderboards::leaders(const Request&)
{
    Json::Value ranks(Json::arrayValue);
    for (const Game& game : kGames) {
        if (game.contest == Contest::None)
            continue;
        const Player& leader = casino.service<Tournaments>().leaderOf(std::to_string(game.id));
        ranks.append(merged(nameOf(leader), object({{"gameId", game.id}})));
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
    const PlayerId member = page.league == Satellite ? request.integer("player") : 0;
    return casino.service<Tournaments>().standings(boardOf(request), roundOf(page), page.league, member);
}

} // namespace server
