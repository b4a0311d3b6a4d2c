/*
 * Plays the Candy machine on boards fixed in advance and checks what its wilds do to the pictures,
 * the pay and the reports. A test opens the machine with all the boards, taps a spin, and then
 * feeds one board to each spin or re-spin, since a sticky wild turns the reels again without a
 * tap. Reports are compared in order once the machine is idle; a re-spin outside a series sends
 * its own, with a bet of 0.
 */
#include "journeys/slots/MachineJourney.h"

#include "slots/Candy/Rules.h"

using namespace tollvane::slots;
using testing::ElementsAre;

namespace {

constexpr int S = Candy::kScatter, X = Candy::kExpanding, T = Candy::kSticky, D = Candy::kDouble;
constexpr int XT = Candy::kExpandingSticky, XD = Candy::kExpandingDouble, TD = Candy::kStickyDouble;
// Amounts are in hundredths: a reported 1500 is the $15.00 that a summary shows.
constexpr std::int64_t kStake = 3000;

// clang-format off
const Rows kLoss           = {{0, 3, 6, 1, 4}, {1, 4, 7, 2,  5}, {2, 5, 8, 3,  9}};
// The sticky lies off the line of sevens, so it adds nothing to this win and only calls for the
// re-spin.
const Rows kSticky         = {{0, 3, 6, 1, 4}, {7, 7, 7, 2,  5}, {2, 5, 8, 3,  T}}; // 15.00
const Rows kThreeSevens    = {{0, 3, 6, 1, 4}, {7, 7, 7, 2,  5}, {2, 5, 8, 3,  9}}; // 15.00
const Rows kStickyDouble   = {{0, 3, 6, 1, 4}, {7, 7, 7, TD, 5}, {2, 5, 8, 3,  9}}; // 2 x 50.00
const Rows kStickyScatters = {{S, 3, S, 1, 4}, {1, S, 7, 2,  5}, {2, 5, 8, 3,  T}};
const Rows kScatters       = {{S, 3, S, 1, 4}, {1, S, 7, 2,  5}, {2, 5, 8, 3,  9}};
const Rows kLongSticky     = {{0, 3, 6, 1, 4}, {1, 4, 7, 2, XT}, {2, 5, 8, 3,  9}};
// Both long wilds spread over their reels, so the middle row counts as five sevens. Two wilds on
// it double, yet the win doubles once: 2 x 25000 = 50000.
const Rows kThreeKinds     = {{0, 3, 6, X, 4}, {7, 7, D, 2,  5}, {2, 5, 8, 3, XD}}; // 2 x 250.00
// clang-format on

class CandyLand : public MachineJourney {
protected:
    void openCandy()
    {
        open(kCandy, Candy::kRules,
             {kLoss, kSticky, kThreeSevens, kStickyDouble, kStickyScatters, kScatters, kLongSticky, kThreeKinds});
    }

    /// Lets the spin or re-spin that is due stop on this board.
    void stopOn(const Rows& board)
    {
        // The wait for rest at the end pairs one board with one spin: without it, the next call
        // would find the same reels still turning and replace this board.
        waitUntilReelsTurn();
        land(board);
        waitUntilReelsRest();
    }
};

TEST_F(CandyLand, WildsTurnOverExpandAndDouble)
{
    openCandy();
    screenshot("candy");
    readPayTable(6, "candy_pay_table");

    tapSpin();
    stopOn(kThreeKinds);
    waitFor("candy_x2.png");
    screenshot("candy_wilds");
    const float middle = centreOf("candy_item_double.png").y;
    // These two landed on the top and the bottom row; centred on the middle one, they cover the
    // whole reel.
    EXPECT_EQ(centreOf("candy_item_long_wild_0.png").y, middle);
    EXPECT_EQ(centreOf("candy_item_long_wild_2.png").y, middle);
    waitUntilIdle();
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 50000}));
    expectCoinsSettled();
    backToLobby();
}

TEST_F(CandyLand, StickiesReSpinForNothingAndCannotBeInterrupted)
{
    openCandy();
    const engine::Vec2 buttons[] = {centreOf("spin_btn.png"), centreOf("add_bet_btn.png"),
                                    centreOf("to_lobby_btn.png")};
    tapSpin();
    stopOn(kSticky);
    for (int jab = 0; jab < 24; ++jab) {
        tapAt(buttons[jab % 3]);
        play(0.14f);
    }
    EXPECT_EQ(shownWin(), 1500);

    waitUntilReelsTurn();
    play(0.2f);
    EXPECT_TRUE(shows("candy_item_sticky.png"));
    screenshot("candy_re_spin");
    // The TD that lands here counts as a fourth seven and doubles: 2 x 5000. It is then held over
    // kThreeSevens, which so pays 10000 instead of its own 1500.
    stopOn(kStickyDouble);
    stopOn(kThreeSevens);
    waitUntilIdle();

    EXPECT_EQ(shownBet(), kStake);
    EXPECT_EQ(shownWin(), 1500 + 10000 + 10000);
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 1500}, Report{0, 10000}, Report{0, 10000}));
    EXPECT_FALSE(shows("candy_item_sticky.png")) << "A sticky stays for one re-spin only";
    EXPECT_EQ(timesPlayed("candy_sticky"), 1) << "A held wild does not turn over again";
    expectCoinsSettled();
}

TEST_F(CandyLand, ReSpinPaysAtItsSpinsBetAfterALevelUp)
{
    openCandy();
    bringBetRaiseNear();
    tapSpin();
    stopOn(kSticky);
    stopOn(kThreeSevens);
    tap("leveup_ok.png");
    waitUntilIdle();
    EXPECT_EQ(shownBet(), 2 * kStake);
    // The re-spin's three sevens still pay 1500, though the bet shown has doubled by now.
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 1500}, Report{0, 1500}));
    expectCoinsSettled();
}

TEST_F(CandyLand, ScattersWonBesideAStickyAreGrantedAfterTheReSpins)
{
    openCandy();
    tapSpin();
    stopOn(kStickyScatters);
    stopOn(kScatters);
    // Ten for each of the two boards with three scatters, the re-spin's included.
    EXPECT_EQ(waitForEntry(), "20");
    screenshot("candy_entry");
    tapEntry();

    // A re-spin within the series uses no free spin and is not reported.
    stopOn(kLongSticky);
    stopOn(kThreeSevens);
    play(0.8f);
    waitForFreeSpinsLeft(19);
    EXPECT_TRUE(shows("candy_item_long_wild_1.png"));
    screenshot("candy_free_spins");
    stopOn(kLoss);
    EXPECT_EQ(waitForSummary(), "$15.00");
    screenshot("candy_summary");
    waitUntilIdle();
    EXPECT_TRUE(shows("candy_item_sticky.png")) << "The board that began the series is back";
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 0}, Report{0, 0}, Report{0, 1500}));

    tapSpin();
    stopOn(kStickyScatters);
    stopOn(kLoss);
    EXPECT_EQ(waitForEntry(), "10") << "although the last re-spin has won none";
    expectCoinsSettled();
}

TEST_F(CandyLand, ImpatientPlayerCannotLockTheMachine)
{
    openCandy();
    playImpatiently(600);
    backToLobby();
}

} // namespace
