/*
 * Plays the red hat machine, where a win clears its cells, new symbols fall in, and the chain of
 * such steps makes one spin. A Chain holds the board that lands and the rows that fall after it,
 * so landing its first board settles the whole sequence. Each step is paid on screen as it shows,
 * while the server gets the sum in one report at the end. Several tests lose, hold back or cut off
 * that report and check that a restart still gets it paid once. Such a fault has to be set before
 * the report that it is to hit.
 */
#include "journeys/slots/CascadeJourney.h"

#include "slots/Popups.h"
#include "slots/RedHat/Rules.h"

using namespace tollvane::slots;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

using Row = Rows::value_type;

constexpr int S = RedHat::kScatter;
constexpr std::int64_t kStake = 3000;
constexpr int kThreePuffs = 3;

// clang-format off
constexpr Row kNoWin   {0, 1, 8, 2, 3};
constexpr Row kFlowers {0, 0, 0, 2, 3}; // 5.00
constexpr Row kMiddle  {2, 3, 4, 1, 1};
constexpr Row kBottom  {5, 6, 7, 8, 8};

const Rows kLoss{kNoWin, kMiddle, kBottom};
// The landing wins with three flowers on the top row, and those cells are filled five times more:
// four times with flowers, then from kNoWin. That makes five wins, one on landing and four from
// the cascades.
const Chain kFourCascades  {{kFlowers, kMiddle, kBottom},                 {kFlowers, kFlowers, kFlowers, kFlowers, kNoWin}};
// Two scatters lie on the middle row from the start, and the third falls in with the last refill,
// after two wins.
const Chain kThirdScatter  {{kFlowers, {2, 3, 4, S, S}, kBottom},         {kFlowers, {S, 1, 8, 2, 3}}};
// Three scatters are there on landing, and the refill of the three winning cells brings three
// more.
const Chain kThreeThenSix  {{kFlowers, {2, 3, 4, S, S}, {5, 6, 7, S, 8}}, {{S, S, S, 2, 3}}};
// The bottom row ends in 4, 4 here, so the five 8s of the top row are the only ones on the board.
const Chain kBigWin        {{{8, 8, 8, 8, 8}, kMiddle, {5, 6, 7, 4, 4}},  {kNoWin}}; // 750.00
// clang-format on

class LittleRedHat : public MachineJourney {
protected:
    void openRedHat()
    {
        open(kRedHat, RedHat::kRules, boardsOf(kLoss, {kFourCascades, kThirdScatter, kThreeThenSix, kBigWin}));
    }
};

TEST_F(LittleRedHat, FourCascadesClimbTheMultipliersAndMakeOneReport)
{
    openRedHat();
    screenshot("red_hat");
    readPayTable(4, "red_hat_pay_table");

    land(kFourCascades.landing, kThreePuffs);
    tapSpin();
    waitFor("glow_01.png");
    play(1.1f);
    screenshot("red_hat_win");
    waitUntilGone("glow_01.png");
    waitUntil("the wind blows", [&] { return timesPlayed("big_wind") == 1; });
    play(0.75f);
    screenshot("red_hat_wind");
    waitFor("dust.png");
    play(0.2f);
    screenshot("red_hat_dust");

    // The mark climbs with each cascade and starts over at x1 after x5, so the fifth win counts
    // once. The sum is 500 x 12 = 6000.
    for (const char* mark : {"x2", "x3", "x5", "x1"})
        waitFor("mutil_normal_" + std::string(mark) + ".png");
    EXPECT_THAT(reports(), SizeIs(0));
    waitUntilIdle();
    expectBoard(kFourCascades.last());
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 500 * (1 + 2 + 3 + 5 + 1)}));
    EXPECT_TRUE(shows("mutil_normal_x1.png"));
    // Fifteen symbols land at first, and five refills drop three each: 30 in all.
    EXPECT_EQ(timesPlayed("box_crash"), 15 + 5 * 3);
    expectCoinsSettled();

    // Only the lobby button leaves the machine: the back key does nothing.
    pressBack();
    play(1);
    EXPECT_TRUE(find<SlotMachine>());
    backToLobby();
}

TEST_F(LittleRedHat, ScattersInMidChainStartASeriesOnTheOtherPage)
{
    openRedHat();
    land(kThirdScatter.landing);
    tapSpin();
    EXPECT_EQ(waitForEntry(), "10");
    screenshot("red_hat_entry");
    play(20);
    EXPECT_FALSE(machine().isInFree()) << "The dialog waits for its tap";

    // The first free spin wins ten more, and the next one a big win, under whose popup the series goes on.
    tapEntry();
    play(0.5f);
    screenshot("red_hat_page_turn");
    EXPECT_NEAR(find("bg_dark.png")->x() - find("bg.png")->x(), engine::windowSize().width, 1) << "No gap between";
    waitForFreeSpinsLeft(9);
    // The first free spin is already drawn and plays kThirdScatter again, so this board goes to
    // the second.
    land(kBigWin.landing);
    waitFor("mutil_free_spin_x6.png");
    play(1.5f);
    screenshot("red_hat_free_spins");
    // Nine are left, the first free spin adds ten, and the next draw takes one: 9 + 10 - 1 = 18.
    waitForFreeSpinsLeft(18);
    land(kLoss);
    waitFor<BigWinPopup>();
    waitForFreeSpinsLeft(17);
    EXPECT_TRUE(find<BigWinPopup>());

    EXPECT_EQ(waitForSummary(), "$2,295");
    screenshot("red_hat_summary");
    waitUntilIdle();
    play(1.1f);
    expectBoard(kThirdScatter.last());
    // In free spins the first two wins of a chain count 3 and 6 times: 500 x 3 and 500 x 6 from
    // the repeated chain. The big win gives 75000 x 3, and together they make 229500, the $2,295
    // of the summary.
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 500 + 1000}, Report{0, 1500 + 3000 + 225000}));
    expectCoinsSettled();
    backToLobby();
}

TEST_F(LittleRedHat, SixScattersKeepTheAwardAndAQueuedSpinSparesOneStartedByHand)
{
    openRedHat();
    land(kThreeThenSix.landing);
    tapSpin();
    // Still ten, though six scatters have come by the end of the chain.
    EXPECT_EQ(waitForEntry(), "10");

    // The queue comes to the first free spin 6.5 s after the dialog opened, in the middle of this one.
    land(kLoss);
    tapEntry();
    play(3);
    tap("free_spin_btn.png");
    waitForFreeSpinsLeft(9);
    const double started = now();
    waitForFreeSpinsLeft(8);
    // A queued spin that cut into the one started by hand would bring the count to 8 sooner.
    EXPECT_GT(now() - started, 3.4);

    waitUntilIdle();
    // A series that wins nothing is reported as well, with neither bet nor win.
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 500}, Report{0, 0}));
}

TEST_F(LittleRedHat, BothPagesCoverAWideWindowWhileTheyTurn)
{
    setWindowSize(2400, 1080);
    openRedHat();
    screenshot("red_hat");
    const engine::Size window = engine::windowSize();
    const auto expectCovered = [&](const engine::Node* background) {
        const engine::Rect box = background->worldBounds();
        EXPECT_LE(box.x, 0);
        EXPECT_GE(box.x + box.width, window.width);
        EXPECT_LE(box.y, 0);
        EXPECT_GE(box.y + box.height, window.height);
    };
    expectCovered(find("bg.png"));

    land(kThirdScatter.landing);
    tapSpin();
    tapEntry();
    play(0.5f);
    screenshot("red_hat_page_turn");
    const engine::Node* day = find("bg.png");
    const engine::Node* night = find("bg_dark.png");
    ASSERT_TRUE(day && night) << "Both pages show while they slide";
    EXPECT_LE(night->worldBounds().x, day->worldBounds().x + day->worldBounds().width + 1) << "No gap between them";
    // The slide must end first, because the night page cannot fill the window while the day page
    // still shows beside it.
    play(1);
    expectCovered(night);
    waitForFreeSpinsLeft(9);
    screenshot("red_hat_free_spins");
}

TEST_F(LittleRedHat, TurboWaitsForTheAnswerToTheReport)
{
    openRedHat();
    // The answer comes four seconds late, so the one second played after the tap on turbo falls
    // while the report is pending.
    server.delayNextAnswer("player/spin", std::chrono::seconds(4));
    land(kLoss);
    startAutoSpin(5);
    waitUntil("the spin is reported", [&] { return !reports().empty(); });
    // Read after the first bet has gone, so a further bet would lower the figure.
    const std::int64_t coins = paneCoins();
    tap("turbo_btn.png");
    play(1);
    EXPECT_EQ(paneCoins(), coins) << "Turbo has taken a bet while the report was pending";

    waitUntilIdle();
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 0}, Report{kStake, 0}, Report{kStake, 0}, Report{kStake, 0},
                                       Report{kStake, 0}));
    expectCoinsSettled();
}

// A chain pays each step as it shows, and reports their sum only at its end: a win that the player has seen.
TEST_F(LittleRedHat, AChainShownIsPaidOnceAfterTheGameIsClosedAtTheErrorBox)
{
    // In the first case the report does not reach the server; in the second the server has it and
    // only the answer is lost. Sending it again must therefore settle the spin in the first case
    // and change nothing in the second.
    const std::function<void(server::Server&)> losses[] = {
        [](server::Server& server) { server.dropNextRequest("player/spin"); },
        [](server::Server& server) { server.dropNextAnswer("player/spin"); },
    };
    for (const auto& lose : losses) {
        openRedHat();
        // Coins and count are read anew in each round, so the checks measure the change made by
        // one spin.
        const std::int64_t before = server.coins();
        const int settled = server.spinsSettled();
        land(kFourCascades.landing, kThreePuffs);
        lose(server);
        tapSpin();
        waitForText("Unable to reach game server", kLongWait);
        // The counter already has the bet taken off and the 6000 of all five wins added, though no
        // answer has come.
        EXPECT_EQ(paneCoins(), before - kStake + 6000);

        restart();
        waitForLobby();
        EXPECT_EQ(server.coins(), before - kStake + 6000);
        EXPECT_EQ(shownCoins(), server.coins());
        EXPECT_EQ(server.spinsSettled(), settled + 1);
        quit();
    }
}

// The game may end in the middle of a chain, whose steps have shown their wins though its report is yet to be made.
TEST_F(LittleRedHat, TheStepsShownOfAChainArePaidThoughTheGameEndsBeforeTheChain)
{
    openRedHat();
    const std::int64_t before = server.coins();
    land(kFourCascades.landing, kThreePuffs);
    tapSpin();
    // The glow belongs to the first win, and the restart comes before the next step. So 500 is
    // paid, not the 6000 of the full chain.
    waitFor("glow_01.png");
    EXPECT_THAT(reports(), SizeIs(0));

    restart();
    waitForLobby();
    EXPECT_EQ(server.coins(), before - kStake + 500);
    EXPECT_EQ(shownCoins(), server.coins());
    EXPECT_EQ(server.spinsSettled(), 1);
}

// The resend at the next start may be lost as well: the chain is then paid when the machine opens again, before a
// new report can take its place on disk.
TEST_F(LittleRedHat, AChainStillPendingAfterTheNextStartIsPaidBeforeTheNextSpin)
{
    openRedHat();
    const std::int64_t before = server.coins();
    land(kFourCascades.landing, kThreePuffs);
    server.dropNextRequest("player/spin");
    tapSpin();
    waitForText("Unable to reach game server", kLongWait);

    // Set before the restart, because the start itself sends the pending report.
    server.dropNextRequest("player/spin");
    restart();
    waitForLobby();
    EXPECT_EQ(server.coins(), before);
    EXPECT_EQ(server.spinsSettled(), 0);

    openMachine(kRedHat);
    spinTo(kLoss);
    EXPECT_EQ(server.coins(), before - kStake + 6000 - kStake);
    // The coins are back where they began, as -3000 + 6000 - 3000 = 0, and would look the same had
    // neither spin been settled. The count of two is what proves both.
    EXPECT_EQ(server.spinsSettled(), 2);
    // One more start shows that nothing is left on disk to be sent again.
    restart();
    waitForLobby();
    EXPECT_EQ(server.coins(), before - kStake + 6000 - kStake);
    EXPECT_EQ(server.spinsSettled(), 2);
}

// The report that the game gave up on reaches the server only after the next start has sent it again.
TEST_F(LittleRedHat, AChainReportServedAfterItsResendIsPaidOnce)
{
    openRedHat();
    const std::int64_t before = server.coins();
    land(kFourCascades.landing, kThreePuffs);
    server.holdNextRequest("player/spin");
    tapSpin();
    waitForText("Unable to reach game server", kLongWait);

    restart();
    waitForLobby();
    EXPECT_EQ(server.coins(), before - kStake + 6000);
    // The late copy arrives after its resend was settled, and must leave coins and count as they
    // are.
    EXPECT_EQ(server.serveHeldRequests(), 1);
    EXPECT_EQ(server.coins(), before - kStake + 6000);
    EXPECT_EQ(server.spinsSettled(), 1);
    EXPECT_EQ(shownCoins(), server.coins());
}

TEST_F(LittleRedHat, ImpatientPlayerCannotLockTheMachine)
{
    openRedHat();
    playImpatiently(900);
    EXPECT_GT(timesPlayed("hot/summary"), 1);
    expectBoardIsResult();
    backToLobby();
}

} // namespace
