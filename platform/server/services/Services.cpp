/*
 * Opens the server's services on a casino, one call for each type.
 */
#include "server/bingo/Bingo.h"
#include "server/circus/Circus.h"
#include "server/rooms/Battles.h"
#include "server/rooms/HorseRaces.h"
#include "server/rooms/WheelDeal.h"
#include "server/services/Accounts.h"
#include "server/services/Alerts.h"
#include "server/services/Avatars.h"
#include "server/services/Collections.h"
#include "server/services/Downloads.h"
#include "server/services/Friends.h"
#include "server/services/Leaderboards.h"
#include "server/services/Lobby.h"
#include "server/services/Machines.h"
#include "server/services/Messages.h"
#include "server/services/Profiles.h"
#include "server/services/Rewards.h"
#include "server/services/Shop.h"
#include "server/services/Tournaments.h"

namespace server {

// Services such as `Shop` and `Tournaments` create their tables in their constructors, and `Shop`
// and `Rewards` add their routes there, so a new service needs a line here to take part.
// `Tournaments` looks up `Messages` while it pays prizes, not in its constructor, so that lookup
// does not depend on the order of these calls.
void openServices(Casino& casino)
{
    casino.open<Accounts>();
    casino.open<Alerts>();
    casino.open<Avatars>();
    casino.open<Battles>();
    casino.open<bingo::Bingo>();
    casino.open<Circus>();
    casino.open<Collections>();
    casino.open<Downloads>();
    casino.open<Friends>();
    casino.open<HorseRaces>();
    casino.open<Leaderboards>();
    casino.open<Lobby>();
    casino.open<Machines>();
    casino.open<Messages>();
    casino.open<Profiles>();
    casino.open<Rewards>();
    casino.open<Shop>();
    casino.open<Tournaments>();
    casino.open<WheelDeal>();
}

} // namespace server
