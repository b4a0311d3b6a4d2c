#include "server/services/Accounts.h"

#include "server/base/Crypto.h"
#include "server/services/Friends.h"
#include "server/services/Messages.h"
#include "server/services/Shop.h"
#include "server/services/Tournaments.h"

namespace server {

Accounts::Accounts(Casino& casino)
    : Service(casino, "accounts"), config(object({{"invite_bonus", Friends::kInviteBonus},
                                                  {"show_tapjoy", 0},
                                                  {"tapjoy_probability", 0},
                                                  {"appflood_probability", 0},
                                                  {"show_fayber", 0},
                                                  {"fyber_p", 0},
                                                  {"show_applovin", 0},
                                                  {"applovin_probability", 0},
                                                  {"applovin_spin", 10}}))
{
    route("player/create", &Accounts::create);
    route("player/retrive", &Accounts::retrieve);
}

Answer Accounts::create(const Request& request)
{
    checkSignature(request, signedList(request, {"uid", "appVer", "device"}));
    checkOpen();
    const std::string& device = request.text("uid");
    if (device.empty())
        throw Refusal("no device id");
    // The device id unlocks its account, so only its digest is kept.
    Player* known = casino.players.findByDevice(md5Hex(device));
    return signIn(known ? *known : addPlayer(md5Hex(device)), device);
}

Answer Accounts::retrieve(const Request& request)
{
    // Signing in hands out the session token, so here the device id proves the player.
    checkSignature(request, signedList(request, {"playerId", "uid"}));
    Player& player = casino.players.get(request.text("playerId"));
    if (player.computer)
        throw Refusal("user not found");
    checkOpen();
    if (!sameSecret(player.device, md5Hex(request.text("uid"))))
        throw Refusal("user not found");
    return signIn(player, request.text("uid"));
}

void Accounts::checkOpen() const
{
    if (maintenance)
        throw Refusal("stop");
}

Player& Accounts::addPlayer(const std::string& device)
{
    Player& player = casino.players.add(newcomer);
    player.device = device;
    if (player.name.empty())
        player.name = "Guest" + std::to_string(player.id);
    casino.service<Messages>().welcome(player);
    casino.service<Friends>().welcome(player);
    return player;
}

Json::Value Accounts::signIn(Player& player, const std::string& device)
{
    // Made from the device id, the token can be handed out again although only its digest is stored.
    const std::string token = md5Hex("session of " + device);
    player.tokenDigest = md5Hex(token);
    issuedTokens_.insert(token);

    casino.lastSeen[player.id] = now();
    casino.service<Tournaments>().payPrizes(player);
    Friends& friends = casino.service<Friends>();
    Json::Value answer = object({
        {"playerId", player.id},
        {"name", player.name},
        {"avatar", player.avatar},
        {"token", token},
        {"tickets", player.tickets},
        {"like", friends.likesOf(player)},
        {"invite_code", friends.inviteCodeOf(player)},
        {"invite_verified", friends.wasInvited(player) ? 1 : 0},
        {"app", object({{"ver_available", availableVersion},
                        {"ver_must_last", oldestAllowedVersion},
                        {"update_url", casino.url + "update"}})},
        {"tour_api", casino.url + "tour"},
        {"config", config},
    });
    if (Shop& shop = casino.service<Shop>(); shop.offerOpen())
        answer["pays"] = shop.offerPurchasesOf(player);
    return merged(std::move(answer), totalsOf(player));
}

Json::Value totalsOf(const Player& player)
{
    return object({{"credits", player.coins},
                   {"gems", player.gems},
                   {"level", player.level},
                   {"experience", player.experience},
                   {"level_max_xp", player.levelLimit()},
                   {"total_lifetime_spins", player.lifetimeSpins}});
}

} // namespace server
