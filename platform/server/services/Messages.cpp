/*
 * Keeps the players' mailboxes in one table, where each message is a row with its own unread mark.
 * `send` adds rows, `unreadCount` counts the marked ones for this service's route and for other
 * services, and `list` clears the marks.
 */
#include "server/services/Messages.h"

namespace server {
namespace {

constexpr int kListedMessages = 50;

} // namespace

Messages::Messages(Casino& casino) : Service(casino, "messages")
{
    casino.database.run("CREATE TABLE IF NOT EXISTS messages (player, sender, sender_name, text, time, unread)");
    route("message/list", &Messages::list);
    route("message/new_count", [this](const Request& request) {
        return object({{"count", unreadCount(tokenHolder(request))}});
    });
}

void Messages::send(const Player& to, const std::string& text, const Player* from)
{
    // Computer players get no mail, so callers need not check for them.
    if (to.computer)
        return;
    casino.database.run("INSERT INTO messages VALUES (?, ?, ?, ?, ?, 1)",
                        {to.id, from ? from->id : 0, from ? from->name : "Vellamora", text, secondsOf(now())});
}

void Messages::welcome(const Player& newcomer)
{
    // The list shows the newest first, so the greeting is sent last to stand on top.
    send(newcomer, "Spend your tickets in the Reward Center.");
    send(newcomer, "Welcome to Vellamora! Good luck!");
}

int Messages::unreadCount(const Player& player)
{
    return static_cast<int>(
        casino.database.number("SELECT count(*) FROM messages WHERE player = ? AND unread", {player.id}));
}

Answer Messages::list(const Request& request)
{
    const Player& player = tokenHolder(request);
    const auto rows = casino.database.run(
        "SELECT sender, sender_name, text, time FROM messages WHERE player = ? ORDER BY rowid DESC LIMIT ?",
        {player.id, kListedMessages});
    // Runs after the rows are read and has no limit, so messages beyond the 50 listed lose their
    // mark too and the count drops to 0.
    casino.database.run("UPDATE messages SET unread = 0 WHERE player = ? AND unread", {player.id});
    return object(
        {{"messages", arrayOf(rows, [](const Database::Row& row) {
              return object(
                  {{"fromId", row.id(0)}, {"fromName", row.text(1)}, {"msg", row.text(2)}, {"creatAt", row.number(3)}});
          })}});
}

} // namespace server
