// Answers of different kinds that tell the player's totals, reaching the game in the reverse of the order that the
// server served them: the game shows the totals of the later one.

#include "core/DataCenter.h"
#include "journeys/Journey.h"

using namespace std::chrono_literals;

namespace {

class AnswerOrder : public Journey {};

TEST_F(AnswerOrder, AStoreCheckAnsweredAfterAMachinesSpinReportLeavesTheCoinsOfTheReport)
{
    startInLobby();
    const server::Money before = server.coins();
    tap("credits_bg.png");
    waitFor("min_btn.png");
    server.delayNextAnswer("verifyGooglePay", 15s);
    tap("$9.99");
    waitUntil(
        "the check served", [&] { return server.coins() == before + 40'000'00; }, 5);
    tap("pop_close.png");

    openMachine(kAladdin);
    const int spins = server.spinsSettled();
    tap("spin_btn.png");
    waitUntil(
        "the spin reported", [&] { return server.spinsSettled() == spins + 1; }, 10);
    play(3);
    ASSERT_EQ(dataCenter().getCoin(), server.coins()) << "the report came first";
    waitForText("Purchase Success", 20);
    tap("OK");
    play(2);
    EXPECT_EQ(dataCenter().getCoin(), server.coins());
    EXPECT_EQ(shownCoins(), server.coins());
}

} // namespace
