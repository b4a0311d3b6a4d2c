// A room's answer that tells the player's coins, reaching the game after a newer one that told them too: the room shows
// the coins of the newer one.

#include "core/DataCenter.h"
#include "journeys/monkey/ShownTotals.h"
#include "journeys/rooms/WheelJourney.h"

using namespace std::chrono_literals;

namespace {

class RoomAnswerOrder : public WheelJourney {};

TEST_F(RoomAnswerOrder, AStoreCheckAnsweredBeforeTheJoinThoughServedAfterItLeavesThePanelShowingItsCoins)
{
    java.storeSellsAtOnce = false;
    installPack("wheel");
    startInLobby();
    tap("credits_bg.png");
    waitFor("min_btn.png");
    tap("$9.99");
    tap("pop_close.png");
    const server::Money before = server.coins();

    tap("rooms_btn.png");
    tap("card_wheel.png");
    server.delayNextAnswer("slotswheel/quickjoin", 5s);
    tap("select_room_ok_btn.png");
    waitUntil(
        "the join served", [&] { return !server.requests("slotswheel/quickjoin").empty(); }, 5);
    java.completePurchase();
    waitUntil(
        "the check answered", [&] { return dataCenter().getCoin() == before + 40'000'00; }, 4);
    ASSERT_EQ(server.coins(), before + 40'000'00);
    ASSERT_FALSE(find<WheelDealScene>()) << "the join is still on its way";

    waitFor<WheelDealScene>();
    play(2);
    screenshot("room-entered-after-a-check");
    expectCoinsSettled();
    EXPECT_THAT(shownTotalsDifferences(*this), testing::IsEmpty());
}

} // namespace
