/*
 * Answers the game's lobby screens with lists of machines and rooms, and runs the timed bonus.
 * Each route first names its caller through `signer` or `tokenHolder`, then builds its JSON from
 * the constant tables, the player and the public settings `levelLocks` and `listedGames`. A
 * player's place in the bonus cycle lives in a stored note, which `bonusOf` reads and `setBonus`
 * writes. Asking for the time and collecting both work from that note, so the coins announced are
 * the coins paid as long as the player's level stays the same.
 */
#include "server/services/Lobby.h"

#include "server/services/Messages.h"
#include "server/services/Tournaments.h"

namespace server {
namespace {

constexpr int kPackVersion = 1;

struct Room {
    const char* name;
    const char* pack;
};

constexpr Room kSlotRooms[] = {
    {"wheel", "wheel"},
    {"wow", "wow"},
    {"horse", "horse_racing"},
};

constexpr Room kBingoRooms[] = {
    {"bingo egypt", "egypt_bingo"},
    {"bingo pirate", "pirate_bingo"},
    {"bingo magic", "magic_bingo"},
};

struct BonusStep {
    int coins;
    int tickets;
};

// The index is the bonus level, and the table's length sets the cycle: a row added here lengthens
// it.
constexpr BonusStep kBonusSteps[] = {{1000, 0}, {1500, 0}, {2000, 0}, {3000, 0}, {5000, 5}};
constexpr int kBonusLevels = std::size(kBonusSteps);

/// A tenth more for every level of the player.
Money bonusCoins(const Player& player, int bonusLevel)
{
    // Multiplies before dividing, so nothing is rounded off until the end. At player level 6,
    // bonus level 1 gives 1500 * 15 / 10 = 2250 coins.
    return kBonusSteps[bonusLevel].coins * kCoin * (9 + player.level) / 10;
}

} // namespace

Lobby::Lobby(Casino& casino) : Service(casino, "lobby"), levelLocks(casino.options.levelLocks)
{
    for (const Game& game : kGames)
        listedGames.push_back(game.id);
    route("player/getlobbygameslist", &Lobby::listMachines);
    route("social/games", &Lobby::listRooms);
    route("player/gettimeuntilbonus", &Lobby::timeUntilBonus);
    route("player/collectbonus", &Lobby::collectBonus);
}

Answer Lobby::listMachines(const Request& request)
{
    const Player& player = signer(request);
    // `gameWithId` indexes the table by id - 1 without a range check, so `listedGames` may hold
    // only ids from 1 to `kGameCount`.
    return object({{"games", arrayOf(listedGames, [&](int id) { return entryOf(gameWithId(id), player); })}});
}

Json::Value Lobby::entryOf(const Game& game, const Player& player) const
{
    Json::Value entry = object({{"id", game.id},
                                {"name", game.name},
                                {"img", game.pack},
                                {"level_restriction", levelLocks ? game.level : 1},
                                {"player_owned", isOpenTo(player, game) ? 1 : 0},
                                {"tour", game.contest != Contest::None ? 1 : 0},
                                {"satellite", game.contest == Contest::WithSatellite ? 1 : 0},
                                {"video", casino.url + "previews/" + game.pack}});
    if (game.id == kCircus)
        entry["game_url"] = casino.url + "circus/";
    return game.id == kAladdin ? entry : merged(entry, packOf(game.pack));
}

Answer Lobby::listRooms(const Request& request)
{
    tokenHolder(request);
    const auto entry = [this](const Room& room) {
        return merged(packOf(room.pack),
                      object({{"name", room.name}, {"root", casino.url}, {"open", true}, {"king", kingOf(room.name)}}));
    };
    return object({{"slots", arrayOf(kSlotRooms, entry)}, {"bingos", arrayOf(kBingoRooms, entry)}});
}

Json::Value Lobby::packOf(const std::string& pack) const
{
    return object({{"zip_url", casino.url + "packs/" + pack + ".zip"}, {"zip_version", kPackVersion}});
}

Json::Value Lobby::kingOf(const std::string& room)
{
    // Fills the answer for rooms that have no ranking. It must be a local declared before `king`,
    // which may be a mere reference to it.
    const Player nobody;
    const Player& king = room == Tournaments::kBattleBoard ? casino.service<Tournaments>().leaderOf(room) : nobody;
    return object({{"id", std::to_string(king.id)}, {"nick", king.name}, {"avatar", king.avatar}});
}

Answer Lobby::timeUntilBonus(const Request& request)
{
    const Player& player = signer(request);
    const Bonus bonus = bonusOf(player);
    return object({{"server_time", secondsOf(now())},
                   {"seconds", secondsOf(bonus.due - now())},
                   {"credits_to_award", bonusCoins(player, bonus.level)},
                   {"bonus_level", bonus.level},
                   {"msg_count", casino.service<Messages>().unreadCount(player)}});
}

Answer Lobby::collectBonus(const Request& request)
{
    Player& player = signer(request);
    const Bonus bonus = bonusOf(player);
    // The game counts in whole seconds, so it may find the bonus due a fraction early.
    if (now() + 1s < bonus.due)
        throw Refusal("the bonus is not due yet");

    const Money coins = bonusCoins(player, bonus.level);
    const int tickets = kBonusSteps[bonus.level].tickets;
    player.coins += coins;
    player.tickets += tickets;
    // The wait runs from now, not from the old due time, so bonuses do not pile up while a player
    // is away. After level 4 comes 5 % 5 = 0, the smallest again.
    setBonus(player, bonus.level + 1, kBonusInterval);
    return object({{"server_time", secondsOf(now())},
                   {"secondsLeft", secondsOf(kBonusInterval)},
                   {"credits_to_award", coins},
                   {"tickets_to_award", tickets},
                   {"newCredits", player.coins},
                   {"newTickets", player.tickets}});
}

Lobby::Bonus Lobby::bonusOf(const Player& player)
{
    const Json::Value note = loadNote(player, "bonus");
    // A null note reads as level 0 and due at second 0, which makes a first bonus ready at once.
    return {note["level"].asInt(), Time(std::chrono::seconds(note["due"].asInt()))};
}

void Lobby::setBonus(const Player& player, int level, Duration wait)
{
    storeNote(player, "bonus", object({{"level", level % kBonusLevels}, {"due", secondsOf(now() + wait)}}));
}

} // namespace server
