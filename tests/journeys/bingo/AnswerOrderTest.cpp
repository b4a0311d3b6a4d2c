// Two answers that tell the player's totals, reaching the game in the reverse of the order that the server served them:
// the game shows the totals of the later one, and takes from the earlier one all else that it brings.

#include "bingo/BingoRooms.h"
#include "core/DataCenter.h"
#include "journeys/bingo/BingoJourney.h"

#include <numeric>

using namespace std::chrono_literals;

namespace {

/// How the card purchase's answer comes to be served before the store pack and to reach the game after it.
struct LateCards {
    const char* name;
    void (*plan)(server::Server& server);
    int servedBeforeThePack; ///< the copies of the purchase that the server has served when the pack is bought
};

constexpr LateCards kLateCards[] = {
    {"ItsFirstAnswerHeld", [](server::Server& server) { server.delayNextAnswer("selectcards", 4s); }, 1},
    // The first answer is lost; the game's resend is answered from what the server kept, with the totals of then.
    {"ItsRepeatsAnswerHeld",
     [](server::Server& server) {
         server.dropNextAnswer("selectcards");
         server.delayNextAnswer("selectcards", 4s);
     },
     2},
};

} // namespace

class ACardPurchaseAnsweredAfterAStorePack : public BingoJourney, public testing::WithParamInterface<LateCards> {
protected:
    int ownedPowerups()
    {
        const server::Player player = *server.player();
        const auto owned = server.service<server::bingo::Bingo>()->stockOf(player);
        return std::reduce(owned.begin(), owned.end());
    }
};

INSTANTIATE_TEST_SUITE_P(Orders, ACardPurchaseAnsweredAfterAStorePack, testing::ValuesIn(kLateCards),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(ACardPurchaseAnsweredAfterAStorePack, ShowsTheTotalsOfThePackAndTheCardsThatItBought)
{
    enterShop(kEgyptBingo);
    own({});
    const auto coins = server.coins();
    GetParam().plan(server);
    tap("bingo_egypt_cards_2.png");
    waitUntil(
        "the purchase served",
        [&] { return std::ssize(server.requests("selectcards")) == GetParam().servedBeforeThePack; }, 8);
    tap("bingo_egypt_store_btn.png");
    tap("6600");
    waitUntil(
        "the pack paid", [&] { return server.coins() < coins; }, 2);
    play(1);
    ASSERT_GT(ownedPowerups(), 0);
    ASSERT_EQ(dataCenter().getCoin(), server.coins()) << "the pack's answer came first";
    tap("egypt_bingo_buy_prop_close.png");
    waitFor<BingoScene>(10);
    play(2);
    EXPECT_EQ(std::ssize(seat()->cards), 2);
    EXPECT_EQ(dataCenter().getCoin(), server.coins());
    EXPECT_EQ(dataCenter().getGem(), server.player()->gems);
    EXPECT_EQ(bingoData().powerupCount, ownedPowerups());
}
