/*
 * Shows players' profiles and spin records to any token holder, and lets a player change their own
 * name. The player shown comes from `playerId`, while the one renamed is the token holder.
 */
#include "server/services/Profiles.h"

#include "server/services/Friends.h"
#include "server/services/Machines.h"

#include <algorithm>

namespace server {
namespace {

// Counted in bytes of UTF-8, so six letters of two bytes each reach the limit.
constexpr std::size_t kLongestName = 12;

bool isAcceptable(const std::string& name)
{
    // The search for a non-space refuses empty names as well as blank ones. Bytes are compared
    // unsigned, or those of accented letters could be negative and pass for control characters.
    return name.size() <= kLongestName && name.find_first_not_of(' ') != std::string::npos &&
           std::ranges::none_of(name, [](unsigned char byte) { return byte < ' '; }) && isUtf8(name);
}

} // namespace

Profiles::Profiles(Casino& casino) : Service(casino, "profiles")
{
    route("user/getUserInfo", &Profiles::profile);
    route("user/getRecords", &Profiles::records);
    route("user/updateName", &Profiles::rename);
}

Answer Profiles::profile(const Request& request)
{
    const Player& viewer = tokenHolder(request);
    const Player& player = casino.players.get(request.text("playerId"));
    Friends& friends = casino.service<Friends>();
    // `isFriend` looks from the viewer to the player, so swapping the arguments would ask about
    // the other's link.
    return object({{"playerId", player.id},
                   {"name", player.name},
                   {"avatar", player.avatar},
                   {"credits", player.coins},
                   {"level", player.level},
                   {"like", friends.likesOf(player)},
                   {"isFriend", friends.hasAsked(viewer, player)}});
}

Answer Profiles::records(const Request& request)
{
    tokenHolder(request);
    const Player& player = casino.players.get(request.text("playerId"));
    return object({{"slots", object({{"spins", player.lifetimeSpins},
                                     {"spinsWon", casino.service<Machines>().spinsWon(player)},
                                     {"winnings_s", coinsText(player.totalWinnings)},
                                     {"biggestWin_s", coinsText(player.biggestWin)}})}});
}

Answer Profiles::rename(const Request& request)
{
    Player& player = tokenHolder(request);
    // Checked before the assignment, so a refused name leaves the old one in place.
    if (!isAcceptable(request.text("name")))
        throw Refusal("A name has 1 to 12 letters.");
    player.name = request.text("name");
    return object({{"name", player.name}});
}

} // namespace server
