/*
 * Carries the shared steps of the slot room tests: the way to a room's card, a full spin, the
 * check of the coins and the making of forged status answers. Recording starts in the constructor,
 * so that requests from the very start of the game can be counted.
 */
#include "journeys/rooms/RoomJourney.h"

#include "core/DataCenter.h"
#include "core/Util.h"
#include "engine/BitmapLabel.h"

RoomJourney::RoomJourney(std::string pack, JourneyOptions options) : Journey(options), pack_(std::move(pack))
{
    server.recordRequests();
}

void RoomJourney::tapRoomCard()
{
    // The pack is installed and the game started on the first call alone. Later calls expect the
    // lobby of the slot rooms to be showing.
    if (!std::exchange(started_, true)) {
        installPack(pack_);
        startInLobby();
        tap("rooms_btn.png");
    }
    tap("card_" + pack_ + ".png");
}

void RoomJourney::waitForRoomLobby()
{
    waitFor("card_" + pack_ + ".png");
    waitUntilGone(ofType<MenuPanelLayer>());
}

MenuPanelLayer& RoomJourney::panel()
{
    return *waitFor<MenuPanelLayer>();
}

void RoomJourney::spinAndWait()
{
    tap("spin_btn.png");
    // The disabled button has to be seen first, as otherwise the next wait could end at once on
    // the button that was just tapped.
    waitFor("spin_btn_disable.png");
    waitFor("spin_btn.png");
}

void RoomJourney::expectCoinsSettled()
{
    EXPECT_EQ(dataCenter().getCoin(), server.coins());
    EXPECT_EQ(panel().chipsLabel->text(), Util::formatChips(server.coins()));
}

std::string RoomJourney::statusAnswer(std::string room)
{
    // The search can restart from the front each time, because the digits put in never form a new
    // "OWN".
    for (std::size_t own = 0; (own = room.find("OWN")) != std::string::npos;)
        room.replace(own, 3, std::to_string(server.player()->id));
    return R"({"status": "ok", "room": )" + room + "}";
}
