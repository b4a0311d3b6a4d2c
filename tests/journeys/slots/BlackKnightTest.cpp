/*
 * Plays the black knight machine with fixed boards and follows shields, held reels and free spins
 * through to the reports sent to the server. A board stays in force until the next call of land,
 * so one knight board can serve several free spins in a row. A paid spin and the free spins it
 * wins are reported separately, the second time with a stake of 0.
 */
#include "journeys/slots/MachineJourney.h"

#include "slots/BlackKnight/Rules.h"
#include "slots/MachineReel.h"
#include "slots/Popups.h"

using namespace tollvane::slots;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

constexpr int B = BlackKnight::kBonus;
constexpr int W = BlackKnight::kWild;
constexpr std::int64_t kStake = 3000;

// clang-format off
const Rows kLoss            = {{1, 2, 3, 4, 5}, {4, 5, 6, 7, 8}, {6, 7, 8, 1, 2}}; // 33.00 under a knight on reel 2
const Rows kKnight          = {{1, 2, 3, 4, 5}, {4, 5, 6, 7, 8}, {6, W, 8, 1, 2}};
const Rows kTwoShields      = {{B, B, 3, 4, 5}, {4, 5, 6, 7, 8}, {6, 7, 8, 1, 2}};
const Rows kShieldLine      = {{B, W, B, 4, 5}, {4, 5, 6, 7, 8}, {3, 7, 8, 1, 2}}; // 2.00 and 7 free spins
// Pays 500.00 more than kShieldLine for the same 7 free spins, which is enough to bring up the big
// win popup before the entry.
const Rows kShieldsAndQueens= {{B, B, B, 4, 5}, {2, 2, 2, 2, 2}, {3, 7, 8, 1, 6}}; // 502.00 and 7 free spins
// clang-format on

class Knight : public MachineJourney {
protected:
    Knight() { checksRest = true; }

    void openKnight()
    {
        open(kBlackKnight, BlackKnight::kRules, {kLoss, kKnight, kTwoShields, kShieldLine, kShieldsAndQueens});
    }

    // The flags come in the order in which findAll returns the reels; the test that uses them
    // expects the held reel second.
    std::vector<bool> turningReels()
    {
        std::vector<bool> turning;
        for (const MachineReel* reel : findAll<MachineReel>())
            turning.push_back(reel->isSpinning());
        return turning;
    }
};

TEST_F(Knight, TwoShieldsBuildSuspenseButWinNothing)
{
    openKnight();
    screenshot("black_knight");
    readPayTable(3, "black_knight_pay_table");

    land(kTwoShields);
    tapSpin();
    waitFor("scatter_particle.plist");
    play(0.4f);
    screenshot("black_knight_suspense");
    waitUntilIdle();
    EXPECT_FALSE(shows("scatter_particle.plist"));
    expectBoard(kTwoShields);
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 0}));
    backToLobby();
}

TEST_F(Knight, AKnightHoldsHisReelUntilTheSeriesEnds)
{
    openKnight();
    land(kShieldLine);
    tapSpin();
    waitFor("shield_08.png");
    screenshot("black_knight_shields");
    EXPECT_EQ(waitForEntry(), "7");
    screenshot("black_knight_entry");

    land(kKnight);
    waitFor("knight_05.png");
    screenshot("black_knight_free_spins");
    EXPECT_EQ(shownWin(), 3300);

    // Another knight on the same reel changes nothing, and neither does one that fails to come.
    waitForFreeSpinsLeft(5);
    // Taken while the third free spin is turning: the knight's reel stands still and the other
    // four spin.
    EXPECT_THAT(turningReels(), ElementsAre(true, false, true, true, true));
    waitForFreeSpinsLeft(4);
    EXPECT_EQ(count("wild_word.png"), 1);
    land(kLoss);
    // All seven free spins pay 33.00, also those after the switch to kLoss, because the held
    // knight keeps completing the lines: 7 * 33.00 = 231.00.
    EXPECT_EQ(waitForSummary(), "$231");
    screenshot("black_knight_summary");

    waitUntilIdle();
    expectBoard(kShieldLine);
    waitFor("shield_08.png");
    // The same board pays nothing here, which shows that the knight let go of his reel when the
    // series ended.
    spinTo(kLoss);
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 200}, Report{0, 23100}, Report{kStake, 0}));
    expectCoinsSettled();
    backToLobby();
}

TEST_F(Knight, AutoSpinSpendsNoFreeSpinBetweenABigWinAndTheEntry)
{
    openKnight();
    land(kShieldsAndQueens);
    startAutoSpin(10);
    waitFor<BigWinPopup>();
    land(kLoss);
    // The count must still be the full 7; a 6 would mean that auto spin had used one up behind the
    // popup.
    EXPECT_EQ(waitForEntry(), "7");
    waitUntilIdle();
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 50200}, Report{0, 0}));
    expectCoinsSettled();
}

TEST_F(Knight, StopDuringTheLinesCostsNoFurtherBet)
{
    openKnight();
    land(kKnight);
    startAutoSpin(10);
    waitFor("item_hl.png");
    tap("stop_btn.png");
    // Thirty seconds leave ample time for another automatic bet, so a single report means that the
    // stop took effect.
    play(30);
    EXPECT_THAT(reports(), SizeIs(1));
    expectCoinsSettled();
}

TEST_F(Knight, ImpatientPlayerCannotLockTheMachine)
{
    openKnight();
    playImpatiently(600);
    EXPECT_GT(timesPlayed("hot/summary"), 1);
    backToLobby();
}

} // namespace
