/*
 * Plays the aladdin machine with boards fixed in advance and checks that the player sees and is
 * paid the same amounts that the server books. A board given to land stays in force until the next
 * one, so the tests wait for a picture or a free spin count before they change it. Hot re-spins
 * belong to the spin that started them and share its report, while a series of free spins gets a
 * report of its own with no stake. The lamp pot lives on the server, and its progress and award
 * reach the machine through the answers to those reports.
 */
#include "journeys/slots/AladdinJourney.h"

#include "server/services/Collections.h"

using namespace std::chrono_literals;
using server::Collections;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

class Aladdin : public AladdinJourney {
protected:
    /// The genies of the first reel with a wild and a genie beside the top one: three lines of three, seven of two.
    static constexpr std::int64_t kHotWin = (3 * 20 + 7 * 2) * 100;

    // The count is set between the lobby and the machine: the player has to exist first, and the
    // machine is to open with the pot already at this level.
    void openWithLamps(int count)
    {
        startInLobby();
        const server::Player player = *server.player();
        server.service<Collections>()->setCount(player, kAladdin, count);
        openAladdin();
    }

    /// Has the reels that are turning land hot, and the first re-spin add two sticky symbols.
    void playHotSpins()
    {
        // Each wait shows that the board before it has come into play. Without the waits, a later
        // board would replace an earlier one before the reels had landed on it.
        land(hot);
        waitFor("hot_hl_3.png");
        land(twoSticky);
        waitFor("hot_hl_1.png");
        land(loss);
    }

    /// Wins ten free spins, which will all lose.
    void playEmptySeries()
    {
        land(threeLamps);
        tapSpin();
        waitForEntry();
        land(loss);
    }
};

TEST_F(Aladdin, HotReSpinsKeepGeniesAndWildsAndAreReportedOnce)
{
    openAladdin();
    tapSpin();
    playHotSpins();
    play(1.3f);
    screenshot("aladdin_hot");
    waitUntilIdle();

    // Outside the sticky places, hot and loss hold the same symbols, so the final board is hot
    // plus the wild and the genie that the first re-spin added.
    Rows merged = hot;
    merged[0][1] = kWild;
    merged[0][2] = kGenie;
    expectBoard(merged);
    EXPECT_EQ(timesPlayed("speed-up2"), 3);
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, kHotWin, 0}));
    EXPECT_EQ(shownWin(), kHotWin);
    EXPECT_FALSE(shows("hot_hl_3.png"));
    expectCoinsSettled();
}

TEST_F(Aladdin, HotReSpinsShownArePaidOnceAfterTheGameIsClosedAtTheErrorBox)
{
    openAladdin();
    const std::int64_t before = server.coins();
    server.dropNextRequest("player/spin");
    tapSpin();
    playHotSpins();
    waitForText("Unable to reach game server", kLongWait);

    restart();
    waitForLobby();
    // The stake of 40.00 and the win of 74.00 are each booked once, which leaves the player 34.00
    // up although the first report was lost.
    EXPECT_EQ(server.coins(), before - kStake + kHotWin);
    EXPECT_EQ(shownCoins(), server.coins());
    EXPECT_EQ(server.spinsSettled(), 1);
}

TEST_F(Aladdin, AutoSpinWaitsForTheReportOfHotReSpins)
{
    openAladdin();
    land(hot);
    server.delayNextAnswer("player/spin", 4s);
    startAutoSpin(5);
    waitFor("hot_hl_3.png");
    land(loss);
    waitUntilIdle();

    // The hot spin and its re-spins count as one of the five, even though the answer to their
    // report comes four seconds late.
    EXPECT_THAT(reports(), SizeIs(5));
    EXPECT_THAT(java.calls("umenOnEvent"), testing::Contains("SLOTS_ALADIN_SPIN").Times(5));
    expectCoinsSettled();
}

TEST_F(Aladdin, FreeSpinsAreReportedAsOneSeriesAndFillThePot)
{
    openAladdin();
    const auto before = server.coins();
    land(threeLamps);
    tapSpin();
    waitFor("glow_01.png");
    play(0.5f);
    screenshot("aladdin_lamps");
    EXPECT_EQ(timesPlayed("reel_special_stop"), 3);

    // Between the award and its dialog, the stake and the way out are locked.
    tap("add_bet_btn_disable.png");
    tap("to_lobby_btn_disable.png");
    EXPECT_EQ(waitForEntry(), "10");
    EXPECT_EQ(shownBet(), kStake);
    screenshot("aladdin_entry");

    // The first free spin wins ten more, the second turns hot, the third wins a little.
    waitForFreeSpinsLeft(19);
    // The lamps still lie on the reels for the first free spin, so the count goes from 10 to 9 and
    // then up by ten to 19.
    land(hot);
    waitForFreeSpinsLeft(18);
    playHotSpins();
    waitForFreeSpinsLeft(17);
    land(smallWin);
    waitFor("item_hl.png");
    screenshot("aladdin_free_spins");
    land(loss);

    // The series adds up to 5.00 from the lamps' board, 74.00 from the hot spin and 5.00 from the
    // small win. The 5.00 of the paid spin is reported separately.
    EXPECT_EQ(waitForSummary(), "$84.00");
    screenshot("aladdin_summary");
    EXPECT_EQ(timesPlayed("hot/free-spin"), 1);
    waitForText("20/40");
    waitUntilIdle();

    expectBoard(threeLamps);
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 500, 0}, Report{0, 8400, 20}));
    expectCoinsSettled();
    EXPECT_EQ(server.coins(), before - kStake + 500 + 8400);
    screenshot("aladdin_pot");

    spinTo(smallWin);
    expectCoinsSettled();
    backToLobby();
}

TEST_F(Aladdin, FullPotBringsTheGenieEvenWhenTheAnswerIsLate)
{
    openWithLamps(Collections::kLampTarget - 5);
    tapAt(centreOf("aladdin_collect_bg.png") - engine::Vec2(0, 40));
    waitForText("Collect 40 Free");
    screenshot("aladdin_collection_intro");
    tapAt({480, 100});

    const auto before = server.coins();
    playEmptySeries();
    server.delayNextAnswer("player/spin", 8s);
    waitFor("mumbo_jumbo_dlg.png", kLongWait);
    play(2);
    screenshot("aladdin_genie");
    EXPECT_TRUE(machine().isBusy());
    waitUntilIdle();

    // The pot stood at 35 and the ten free spins take it past 40, yet it starts again at 0: the
    // surplus is not carried over.
    EXPECT_TRUE(shows("0/40"));
    // The series itself wins nothing, so whatever exceeds the stake and the small win is the pot's
    // award.
    EXPECT_GT(server.coins(), before - kStake + 500);
    expectCoinsSettled();
    spinTo(loss);
    EXPECT_EQ(timesPlayed("win_collection"), 1);
}

TEST_F(Aladdin, GenieBringsTheCoinsOfAFullPotToThePane)
{
    // The series' report fills the pot, and its answer holds the award: the pane counts it when the genie comes with
    // it, not before.
    openWithLamps(Collections::kLampTarget - 5);
    playEmptySeries();
    const auto shownFirst = waitForSummary();
    std::int64_t mostBeforeGenie = 0;
    // Keeps the highest amount seen, not the last, so that even a brief early count of the award
    // shows up. The loop also ends when time runs out, hence the check for the genie after it.
    for (const double end = now() + kLongWait; !shows("mumbo_jumbo_dlg.png") && now() < end; play(0.1f))
        mostBeforeGenie = std::max(mostBeforeGenie, paneCoins());
    ASSERT_TRUE(shows("mumbo_jumbo_dlg.png")) << "summary " << shownFirst;
    waitUntilIdle();
    EXPECT_LT(mostBeforeGenie, server.coins());
    EXPECT_EQ(paneCoins(), server.coins());
    expectCoinsSettled();
}

TEST_F(Aladdin, ProgressInAnOrdinaryAnswerIsShownAndAutoSpinGoesOn)
{
    openAladdin();
    const server::Player player = *server.player();
    // Set after the machine has opened, so the 7 can reach it through the answer to a spin.
    server.service<Collections>()->setCount(player, kAladdin, 7);
    land(loss);
    startAutoSpin(5);
    waitUntilIdle();

    EXPECT_TRUE(shows("7/40"));
    EXPECT_THAT(reports(), SizeIs(5));
    expectCoinsSettled();
}

TEST_F(Aladdin, ImpatientPlayerCannotLockTheMachine)
{
    openAladdin();
    playImpatiently(900);
    EXPECT_GT(timesPlayed("hot/summary"), 1);
    EXPECT_GT(timesPlayed("level_up"), 1);
    backToLobby();
}

} // namespace
