/*
 * Plays the miner machine through its screen and checks the board, the lines, the coins and the
 * reports to the server. Each test opens the machine on fixed boards and picks a result with land
 * or queueDraws before the draw that is to use it. Free spins come from a full panel, from three
 * scatters or from both. A whole series of them is reported once, with a bet of 0, after the spin
 * that opened it has been reported on its own.
 */
#include "journeys/slots/MachineJourney.h"

#include "slots/MachineReel.h"
#include "slots/Miner/Rules.h"

using namespace tollvane::slots;
using testing::ElementsAre;

namespace {

constexpr int S = Miner::kGoldShell;
constexpr int W = Miner::kWild;
constexpr std::int64_t kStake = 3000;

// Of the first two reels only the two middle rows show. 12 is the spade.
// clang-format off
const Rows kLoss          = {{6, 7,  8, 9, 10}, { 2,  3, 9, 10, 11}, { 4, 5, 10, 11, 8}, {7, 8, 11, 7, 6}};
const Rows kThreeSpades   = {{6, 7, 12, 9, 10}, {12, 12, 9, 10, 11}, { 4, 5, 10, 11, 8}, {7, 8, 11, 7, 6}}; // 4 x 2.00
// Three spades and a wild fill the four visible cells of the first two reels, but neither spade
// nor wild follows on the third. The board therefore opens free spins and pays nothing itself.
const Rows kFullPanel     = {{6, 7,  8, 9, 10}, {12, 12, 9, 10, 11}, {12, W, 10, 11, 8}, {7, 8, 11, 7, 6}};
const Rows kScatters      = {{6, 7,  S, 9, 10}, { 2,  3, 9,  S, 11}, { 4, 5, 10, 11, S}, {7, 8, 11, 7, 6}};
const Rows kPanelScatters = {{6, 7,  S, 9, 10}, {12, 12, 9,  S, 11}, {12, W, 10, 11, S}, {7, 8, 11, 7, 6}};
const Rows kFreeStrips(4, {2, 3, 9, 10, 11});
// clang-format on

class GoldMiner : public MachineJourney {
protected:
    GoldMiner() { checksRest = true; }

    void openMiner()
    {
        open(kMiner, Miner::kRules, {kLoss, kThreeSpades, kFullPanel, kScatters, kPanelScatters}, {kFreeStrips});
    }

    /// Wild land draws until it has two different reels, which a held number would never give it.
    void enterWildLand(const std::string& dialog)
    {
        waitFor(dialog);
        play(1.5f);
        // The digit in the picture's name tells the screenshots apart: dlg_free2.png gives
        // miner_entry_2.
        screenshot("miner_entry_" + dialog.substr(8, 1));
        tapEntry();
        holdDraw(std::nullopt);
    }

    int turningViews() { return std::ranges::count_if(findAll<MachineReel>(), &MachineReel::isSpinning); }
};

TEST_F(GoldMiner, WinningLinesPileUpAndThenShowOneByOne)
{
    openMiner();
    screenshot("miner");
    readPayTable(4, "miner_pay_table");
    EXPECT_EQ(shownBet(), kStake);

    spinTo(kThreeSpades);
    expectBoard(kThreeSpades);
    play(0.4f);
    EXPECT_THAT(find<SlotLine>()->shownLines(), ElementsAre(0, 1, 2, 3));
    waitFor("item_hl.png");
    EXPECT_THAT(find<SlotLine>()->shownLines(), ElementsAre(0));
    EXPECT_EQ(count("item_hl.png"), 3);
    screenshot("miner_line");
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 800}));
    expectCoinsSettled();
    backToLobby();
}

TEST_F(GoldMiner, AFullPanelIsHeldOnTheBaseStripsAndScattersAddSpins)
{
    openMiner();
    land(kFullPanel);
    startAutoSpin(10);
    // Kept while the dialog is up, because the second of the two taps below goes to the same place
    // after the first has answered it.
    const engine::Vec2 dialog = centreOf("dlg_free3.png");
    play(20);
    EXPECT_FALSE(machine().isInFree()) << "The dialog waits for its tap";

    land(kScatters);
    tapAt(dialog);
    tapAt(dialog);
    play(1.5f);
    screenshot("miner_flip");
    waitForFreeSpinsLeft(4);
    // The panel is held, so only the three reels beside it turn.
    EXPECT_EQ(turningViews(), 3);
    play(1.5f);
    EXPECT_LT(turningViews(), 3) << "The second tap has started a spin of its own";
    // The first draw leaves 4 of five spins, and the scatters it lands add five: 4 + 5 = 9.
    waitForFreeSpinsLeft(9);

    // Fourteen lines leave the panel for the top of the third reel.
    land(kThreeSpades);
    waitUntil("a free spin wins", [&] { return shownWin() > 0; });
    EXPECT_EQ(shownWin(), 14 * 200);
    land(kLoss);
    EXPECT_EQ(waitForSummary(), "$28.00");
    screenshot("miner_summary");

    waitUntilIdle();
    expectBoard(kFullPanel);
    // The opening spin carries the bet and no win. The free spins follow as one report without a
    // bet, and only one of them has won.
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 0}, Report{0, 2800}));
    expectCoinsSettled();
    backToLobby();
}

TEST_F(GoldMiner, ScattersBringWildLand)
{
    openMiner();
    land(kScatters);
    tapSpin();
    waitFor("scatter.png");
    EXPECT_EQ(count("scatter.png"), 3);
    screenshot("miner_scatters");
    enterWildLand("dlg_free2.png");

    // The last reel, the last reel again, the third, and its bottom row.
    queueDraws({2, 2, 0, 3});
    waitForFreeSpinsLeft(4);
    play(0.7f);
    screenshot("miner_wild_land");
    waitUntilReelsTurn();
    EXPECT_EQ(turningViews(), 6);
    waitUntilReelsRest();
    play(0.8f);
    // The first 2 turns the fifth reel wild, the second 2 is rejected as the same reel, and 0 with
    // 3 puts one wild at the bottom of the third. The rows of the free strips are all alike, so it
    // does not matter where the other reels stop.
    expectBoard({{2, 3, 9, 10, W}, {2, 3, 9, 10, W}, {2, 3, 9, 10, W}, {2, 3, W, 10, W}});

    waitUntilIdle();
    expectBoard(kScatters);
    EXPECT_EQ(count("wild.png"), 0);
    EXPECT_EQ(count("scatter.png"), 3);

    // No reel stays covered for a later series without wild land.
    land(kFullPanel);
    tapSpin();
    tapEntry();
    waitForFreeSpinsLeft(4);
    EXPECT_EQ(turningViews(), 3);
}

TEST_F(GoldMiner, PanelAndScattersBringTwentySpinsWithBoth)
{
    openMiner();
    land(kPanelScatters);
    tapSpin();
    enterWildLand("dlg_free1.png");
    // Each spin uses up six draws, so twenty equal sets make twenty equal boards. One draw more or
    // less in a spin would shift all that follow.
    for (int spin = 0; spin < 20; ++spin)
        queueDraws({0, 1, 0, 0, 0, 0}); // the third reel, the top of the fourth, and three stops

    waitForFreeSpinsLeft(19);
    waitFor("item_hl.png");
    screenshot("miner_free_spins");
    expectBoard({{0, 0, W, W, 11}, {12, 12, W, 10, 11}, {12, W, W, 10, 11}, {0, 0, W, 10, 11}});
    // That is 9200 + 14000 = 23200 for a spin, and 464000 for the series of twenty.
    constexpr std::int64_t kSpinWin = 46 * 200 + 14 * 1000;
    EXPECT_EQ(shownWin(), kSpinWin);

    for (int left = 18; left >= 0; --left) {
        tap("free_spin_btn.png");
        waitForFreeSpinsLeft(left);
        waitFor("item_hl.png");
    }
    waitUntilIdle();
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 0}, Report{0, 20 * kSpinWin}));
    expectCoinsSettled();
}

TEST_F(GoldMiner, ImpatientPlayerCannotLockTheMachine)
{
    // None of these boards holds a scatter, so the series played here come from the panel alone.
    open(kMiner, Miner::kRules, {kLoss, kThreeSpades, kFullPanel});
    playImpatiently(600);
    EXPECT_GT(timesPlayed("hot/summary"), 1);
    backToLobby();
}

} // namespace
