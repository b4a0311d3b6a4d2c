/*
 * Gives services their shared ways to register routes, identify the player behind a request and
 * keep JSON notes. The ways to identify a player end in `seen`, after the last check, so a refused
 * request does not count as a sign of life.
 */
#include "server/base/Service.h"

#include "server/base/Crypto.h"

namespace server {

Service::Service(Casino& casino, std::string_view name, Refusals refusals)
    : dice(*casino.options.seed, name), casino(casino), refusals_(refusals)
{}

void Service::route(std::string path, Routes::Handler handler)
{
    casino.routes.add(std::move(path), refusals_, std::move(handler));
}

Player& Service::tokenHolder(const Request& request)
{
    Player* player = casino.players.findByToken(request.word("token"));
    if (!player)
        throw Refusal("invalid token");
    return seen(*player);
}

// An unknown id and a wrong token get the same refusal.
Player& Service::tokenHolder(const Request& request, std::string_view idName, std::string_view tokenName)
{
    Player* player = casino.players.find(request.playerId(idName));
    if (!player)
        throw Refusal("invalid token");
    checkToken(request, *player, tokenName);
    return seen(*player);
}

Player& Service::signer(const Request& request, std::initializer_list<const char*> alsoSigned)
{
    // The signed text starts with the player's id, then the further names in the caller's order,
    // as in ",playerId=7,a=1". Another order gives another digest.
    checkSignature(request, signedList(request, {"playerId"}) + signedList(request, alsoSigned));
    Player& player = casino.players.get(request.text("playerId"));
    if (player.computer)
        throw Refusal("user not found");
    checkToken(request, player);
    return seen(player);
}

void Service::checkToken(const Request& request, const Player& player, std::string_view tokenName)
{
    // The player holds only a digest of the token, so the one sent is digested before comparing.
    if (!sameSecret(player.tokenDigest, md5Hex(request.word(tokenName))))
        throw Refusal("invalid token");
}

void Service::checkSignature(const Request& request, const std::string& list) const
{
    if (!sameSecret(request.text("key"), md5Hex(casino.keys.gameKey + list)))
        throw Refusal("invalid key");
}

std::string Service::signedList(const Request& request, std::initializer_list<const char*> names)
{
    std::string list;
    for (const std::string name : names)
        list += ',' + name + '=' + request.text(name);
    return list;
}

Json::Value Service::loadNote(const Player& player, const std::string& name)
{
    const auto rows = casino.database.run("SELECT content FROM notes WHERE player = ? AND name = ?", {player.id, name});
    // No row gives null, which callers take as nothing stored yet.
    return rows.empty() ? Json::Value() : parseJson(rows.front().text(0));
}

void Service::storeNote(const Player& player, const std::string& name, const Json::Value& note)
{
    casino.database.run("REPLACE INTO notes VALUES (?, ?, ?)", {player.id, name, toText(note)});
}

Player& Service::seen(Player& player)
{
    casino.lastSeen[player.id] = now();
    return player;
}

int secondsOf(Time time)
{
    // Rounds down, also for times before 1970.
    return static_cast<int>(std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count());
}

int secondsOf(Duration span)
{
    // 1200 ms gives 2 and -500 ms gives 0, so a count-down shows 0 only once it is over.
    return static_cast<int>(std::chrono::ceil<std::chrono::seconds>(std::max(span, 0ms)).count());
}

} // namespace server
