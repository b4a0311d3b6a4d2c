/*
 * Keeps all accounts in memory and writes people back to the database only when they differ from
 * the copy last stored. The constructor loads the people and builds the computer players; after
 * that, lookups hand out pointers into these containers and callers change the players in place.
 * Such changes reach the database only at `save`.
 */
#include "server/base/Players.h"

#include "server/base/ComputerPlayers.h"
#include "server/base/Crypto.h"
#include "server/base/Database.h"
#include "server/base/Request.h"

#include <charconv>
#include <limits>

namespace server {
namespace {

Player computerPlayer(int index)
{
    const ComputerPlayer& cast = kComputerPlayers[index];
    // The remainder is from 0 to 36, so levels run from 3 to 39. Index 4 gives 44 % 37 = 7, so
    // level 10 and (150,000 + 413,750) coins.
    const int level = 3 + index * 11 % 37;
    return {.id = Players::kFirstComputerId + index,
            .computer = true,
            .name = cast.name,
            .avatar = cast.avatar,
            .coins = (150'000 + 41'375 * level) * kCoin,
            .gems = 40 * level,
            .level = level,
            .lifetimeSpins = 431 * level,
            .biggestWin = 2'150 * level * kCoin,
            .totalWinnings = 38'420 * level * kCoin};
}

// Reads by position, so the order must match the columns of the table that the constructor creates
// and the values that `save` writes.
Player playerOf(const Database::Row& row)
{
    return {.id = row.id(0),
            .name = row.text(1),
            .avatar = row.text(2),
            .tokenDigest = row.text(3),
            .device = row.text(4),
            .coins = row.number(5),
            .gems = row.number(6),
            .tickets = row.integer(7),
            .level = row.integer(8),
            .experience = row.number(9),
            .lifetimeSpins = row.integer(10),
            .biggestWin = row.number(11),
            .totalWinnings = row.number(12)};
}

} // namespace

Players::Players(Database& database, PlayerId firstPersonId) : firstPersonId(firstPersonId), database_(database)
{
    database_.run(
        "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, name, avatar, token_digest, device, coins, "
        "gems, tickets, level, experience, lifetime_spins, biggest_win, total_winnings)");
    for (const Database::Row& row : database_.run("SELECT * FROM players")) {
        const Player person = playerOf(row);
        // Both copies start equal, so a person who does not change is not written back.
        people_[person.id] = {person, person};
    }
    // The vector grows only here, which keeps later pointers to its elements valid; the map of
    // people never moves its entries.
    for (int index = 0; index < std::ssize(kComputerPlayers); ++index)
        computers_.push_back(computerPlayer(index));
}

Player& Players::add(Player newcomer)
{
    // The map is sorted by id, so its last entry has the largest. Without this check, adding 1 to
    // the largest possible id would wrap round to 0.
    if (!people_.empty() && people_.rbegin()->first == std::numeric_limits<PlayerId>::max())
        throw Refusal("no player id is left");
    newcomer.id = people_.empty() ? firstPersonId : people_.rbegin()->first + 1;
    // Only `current` is set. `stored` keeps its default value, and that difference makes the next
    // `save` write the newcomer.
    return people_[newcomer.id].current = newcomer;
}

Player* Players::find(PlayerId id)
{
    // The first test keeps the unsigned subtraction from wrapping. Ids in this range mean computer
    // players before the people are searched.
    if (id >= kFirstComputerId && id - kFirstComputerId < computers_.size())
        return &computers_[id - kFirstComputerId];
    const auto found = people_.find(id);
    return found == people_.end() ? nullptr : &found->second.current;
}

Player* Players::findByToken(std::string_view token)
{
    // Accounts hold only the digest of a token, so the given token is digested before comparing.
    // Computer players are not searched.
    const std::string digest = md5Hex(token);
    for (auto& [id, account] : people_) {
        if (sameSecret(account.current.tokenDigest, digest))
            return &account.current;
    }
    return nullptr;
}

Player* Players::findByDevice(std::string_view device)
{
    for (auto& [id, account] : people_) {
        if (sameSecret(account.current.device, device))
            return &account.current;
    }
    return nullptr;
}

Player& Players::get(PlayerId id)
{
    if (Player* player = find(id))
        return *player;
    throw Refusal("user not found");
}

Player& Players::get(std::string_view id)
{
    PlayerId number = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    // Text with anything left over, such as "12x", is looked up as id 0.
    return get(error == std::errc() && end == id.data() + id.size() ? number : PlayerId{0});
}

void Players::save()
{
    for (auto& [id, account] : people_) {
        const Player& now = account.current;
        if (now == account.stored)
            continue;
        database_.run("REPLACE INTO players VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      {id, now.name, now.avatar, now.tokenDigest, now.device, now.coins, now.gems, now.tickets,
                       now.level, now.experience, now.lifetimeSpins, now.biggestWin, now.totalWinnings});
        // Comes after the write, so if that throws, the account still counts as changed and the
        // next call tries it again.
        account.stored = now;
    }
}

} // namespace server
