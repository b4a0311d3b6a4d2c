// What all machines share, played at aladdin.

#include "journeys/slots/AladdinJourney.h"

#include "engine/ProgressBar.h"
#include "lobby/ZLPayDialog.h"
#include "slots/GameLine.h"
#include "slots/Popups.h"
#include "ui/ZLWaitingDialog.h"

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

using SlotGame = AladdinJourney;

TEST_F(SlotGame, SpinPaysTheBoardOnScreenAtTheChosenBet)
{
    openAladdin();
    const auto before = server.coins();
    EXPECT_EQ(shownBet(), kStake);
    screenshot("aladdin");

    tap("add_bet_btn.png");
    EXPECT_EQ(shownBet(), 2 * kStake);
    land(smallWin);
    tapSpin();
    // The counter gives up the bet at the tap, without waiting for the reels or the server.
    EXPECT_EQ(paneCoins(), before - 2 * kStake);
    const double started = now();
    waitUntilIdle();
    EXPECT_NEAR(now() - started, 3.5, 0.15);

    expectBoard(smallWin);
    // The win grows with the bet: the same board pays 500 at kStake and 1000 at twice that.
    EXPECT_EQ(shownWin(), 1000);
    EXPECT_THAT(reports(), ElementsAre(Report{2 * kStake, 1000, 0}));
    expectCoinsSettled();
    EXPECT_EQ(server.coins(), before - 2 * kStake + 1000);
    EXPECT_THAT(find<GameLine>()->shownLines(), ElementsAre(0));
    EXPECT_EQ(timesPlayed("reel_stop"), 5);
    backToLobby();
}

TEST_F(SlotGame, BetStaysWithinTheListAndThePlayersMeans)
{
    startInLobby();
    // Set before the machine opens, so that it starts out with these coins.
    server.player()->coins = 499;
    openAladdin();

    // The bet is forty times a figure from the list. The taps down end at 10, which makes 400, and
    // the taps up at 200, which makes 8000.
    for (int taps = 0; taps < 5; ++taps)
        tap("reduce_bet_btn.png");
    EXPECT_EQ(shownBet(), 40 * 10);
    for (int taps = 0; taps < 8; ++taps)
        tap("add_bet_btn.png");
    EXPECT_EQ(shownBet(), 40 * 200);
}

TEST_F(SlotGame, BigWinIsCountedUpAndBlocksSpinsMeanwhile)
{
    openAladdin();
    land(bigWin);
    tapSpin();
    waitFor<BigWinPopup>();
    // The win of 45000 holds 11 whole bets: 2 x 11 + 2 = 24.
    EXPECT_EQ(count("penqian.png"), 24) << "Two coins for each total bet won, and two more";
    const double opened = now();
    play(3);
    screenshot("slots_big_win");
    waitForText("$450");
    waitUntilIdle();
    EXPECT_NEAR(now() - opened, 7.2, 0.1);
    expectCoinsSettled();
    screenshot("aladdin_line");
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 45000, 0}));
}

TEST_F(SlotGame, EachLevelUpCanBeClosedAndMayRaiseTheBet)
{
    openAladdin();
    // A landed board stays in force until another is chosen, so this one serves the spins of both
    // levels.
    land(loss);
    for (const std::string bonus : {"$500.00", "$750.00"}) {
        // Needed in each round, since a level up leaves the next one out of reach of a single
        // spin.
        bringLevelUpNear();
        tapSpin();
        waitForText(bonus);
        play(3);
        screenshot("slots_level_up");
        tap("leveup_ok.png");
        waitUntilIdle();
        expectCoinsSettled();
    }
    EXPECT_EQ(shownBet(), 2 * kStake) << "Level 3 proposes twice the bet";
    tap("reduce_bet_btn.png");
    EXPECT_EQ(shownBet(), kStake);
}

TEST_F(SlotGame, LevelUpClosedWhileTheReelsTurnLeavesTheSpinItsFreeSpins)
{
    openAladdin();
    bringLevelUpNear();
    land(threeLamps);
    tapSpin();
    waitFor("leveup_ok.png");
    ASSERT_TRUE(machine().isBusy());
    // The place is kept rather than the picture, so the taps below hit the button's spot whatever
    // it shows by then.
    const engine::Vec2 spin = centreOf("spin_btn_disable.png");
    tap("leveup_ok.png");
    // Five taps within about a second, while the spin is still on. Had one of them started a spin,
    // there would be a second bet and a second report.
    for (int taps = 0; taps < 5; ++taps) {
        tapAt(spin);
        play(0.2f);
    }

    EXPECT_EQ(waitForEntry(), "10");
    expectBoard(threeLamps);
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 500, 0}));
}

TEST_F(SlotGame, PayTableOpensOnItsFirstPageEveryTime)
{
    openAladdin();
    readPayTable(3, "aladdin_pay_table");

    tap("pay_table_btn.png");
    // Had the table opened on its third page, this tap would lead to the second and not to pt_01.
    tap("paytable_left.png");
    EXPECT_TRUE(shows("pt_01.png"));
}

TEST_F(SlotGame, FiveTurboAutoSpinsGiveFiveReportsEvenWhenAnAnswerIsSlow)
{
    openAladdin();
    land(smallWin);
    tap("autospin_btn.png");
    screenshot("slots_auto_spin_chooser");
    // A tap beside the chooser closes it without a choice, so neither its numbers nor the stop
    // button of a running auto spin may show.
    tapAt({300, 400});
    EXPECT_FALSE(shows("1000"));
    EXPECT_FALSE(shows("stop_btn.png"));

    // Only the first report is answered late. Five equal reports in the end show that no spin was
    // skipped or reported twice because of it.
    server.delayNextAnswer("player/spin", 3s);
    const double started = now();
    startAutoSpin(5);
    play(1.5f);
    tap("turbo_btn.png");
    screenshot("slots_auto_spin");
    waitUntilIdle();

    EXPECT_THAT(reports(), testing::AllOf(SizeIs(5), Each(Report{kStake, 500, 0})));
    EXPECT_LT(now() - started, 18) << "Without turbo it would take 29 s";
    expectCoinsSettled();
}

TEST_F(SlotGame, StopDuringTheLinesCostsNoFurtherBet)
{
    openAladdin();
    land(smallWin);
    startAutoSpin(10);
    waitFor("item_hl.png");
    tap("stop_btn.png");
    // A spin with this win takes about 3.5 seconds, so eight are enough for a further one to show
    // up in the reports.
    play(8);
    EXPECT_THAT(reports(), SizeIs(1));
    expectCoinsSettled();
    backToLobby();
}

TEST_F(SlotGame, RunningOutOfCoinsEndsAutoSpinAndOpensTheShop)
{
    startInLobby();
    // The first spin takes the counter to exactly 0, so the second of the five cannot be paid and
    // the shop opens instead.
    server.player()->coins = kStake;
    openAladdin();
    land(loss);
    startAutoSpin(5);
    waitFor<ZLPayDialog>();

    EXPECT_THAT(reports(), SizeIs(1)) << "Coins equal to the bet pay for one spin";
    EXPECT_EQ(timesPlayed("no-money"), 1);
    EXPECT_TRUE(shows("spin_btn.png"));
    EXPECT_EQ(paneCoins(), 0);
}

TEST_F(SlotGame, LostAnswerIsPaidOnceAfterARestart)
{
    openAladdin();
    const auto before = server.coins();
    land(smallWin);
    // The server gets this report and only the answer is lost, so the copy sent at the next start
    // must not be settled a second time.
    server.dropNextAnswer("player/spin");
    tapSpin();
    waitForText("Unable to reach game server");
    tap("OK");
    EXPECT_TRUE(hasEnded());

    restart();
    waitForLobby();
    EXPECT_EQ(server.spinsSettled(), 1);
    EXPECT_EQ(server.coins(), before - kStake + 500);
    EXPECT_EQ(shownCoins(), server.coins());
}

TEST_F(SlotGame, SpinThatNeverArrivedIsSentAgainAtTheNextStartWithItsToken)
{
    openAladdin();
    const auto before = server.coins();
    land(smallWin);
    server.dropNextRequest("player/spin");
    tapSpin();
    waitForText("Unable to reach game server");
    tap("OK");
    // Unlike with a lost answer, the server has settled nothing before the restart.
    EXPECT_EQ(server.spinsSettled(), 0);

    // The token of the first start is gone with it: the spin goes again with that of the second.
    restart();
    waitForLobby();
    EXPECT_EQ(server.spinsSettled(), 1);
    EXPECT_EQ(server.coins(), before - kStake + 500);
    EXPECT_EQ(shownCoins(), server.coins());
}

TEST_F(SlotGame, SlowAnswerBringsTheSpinnerAndThenPlayGoesOn)
{
    openAladdin();
    land(smallWin);
    server.delayNextAnswer("player/spin", 9s);
    tapSpin();
    // The waiting dialog has to come between 5.9 and 7.4 seconds after the tap. The answer, nine
    // seconds late, is then still on its way.
    play(5.9f);
    EXPECT_EQ(find<ZLWaitingDialog>(), nullptr);
    waitFor<ZLWaitingDialog>(1.5f);
    waitUntilIdle();
    EXPECT_EQ(find<ZLWaitingDialog>(), nullptr);
    expectBoard(smallWin);
}

TEST_F(SlotGame, PurchaseAtTheMachineFliesIntoTheCounter)
{
    openAladdin();
    const auto before = server.coins();
    tap("add_coins_btn.png");
    waitFor<ZLPayDialog>();
    waitFor("min_btn.png");
    screenshot("slots_shop");
    // The price is looked for inside the dialog only, so an amount shown by the machine behind it
    // cannot be tapped by mistake.
    tap(textWith("$").in(ofType<ZLPayDialog>()).nth(0));
    waitUntil("twenty coins fly", [&] { return count("penqian.png") == 20; });
    EXPECT_GT(server.coins(), before);
    expectCoinsSettled();
}

TEST_F(SlotGame, RefusedReportIsLoggedAndLocksTheMachine)
{
    openAladdin();
    server.refuseNextRequest("player/spin");
    land(loss);
    tapSpin();
    waitForText("Invalid Spin data. Please retry later!");
    // Longer than a plain spin lasts, so a machine that is still busy is locked and not just
    // playing.
    play(5);
    EXPECT_TRUE(machine().isBusy());
    EXPECT_THAT(java.calls("logError"), ElementsAre(testing::HasSubstr("||,playerId=")));
}

TEST_F(SlotGame, OddServerValuesLeaveTheMachineStanding)
{
    // The answers below are invented, so the coins on screen cannot agree with those the server
    // keeps.
    coinsFollowTheServer = false;
    openAladdin();
    for (int taps = 0; taps < 3; ++taps)
        tap("add_bet_btn.png");
    server.replaceNextAnswer("player/spin", R"({"status": "ok", "credits": 4000000000000})");
    land(smallWin);
    tapSpin();
    waitUntil("no more than thirty coins fly", [&] { return count("penqian.png") == 30; });
    waitUntilIdle();

    // The credits go far beyond 32 bits. A level that needs 0 experience must leave the bar at 0
    // percent rather than divide by zero, and an empty list of bets leaves a bet of 0.
    server.replaceNextAnswer("player/spin", R"({"status": "ok", "credits": 9000000000000, "level": 2, "experience": 5,
        "level_max_xp": 0, "leveled_up": true, "denominations": []})");
    land(smallWin);
    tapSpin();
    tap("leveup_ok.png");
    waitUntilIdle();
    play(1.1f);
    EXPECT_EQ(paneCoins(), 9'000'000'000'000);
    EXPECT_EQ(find<engine::ProgressBar>()->percent(), 0);

    tap("reduce_bet_btn.png");
    EXPECT_EQ(shownBet(), 0);
    // With a bet of 0 the tap starts no spin but leads to the shop.
    tapSpin();
    waitFor<ZLPayDialog>();
}

} // namespace
