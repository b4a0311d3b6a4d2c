#include "server/services/Friends.h"

#include "server/services/Messages.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kFirstFriends = 3;
constexpr int kFirstRequests = 2;
constexpr int kInviteCodeLength = 8;
constexpr int kInviteCodeDraws = 20;
constexpr Duration kOnlineAfterRequest = 2min;
/// Computer players come and go in shifts of this length.
constexpr Duration kComputerShift = 20min;

} // namespace

Friends::Friends(Casino& casino) : Service(casino, "friends")
{
    casino.database.run("CREATE TABLE IF NOT EXISTS links (asker, asked, UNIQUE (asked, asker))");
    casino.database.run("CREATE TABLE IF NOT EXISTS invitations (player INTEGER PRIMARY KEY, code UNIQUE, inviter)");
    route("user/getfriends", [this](const Request& request) {
        return object({{"friends", list(tokenHolder(request), Link::Friend)}});
    });
    route("user/getfriendrequests", [this](const Request& request) {
        return object({{"requests", list(tokenHolder(request), Link::Request)}});
    });
    route("user/requestfriend", &Friends::request);
    route("user/acceptfriend", &Friends::accept);
    route("user/ignorefriend", &Friends::ignore);
    route("user/removefriend", &Friends::remove);
    route("user/verifyinvitecode", &Friends::verifyInviteCode);
}

void Friends::welcome(const Player& newcomer)
{
    // Codes are drawn from so many that the first is free all but always; the bound keeps a server that has run out
    // answering the others.
    for (int draw = 0;; ++draw) {
        if (draw == kInviteCodeDraws)
            throw Refusal("no invitation code is free");
        if (casino.database.changes("INSERT OR IGNORE INTO invitations VALUES (?, ?, 0)",
                                    {newcomer.id, dice.code(kInviteCodeLength)}))
            break;
    }

    const auto computers = casino.players.computers();
    for (const Player& computer : computers.first(kFirstFriends)) {
        link(computer, newcomer);
        link(newcomer, computer);
    }
    for (const Player& computer : computers.subspan(kFirstFriends, kFirstRequests))
        link(computer, newcomer);
    casino.service<Messages>().send(newcomer, computers[0].name + ": See you in the tournaments!", &computers[0]);
}

void Friends::ask(const Player& from, const Player& to)
{
    Messages& messages = casino.service<Messages>();
    link(from, to);
    if (hasAsked(to, from))
        messages.send(to, from.name + " accepted your friend request.", &from);
    else if (to.computer)
        ask(to, from);
}

bool Friends::hasAsked(const Player& from, const Player& to)
{
    return casino.database.number("SELECT count(*) FROM links WHERE asker = ? AND asked = ?", {from.id, to.id}) > 0;
}

int Friends::requestCount(const Player& player)
{
    return static_cast<int>(linkedTo(player, Link::Request).size());
}

int Friends::likesOf(const Player& player)
{
    return static_cast<int>(linkedTo(player, Link::Friend).size()) + (player.computer ? 2 * player.level : 0);
}

std::string Friends::inviteCodeOf(const Player& player)
{
    return casino.database.run("SELECT code FROM invitations WHERE player = ?", {player.id}).at(0).text(0);
}

bool Friends::wasInvited(const Player& player)
{
    return casino.database.number("SELECT inviter FROM invitations WHERE player = ?", {player.id}) != 0;
}

Answer Friends::request(const Request& request)
{
    const Player& player = tokenHolder(request);
    const Player& other = otherPlayer(request);
    if (other.id == player.id)
        throw Refusal("You cannot add yourself.");
    if (hasAsked(player, other))
        throw Refusal("You have already asked this player.");
    ask(player, other);
    return object();
}

Answer Friends::accept(const Request& request)
{
    const Player& player = tokenHolder(request);
    ask(player, waitingAsker(request, player));
    return object();
}

Answer Friends::ignore(const Request& request)
{
    const Player& player = tokenHolder(request);
    unlink(player, waitingAsker(request, player));
    return object();
}

Answer Friends::remove(const Request& request)
{
    const Player& player = tokenHolder(request);
    if (!unlink(player, otherPlayer(request)))
        throw Refusal("This player is not your friend.");
    return object();
}

Answer Friends::verifyInviteCode(const Request& request)
{
    Player& player = tokenHolder(request);
    Player* inviter = casino.players.find(static_cast<PlayerId>(
        casino.database.number("SELECT player FROM invitations WHERE code = upper(?)", {request.text("code")})));
    if (wasInvited(player))
        throw Refusal("You have already entered a code.");
    if (!inviter)
        throw Refusal("This code does not exist.");
    if (inviter == &player)
        throw Refusal("You cannot enter your own code.");

    casino.database.run("UPDATE invitations SET inviter = ? WHERE player = ?", {inviter->id, player.id});
    player.coins += kInviteBonus;
    inviter->coins += kInviteBonus;
    casino.service<Messages>().send(
        *inviter, player.name + " used your code: $" + coinsText(kInviteBonus) + " for you!", &player);
    return object({{"new_credits", player.coins}});
}

std::vector<const Player*> Friends::linkedTo(const Player& player, Link kind)
{
    std::vector<const Player*> askers;
    for (const auto& row : casino.database.run("SELECT asker FROM links WHERE asked = ? ORDER BY rowid", {player.id})) {
        const Player& asker = casino.players.get(row.id(0));
        if (hasAsked(player, asker) == (kind == Link::Friend))
            askers.push_back(&asker);
    }
    return askers;
}

Json::Value Friends::list(const Player& player, Link kind)
{
    return arrayOf(linkedTo(player, kind), [this, kind](const Player* other) {
        Json::Value row = object(
            {{"fid", other->id}, {"playerName", other->name}, {"avatarId", other->avatar}, {"level", other->level}});
        if (kind == Link::Friend)
            row["online"] = isOnline(*other);
        return row;
    });
}

const Player& Friends::otherPlayer(const Request& request)
{
    return casino.players.get(request.playerId("friendId"));
}

const Player& Friends::waitingAsker(const Request& request, const Player& player)
{
    const Player& asker = otherPlayer(request);
    if (!hasAsked(asker, player) || hasAsked(player, asker))
        throw Refusal("There is no such request.");
    return asker;
}

void Friends::link(const Player& from, const Player& to)
{
    casino.database.run("INSERT OR IGNORE INTO links VALUES (?, ?)", {from.id, to.id});
}

bool Friends::unlink(const Player& one, const Player& other)
{
    return casino.database.changes("DELETE FROM links WHERE asker = ?1 AND asked = ?2 OR asker = ?2 AND asked = ?1",
                                   {one.id, other.id});
}

bool Friends::isOnline(const Player& player) const
{
    if (player.computer)
        return (now().time_since_epoch() / kComputerShift + player.id) % 3 != 0;
    const auto seen = casino.lastSeen.find(player.id);
    return seen != casino.lastSeen.end() && now() - seen->second < kOnlineAfterRequest;
}

} // namespace server
