/*
 * Keeps one row for each player and place with what an unfinished round would owe. `hold` writes
 * or clears it, `forgetEnded` drops rows whose time has passed, and `refundAll` pays back the rest
 * at the start and empties the table.
 */
#include "server/base/Stakes.h"

#include "server/base/Database.h"
#include "server/base/Json.h"
#include "server/base/Players.h"

#include <algorithm>

namespace server {

bool Stakes::Stake::isEmpty() const
{
    // `stockNote` and `until` do not count: a stake with a note's name but only zero counts is
    // empty.
    return coins == 0 && gems == 0 && std::ranges::all_of(stock, [](int count) { return count == 0; });
}

Stakes::Stakes(Database& database, Players& players) : database_(database), players_(players)
{
    database_.run("CREATE TABLE IF NOT EXISTS stakes (player, place, coins, gems, stock_note, stock, "
                  "PRIMARY KEY (player, place))");
    // The statement above leaves an existing table as it is, so the column is added apart, and
    // only once, since adding it twice would fail. Rows from before it hold null, which
    // `forgetEnded` passes over.
    if (database_.number("SELECT COUNT(*) FROM pragma_table_info('stakes') WHERE name = 'until'") == 0)
        database_.run("ALTER TABLE stakes ADD COLUMN until");
}

void Stakes::hold(const Player& player, const std::string& place, const Stake& stake)
{
    if (stake.isEmpty())
        return settle(player, place);
    // No end known reads as 0, which no time is before.
    const std::int64_t until = stake.until ? stake.until->time_since_epoch().count() : 0;
    database_.run(
        "REPLACE INTO stakes (player, place, coins, gems, stock_note, stock, until) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {player.id, place, stake.coins, stake.gems, stake.stockNote, toText(arrayOf(stake.stock)), until});
}

void Stakes::settle(const Player& player, const std::string& place)
{
    database_.run("DELETE FROM stakes WHERE player = ? AND place = ?", {player.id, place});
}

void Stakes::forgetEnded(Time now)
{
    // `until` is compared in the clock's own ticks, as `hold` wrote it.
    database_.run("DELETE FROM stakes WHERE until > 0 AND until <= ?",
                  {static_cast<std::int64_t>(now.time_since_epoch().count())});
}

void Stakes::refundAll()
{
    for (const Database::Row& row : database_.run("SELECT player, coins, gems, stock_note, stock FROM stakes")) {
        Player* player = players_.find(row.id(0));
        if (!player)
            continue;
        // Money goes back before the stock is looked at, so a row with no usable stock still
        // returns its coins and gems.
        player->coins += row.number(1);
        player->gems += row.number(2);
        const Json::Value stock = parseJson(row.text(4));
        if (row.text(3).empty() || !stock.isArray() || stock.empty())
            continue;
        const auto kept =
            database_.run("SELECT content FROM notes WHERE player = ? AND name = ?", {player->id, row.text(3)});
        Json::Value note = kept.empty() ? Json::Value(Json::arrayValue) : parseJson(kept.front().text(0));
        if (!note.isArray())
            continue;
        for (Json::ArrayIndex kind = 0; kind < stock.size(); ++kind)
            note[kind] = note.get(kind, 0).asInt() + stock[kind].asInt();
        database_.run("REPLACE INTO notes VALUES (?, ?, ?)", {player->id, row.text(3), toText(note)});
    }
    // Rows passed over above go too, so the next start gives nothing back twice.
    database_.run("DELETE FROM stakes");
}

} // namespace server
