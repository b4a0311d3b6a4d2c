// Answers of different kinds that tell the player's totals, reaching the game in the reverse of the order that the
// server served them: the game shows the totals of the later one.

#include "core/DataCenter.h"
#include "journeys/Journey.h"
#include "journeys/monkey/ShownTotals.h"
#include "lobby/social/InviteCodeDlg.h"
#include "server/services/Friends.h"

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

TEST_F(AnswerOrder, AStoreCheckAnsweredAfterAFriendsCodeLeavesTheLobbyShowingTheTicketsThatItBrought)
{
    startInLobby();
    const server::PlayerId friendsId = server.player()->id;
    const std::string friendsCode = server.service<server::Friends>()->inviteCodeOf(*server.player());
    switchDevice(1);
    startInLobby();
    const auto me = [&] { return *server.player(friendsId + 1); };
    const server::Player before = me();
    tap("credits_bg.png");
    waitFor("min_btn.png");
    server.delayNextAnswer("verifyGooglePay", 15s);
    tap("$9.99");
    waitUntil(
        "the check served", [&] { return me().tickets > before.tickets; }, 5);
    tap("pop_close.png");

    // The friend's code pays coins alone, and is answered before the check though served after it.
    tap("option.png");
    tap("VERIFY");
    tap("textedit.png");
    type(friendsCode);
    tap(Target("VERIFY").in(ofType<InviteCodeDlg>()));
    waitFor("Successful verification.");
    tap("OK");
    ASSERT_EQ(dataCenter().getCoin(), me().coins) << "the code's answer came first";
    waitForText("Purchase Success", 20);
    tap("OK");
    play(2);

    const server::Player after = me();
    EXPECT_EQ(dataCenter().getCoin(), after.coins);
    EXPECT_EQ(dataCenter().tickets, after.tickets);
    EXPECT_THAT(shownTotalsDifferences(*this), testing::IsEmpty());
}

} // namespace
