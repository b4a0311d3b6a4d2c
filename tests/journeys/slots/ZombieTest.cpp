/*
 * Plays the Zombie machine through its held wilds, its graveyard bonus, its free spins and their
 * mixtures, with the server dealing boards chosen here. A test lands a board, spins, and then
 * compares what the screen shows with the reports that reach the server. The second argument to
 * `land` or `spinTo` fixes the roll, which decides how long a wild is held. Boards stay landed
 * until replaced, so tests change them while a series or a bonus is under way. The last tests
 * cover a wide window and long random play.
 */
#include "journeys/slots/MachineJourney.h"

#include "slots/ChangeBetDialog.h"
#include "slots/Zombie/Rules.h"

#include <random>

using namespace tollvane::slots;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

constexpr int W = Zombie::kWild, S = Zombie::kScatter, B = Zombie::kBonus;
// In hundredths, like the reports: 125 stakes are 375000, which the summary shows as "$3,750".
constexpr std::int64_t kStake = 3000;

// clang-format off
const Rows kLoss     = {{0, 3, 6, 1, 4}, {1, 4, 7, 2, 5}, {2, 5, 8, 3, 0}};
// The losing board with a single wild in the middle of the fourth reel. It wins nothing by itself,
// so any later win by that wild comes from its being held.
const Rows kLoneWild = {{0, 3, 6, 1, 4}, {1, 4, 7, W, 5}, {2, 5, 8, 3, 0}};
const Rows kNearMiss = {{0, 3, 6, 1, 4}, {7, 7, 7, 2, 5}, {2, 5, 8, 3, 0}}; // 20.00, and 75.00 with that wild
const Rows kBonus    = {{B, 3, B, 1, 4}, {1, B, 7, 2, 5}, {2, 5, 8, 3, 0}};
const Rows kScatters = {{0, 3, 6, 1, 4}, {1, 4, 7, 2, 5}, {S, S, 8, S, 0}};
// Three bonus symbols and three scatters on one board, so that a single spin starts a series with
// a graveyard inside it.
const Rows kBoth     = {{B, 3, B, 1, B}, {1, 4, 7, 2, 5}, {S, S, 8, S, 0}};
// clang-format on

class ZombieNight : public MachineJourney {
protected:
    void openZombie() { open(kZombie, Zombie::kRules, {kLoss, kLoneWild, kNearMiss, kBonus, kScatters, kBoth}); }

    /// With a roll of 0 the graves hold 2, 3, 5, 10, 25 and 100, and then the hands.
    void pick(int grave) { tapAt({engine::windowCenter().x - 280 + 140 * (grave % 5), 420 - 160 * (grave / 5)}); }

    // Leads from the bonus's entry dialog to the moment when graves can be picked. The board that
    // brings the bonus must already have been spun.
    void enterGraveyard()
    {
        // The sum of the paying graves: 2 + 3 + 5 + 10 + 25 + 100 = 145.
        waitForText("UP TO 145 TIMES", kLongWait);
        play(1.5f);
        screenshot("zombie_bonus_entry");
        tap("click_start_bonus.png");
        waitFor("rip.png");
        pick(9); // too early: the fog has not gone
        play(2.1f);
        // Grave 9 holds a hand at a roll of 0, so the early pick would have ended the bonus had it
        // counted. The win box starts from 0 here even within a series, which is why a test that
        // needs the series' total reads it beforehand.
        EXPECT_EQ(shownWin(), 0);
        EXPECT_EQ(count("rip.png"), 10);
    }
};

TEST_F(ZombieNight, HeldWildCountsDownAndPaysMeanwhile)
{
    openZombie();
    screenshot("zombie");
    readPayTable(3, "zombie_pay_table");

    // A roll of 3 holds the wild for three further spins, and the first number in the picture's
    // name counts them down.
    spinTo(kLoneWild, 3);
    waitFor("zombie_wild_3_5.png");
    land(kNearMiss);
    for (const char* picture : {"zombie_wild_2_5.png", "zombie_wild_1_5.png"}) {
        tapSpin();
        play(0.9f);
        EXPECT_TRUE(shows(picture)) << "while the reels turn";
        waitUntilIdle();
    }
    play(0.5f);
    screenshot("zombie_held_wild");
    // The third and last spin with the wild, which is gone once the reels rest. The spin after it
    // shows the same board paying its own 2000 in place of 7500.
    spinTo(kNearMiss);
    EXPECT_FALSE(shows("zombie_wild_1_5.png"));
    spinTo(kNearMiss);
    expectBoard(kNearMiss);

    const Report withWild{kStake, 7500};
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 0}, withWild, withWild, withWild, Report{kStake, 2000}));
    EXPECT_EQ(timesPlayed("wild_anim"), 3);
    expectCoinsSettled();
    backToLobby();
}

TEST_F(ZombieNight, ChangingTheBetAsksBeforeItFreesHeldWilds)
{
    openZombie();
    spinTo(kLoneWild, 2);
    tap("reduce_bet_btn.png");
    tap("change_bet_no.png");
    waitUntilGone(ofType<ChangeBetDialog>());
    play(0.1f);
    EXPECT_TRUE(shows("zombie_wild_2_5.png"));

    tap("add_bet_btn.png");
    play(1);
    screenshot("zombie_change_bet");
    tap("change_bet_yes.png");
    play(0.5f);
    EXPECT_FALSE(shows("zombie_wild_2_5.png"));
    // Agreeing frees the wilds but leaves the bet as it was. With none held any more, the next tap
    // raises it without asking.
    EXPECT_EQ(shownBet(), kStake);
    tap("add_bet_btn.png");
    EXPECT_GT(shownBet(), kStake);

    spinTo(kNearMiss);
    expectBoard(kNearMiss);
    expectCoinsSettled();
}

TEST_F(ZombieNight, GravestonesPayUntilAHandRises)
{
    openZombie();
    land(kBonus);
    startAutoSpin(5);
    waitFor("scatter_particle.plist");
    play(0.3f);
    screenshot("zombie_suspense");
    enterGraveyard();
    // The graves pay 25 and 100, and the second pick of grave 5 adds nothing: 125 in all.
    for (const int grave : {4, 5, 5})
        pick(grave);
    EXPECT_EQ(shownWin(), 125 * kStake);
    EXPECT_TRUE(shows("X 125"));
    screenshot("zombie_graveyard");
    pick(7);
    // Too late, since the hand in grave 7 has ended the bonus. Had it counted, the win would be
    // 127 stakes.
    pick(0);
    play(1);
    // All four hands show, though only one was picked: the other graves open too when the bonus
    // ends.
    EXPECT_EQ(count("zombie_hand_8.png"), 4);
    screenshot("zombie_graveyard_opened");
    EXPECT_EQ(waitForSummary(), "$3,750");
    screenshot("zombie_summary");
    waitUntilIdle();
    // Time in which the auto spin could go on. That there are just two reports below shows that
    // the bonus has stopped it, with spins still to come.
    play(5);
    expectBoard(kBonus);
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 0}, Report{0, 125 * kStake}));

    // The next bonus has solid stones again, and a hand at once wins nothing.
    tapSpin();
    enterGraveyard();
    EXPECT_THAT(findAll("rip.png"), testing::Each(testing::Property(&engine::Node::opacity, 255)));
    pick(6);
    waitUntilIdle();
    EXPECT_EQ(reports().back(), (Report{0, 0}));
    expectCoinsSettled();
}

TEST_F(ZombieNight, PicksPayAtTheirSpinsBetAfterALevelUp)
{
    openZombie();
    bringBetRaiseNear();
    land(kBonus);
    tapSpin();
    tap("leveup_ok.png");
    enterGraveyard();
    // The level up has doubled the bet on show, but the spin that won the bonus was made at the
    // old one. Grave 2 therefore pays 5 * 3000 and not 5 * 6000.
    EXPECT_EQ(shownBet(), 2 * kStake);
    pick(2);
    pick(9);
    waitUntilIdle();
    EXPECT_EQ(reports().back(), (Report{0, 5 * kStake}));
    expectCoinsSettled();
}

/// A bonus within a series is part of it: the win box goes on from the series' total with the bonus's win, and the
/// series reports it all at its end, however slowly the server answers.
TEST_F(ZombieNight, SeriesHoldsItsBonusesAndReportsThemWithItsOwnWins)
{
    openZombie();
    land(kBoth);
    tapSpin();
    EXPECT_EQ(waitForEntry(), "10");
    screenshot("zombie_entry");
    tapEntry();
    play(2);
    screenshot("zombie_fog");
    enterGraveyard();
    // The series has to wait for the player: after 20 seconds in the graveyard all ten spins are
    // still left.
    play(20);
    waitForFreeSpinsLeft(10);
    pick(0);
    pick(9);

    // One bonus in the middle of the series, and one on its last spin with a slow answer.
    land(kNearMiss);
    for (const int left : {7, 0}) {
        waitForFreeSpinsLeft(left);
        land(kBonus);
        // Must be read before the graveyard opens, because the win box shows the bonus's own win
        // while that lasts.
        const std::int64_t seriesWon = shownWin();
        enterGraveyard();
        // Replaces the bonus board before the series goes on, or the next free spin would bring
        // another graveyard.
        land(kNearMiss);
        pick(1);
        if (left == 0)
            server.delayNextAnswer("player/spin", std::chrono::seconds(18));
        pick(9);
        waitFor("zombie_frame_free_spin.png");
        EXPECT_EQ(shownWin(), seriesWon + 3 * kStake);
    }
    // Graves of 2, 3 and 3 stakes make 24000. Eight of the ten free spins win 2000 each, the other
    // two being the bonus boards, which makes 40000 altogether.
    EXPECT_EQ(waitForSummary(), "$400");
    waitUntilIdle();
    expectBoard(kBoth);
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 0}, Report{0, (2 + 3 + 3) * kStake + 8 * 2000}));
    expectCoinsSettled();
}

/// A bonus that has shown its win within a series is paid at the next start, with what the series has won so far, if
/// the game ends before the series does: it is not reported by itself, but it waits on the device.
TEST_F(ZombieNight, BonusWithinASeriesIsPaidOnceIfTheGameEndsBeforeTheSeries)
{
    openZombie();
    const std::int64_t before = server.coins();
    land(kBoth);
    tapSpin();
    tapEntry();
    enterGraveyard();
    land(kLoss);
    pick(0);
    pick(9);
    EXPECT_EQ(waitForSummary(), "$60.00");

    restart();
    waitForLobby();
    // The spin's stake was settled before the game ended. The 2 stakes from the graveyard come at
    // the start that follows, as the second settled report.
    EXPECT_EQ(server.coins(), before - kStake + 2 * kStake);
    EXPECT_EQ(shownCoins(), server.coins());
    EXPECT_EQ(server.spinsSettled(), 2);
}

TEST_F(ZombieNight, EachModeHoldsItsOwnWilds)
{
    openZombie();
    spinTo(kLoneWild, 3);
    land(kScatters);
    tapSpin();
    tapEntry();

    // Scatters on the first two reels hold the others back.
    waitForFreeSpinsLeft(9);
    const double started = now();
    waitForFreeSpinsLeft(19);
    // The longer time is the wait on the reels held back, so this fails if a series skips the
    // suspense.
    EXPECT_NEAR(now() - started, 1 + 4.0 + 0.5, 0.1);
    expectBoard(kScatters);

    land(kLoneWild, 1);
    waitFor("zombie_wild_1_5.png");
    screenshot("zombie_free_spins");
    waitUntilIdle();
    // The base game's wild had 3 spins and spent one on the scatters. The free spins, which held a
    // wild of their own, have used up none of the remaining 2.
    EXPECT_TRUE(shows("zombie_wild_2_5.png"));
    EXPECT_THAT(reports(), SizeIs(3));
    spinTo(kNearMiss);
    EXPECT_EQ(shownWin(), 7500);
    expectCoinsSettled();
}

TEST_F(ZombieNight, FogHidesTheWholeOfAWideWindow)
{
    setWindowSize(2400, 1080);
    openZombie();
    screenshot("zombie");
    land(kScatters);
    tapSpin();
    tapEntry();
    waitUntil("the fog has risen", [&] { return timesPlayed("free_spin_switch") == 1; });
    play(0.9f);
    screenshot("zombie_fog");
    const engine::Rect bank = find("fog.png")->worldBounds();
    // Both edges are checked, with half a unit for rounding, because a bank could reach one side
    // of the window and leave the other bare.
    EXPECT_LE(bank.x, 0.5f);
    EXPECT_GE(bank.x + bank.width, engine::windowSize().width - 0.5f);
    waitForFreeSpinsLeft(9);
    screenshot("zombie_free_spins");
}

TEST_F(ZombieNight, ImpatientPlayerCannotLockTheMachine)
{
    openZombie();
    // Enough for every spin at whatever bet the random taps reach, so that the run does not end
    // for want of coins.
    server.player()->coins += 1'000'000'000;
    const Rows* boards[] = {&kLoss, &kLoneWild, &kNearMiss, &kNearMiss, &kLoneWild, &kBonus};
    const float left = engine::windowCenter().x - 480;
    const engine::Vec2 spin{left + 875, 70}, betPlus{left + 370, 30}, levelUpOk{left + 480, 71}, yes{left + 460, 210};
    // A fixed seed, so that the same sequence of numbers is drawn in every run.
    std::minstd_rand dice(1);

    land(kBoth);
    // After 900 seconds the loop goes on only until the machine is idle outside a series, and the
    // assertion bounds that wait.
    for (const double end = now() + 900; now() < end || machine().isInFree() || machine().isBusy();) {
        ASSERT_LT(now(), end + kLongWait) << "The machine does not come to rest";
        if (dice() % 30 == 0)
            server.delayNextAnswer("player/spin", std::chrono::seconds(dice() % 15));
        if (dice() % 200 == 0)
            bringLevelUpNear();
        pick(dice() % 10);
        // The order of the array matters. Once time is up only the first two are tapped, which
        // answer dialogs, so no new spin is started.
        tapAt(std::array{levelUpOk, yes, spin, betPlus}[dice() % (now() < end ? 4 : 2)]);
        play(dice() % 60 / 60.0f);
        // The board with both features stays until the first series has begun. From then on it
        // comes only outside a series, so that free spins do not keep adding to themselves.
        if (timesPlayed("free_spin_switch") > 0)
            land(dice() % 40 == 0 && !machine().isInFree() ? kBoth : *boards[dice() % std::size(boards)], dice() % 2);
    }
    EXPECT_GT(timesPlayed("bonus_game_over"), 3);
    expectCoinsSettled();
}

} // namespace
