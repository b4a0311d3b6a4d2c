/*
 * Plays the special features of the slot machines one by one: cascades, held and expanding wilds,
 * re-spins, copied reels and free-spin symbols. A test rigs a machine with short strips, queues
 * the random draws it will consume, spins, and compares the window, stops and totals with values
 * worked out by hand. The queue has to be filled before the call that draws from it, and its order
 * is the order in which the machine draws. Results and held grids are passed back in between
 * calls, since they carry what the next spin builds on. In window.at the row comes first, then the
 * reel.
 */
#include "slotmath/Rigging.h"
#include "slots/Arthur/SlotLogic.h"
#include "slots/BlackKnight/SlotLogic.h"
#include "slots/Candy/SlotLogic.h"
#include "slots/Egypt/SlotLogic.h"
#include "slots/Eismeer/SlotLogic.h"
#include "slots/FRUIT/SlotLogic.h"
#include "slots/Miner/SlotLogic.h"
#include "slots/RedHat/SlotLogic.h"
#include "slots/TheJurassic/SlotLogic.h"
#include "slots/UFO/SlotLogic.h"
#include "slots/Zombie/SlotLogic.h"
#include "slots/aladdin/SlotLogic.h"
#include "slots/cowboy/SlotLogic.h"

namespace tollvane::slots {
namespace {

using testing::ElementsAre;

TEST(Aladdin, AFullFirstReelIsHotUntilItIsEvaluatedAgain)
{
    // A wild does not help to fill the reel: three ZEUS and a WILD are not hot.
    EXPECT_FALSE(spinOnce<SlotLogic>({"ZEUS ZEUS ZEUS WILD", "HARP", "VASE", "BOAT", "BOAT"}).hot);

    const auto logic = rig<SlotLogic>({"ZEUS", "HARP", "VASE", "BOAT", "BOAT"});
    SpinResult result;
    logic->spin(1, result);
    EXPECT_TRUE(result.hot);

    // Only the second reel's top cell changes. The first is still full of ZEUS, yet evaluating
    // again clears the flag. The top line now reads ZEUS WILD VASE and pays 2 as a pair.
    result.window.at(0, 1) = aladdin::kWild;
    logic->reCaculate(1, result);
    EXPECT_FALSE(result.hot);
    EXPECT_EQ(outcomeOn(result, "00000").win, 2);
}

TEST(Cascade, SurvivorsFallAndTheStripContinuesUpwards)
{
    // The middle row wins on three reels; on the first the top row does too.
    const auto logic = rig<RedHat::SlotLogic>({"8 8 1 2 3 4", "5 8 6 0 7", "0 8 7 1 2", "3", "4"});
    SpinResult result;
    logic->spin(1, result);
    PayLine removed;
    // The arguments after removed are the cascade step and whether this is a free spin.
    logic->reCaculate(1, result, removed, 1, false);

    EXPECT_THAT(removed.column(0), ElementsAre(1, 1, 0));
    EXPECT_THAT(removed.column(3), ElementsAre(0, 0, 0));
    // The first reel showed 8 8 1 from stop 0. Both 8s go, the 1 stays at the bottom, and the two
    // cells before the stop, 3 and 4, come in above it; the stop moves back from 0 to 4. On the
    // second reel the 5 falls one row, and 7 enters on top.
    EXPECT_THAT(result.window.column(0), ElementsAre(3, 4, 1));
    EXPECT_THAT(result.window.column(1), ElementsAre(7, 5, 6));
    // A stop moves back by the number of cells removed and wraps: 0 - 2 on six stops and 0 - 1 on
    // five both give 4. Reels that lost nothing keep theirs.
    EXPECT_THAT(result.stops, ElementsAre(4, 4, 4, 0, 0));
}

TEST(Cascade, AWildOnTopIsSometimesDrawnAgainAndTheLooksHaveNoSayInIt)
{
    const auto logic = rig<cowboy::SlotLogic>({"WILD_A FARM MILK SHACK", "WILD_B FARM", "MILK", "MILK", "MILK"});
    constexpr std::uint32_t kTenth = 429496729; // of the 2^32 draws
    // The cheap source is scaled to 2^31, not 2^32, so it needs a tenth of its own.
    constexpr long kCosmeticTenth = (1L << 31) / 10;
    // The first reel's wild goes (0.8) and its reel stops again at 2; the second's wild stays (0.6). The cheap source,
    // which would keep the first wild and send the second, decides nothing.
    queueDraws({0, 8 * kTenth, 2, 0, 6 * kTenth}, {6 * kCosmeticTenth, 8 * kCosmeticTenth, 8 * kCosmeticTenth});
    SpinResult result;
    logic->spin(1, result);
    EXPECT_THAT(result.stops, ElementsAre(2, 0, 0, 0, 0));
}

TEST(RedHat, StepsAndFreeSpinsMultiplyTheTotalButNotTheLines)
{
    const auto logic = rig<RedHat::SlotLogic>({"0", "0", "0", "1", "2"});
    SpinResult result;
    PayLine removed;
    logic->spin(1, result, true);
    // 30 lines at 5, times 3 for the free spin, make 450. At step 3 the factor is 15 and the total
    // 2250, while a line still reports 5. Adding up the lines therefore does not give the total.
    EXPECT_EQ(result.totalWin, 30 * 5 * 3);
    logic->reCaculate(1, result, removed, 3, true);
    EXPECT_EQ(result.totalWin, 30 * 5 * 15);
    EXPECT_EQ(result.outcomes.front().win, 5);
}

TEST(BlackKnight, MarksABonusLineAndOnlyHintsAtLess)
{
    // Both spins share the marks, so the second also shows that the old ones are cleared.
    SpinResult result;
    PerReel<bool> marks;
    rig<BlackKnight::SlotLogic>({"BONUS", "WILD", "BONUS", "MAP", "BONUS"})->spin(1, result, marks, {}, false);
    // WILD stands in for BONUS on the second reel. The BONUS on the fifth is not marked, because
    // MAP breaks the run.
    EXPECT_THAT(marks, ElementsAre(true, true, true, false, false));
    rig<BlackKnight::SlotLogic>({"MAP MAP BONUS", "BONUS RING RING", "KING", "MAP", "MAP"})
        ->spin(1, result, marks, {}, false);
    EXPECT_THAT(marks, ElementsAre(true, false, false, false, false));
}

TEST(BlackKnight, FreeSpinWildsCoverTheirReelAndStuckReelsStay)
{
    const auto logic = rig<BlackKnight::SlotLogic>({"KING", "WILD MAP MAP", "RING", "KING", "MAP"});
    // Swaps in the free-spin symbols, which has to happen before the spins that rely on them.
    logic->loadSymbolForFree();
    SpinResult result;
    PerReel<bool> marks;
    logic->spin(1, result, marks, {}, false);
    EXPECT_EQ(result.totalWin, 0) << "the free-spin wild is no wild by itself";

    // Holds the third reel as wild. KING, two wild reels and KING make four of a kind, 500 on each
    // of 30 lines.
    logic->spin(1, result, marks, {false, false, true, false, false}, true);
    EXPECT_EQ(result.totalWin, 30 * 500);
    // The wild on the second reel counts for its whole reel on the lines, but the window keeps the
    // single cell that landed. The held reel really shows three.
    EXPECT_EQ(result.window.countOnReel(BlackKnight::kWild, 1), 1);
    EXPECT_EQ(result.window.countOnReel(BlackKnight::kWild, 2), 3);
}

TEST(Miner, ThePanelsLowerCellsAreDrawnApartAndAHeldPanelStays)
{
    const auto logic =
        rig<Miner::SlotLogic>({"FISH FROG FISH FISH", "FISH PALMS FISH FISH", "WOMAN GLASS", "WOMAN", "WOMAN"});
    SpinResult result;
    logic->spin(1, result);
    EXPECT_FALSE(result.panel);

    // Five draws stop the reels, and two more are for the panel. Rows 2 and 3 of the first reel
    // then show what a stop at 3 would: positions 5 % 4 = 1, FROG, and 6 % 4 = 2, FISH.
    queueDraws({0, 0, 0, 0, 0, 3, 3});
    logic->spin(1, result);
    EXPECT_TRUE(result.panel);
    EXPECT_THAT(result.window.column(0), ElementsAre(Miner::kFish, Miner::kFrog, Miner::kFrog, Miner::kFish));

    // With the panel held, the first two reels draw nothing, so three draws serve the other three.
    // The 1 moves the third reel; the last two have a single stop and remain at 0.
    queueDraws({1, 1, 1});
    logic->spin(1, result, true);
    EXPECT_TRUE(result.panel);
    EXPECT_THAT(result.stops, ElementsAre(0, 0, 1, 0, 0));

    queueDraws({0, 3, 1, 6});
    Miner::WildLand::draw().cover(result.window);
    // Covering cells changes the window, so the lines have to be evaluated again before they are
    // read.
    logic->reCaculate(1, result);
    EXPECT_EQ(looksOf(outcomeOn(result, "11121")), "11110");
}

TEST(Eismeer, TheWindowKeepsTheWildThatTheLinesSeeExpanded)
{
    const SpinResult result = spinOnce<Eismeer::SlotLogic>({"JADE", "TIGER TIGER WILD", "JADE", "TIGER", "CRANE"});
    // Every line pays 20 for three JADE, though the wild sits in the bottom row alone.
    EXPECT_EQ(result.totalWin, 30 * 20);
    EXPECT_EQ(result.window.count(Eismeer::kWild), 1);
}

TEST(Fruit, CopiesTheDrawnReelOntoItsRightNeighbour)
{
    const auto logic = rig<FRUIT::SlotLogic>({"0", "1", "2", "3", "4"});
    // The sixth draw chooses the reel to copy: 7 picks index 3, whose symbol lands on index 4.
    queueDraws({0, 0, 0, 0, 0, 7});
    SpinResult result;
    logic->spin(1, result);
    EXPECT_THAT(result.window.ids[0], ElementsAre(0, 1, 2, 3, 3));
}

TEST(Arthur, FiguresWinFreeSpinsAndFullLinesButAreWildOnlyInTheBaseGame)
{
    const SpinResult mixed =
        spinOnce<Arthur::SlotLogic>({"CAESAR_TOP", "CAESAR_TOP", "CLEOPATRA_TOP", "CAESAR_TOP", "CAESAR_TOP"});
    // Five figures of mixed kinds pay 250 on each of 50 lines; five of one kind pay 500, as below.
    EXPECT_EQ(mixed.totalWin, 50 * 250);
    EXPECT_EQ(mixed.bonus, 50);
    EXPECT_EQ(std::ranges::count_if(mixed.outcomes, &Outcome::matched), 1) << "only the line that raised the award";
    EXPECT_EQ(spinOnce<Arthur::SlotLogic>(StripTexts(5, "CAESAR_TOP CAESAR_BOTTOM")).totalWin, 50 * 500);

    const auto logic = rig<Arthur::SlotLogic>({"CAESAR_TOP", "CLEOPATRA_MIDDLE", "SPHINX", "SPHINX", "PLUM"});
    SpinResult result;
    logic->spin(1, result);
    EXPECT_EQ(result.totalWin, 50 * 25);
    // Both lines read the same symbols. The first marks just the two figures, the second the run
    // of SPHINX that they complete as wilds.
    EXPECT_EQ(looksOf(result.outcomes[0]), "11000");
    EXPECT_EQ(looksOf(result.outcomes[1]), "11110");
    logic->loadSymbolForFree();
    logic->spin(1, result);
    EXPECT_EQ(result.totalWin, 0);
    // In free spins the figures no longer stand in, so the lines win nothing, but the figures
    // still give their award.
    EXPECT_EQ(result.bonus, 5);
}

TEST(Ufo, PaysTheWindowAfterACutOffWildHasSlidIn)
{
    constexpr std::string_view kStrip = "ITEM_11 ITEM_12 ITEM_0 ITEM_13 ITEM_1 ITEM_2 ITEM_3 ITEM_10";
    const auto logic = rig<UFO::SlotLogic>({kStrip, "ITEM_13 ITEM_5", "ITEM_4", "ITEM_4", "ITEM_4"});
    // One shift for each stop of the first strip; negative means that the wild's upper part was
    // cut off. Stop 0 shows 11 12 0 13 and needs one more cell above, stop 4 shows 1 2 3 10 and
    // needs two below.
    const int shifts[] = {-1, -2, 0, 0, 2, 1, 0, 0};
    SpinResult result;
    for (std::uint32_t stop = 0; stop < std::size(shifts); ++stop) {
        queueDraws({stop});
        logic->spin(1, result);
        EXPECT_EQ(UFO::SlotLogic::shiftOf(result.window, 0), shifts[stop]) << stop;
        // The second reel shows two ITEM_13, so the one on the first reel makes the three that pay
        // 5. At stops 0 and 1 it is in the drawn window but slides out, which leaves two.
        EXPECT_EQ(result.bonus, stop == 2 || stop == 3 ? 5 : 0) << "a scatter that slides out does not count; " << stop;
    }
    queueDraws();
    logic->spin(1, result);
    // The result keeps the window as drawn; the shifted one is a separate view of it.
    EXPECT_THAT(result.window.column(0), ElementsAre(11, 12, 0, 13));
    EXPECT_THAT(logic->shiftedWindow(result).column(0), ElementsAre(10, 11, 12, 0));
}

TEST(Zombie, AWildStaysForAsManySpinsAsItDrew)
{
    const auto logic = rig<Zombie::SlotLogic>({"WILD 0 1 2 3", "1", "2", "3", "4"});
    // Carries the wilds from spin to spin, so all four spins must share it.
    Zombie::HeldGrid held{};
    SpinResult result;
    std::vector<int> topLeft;
    queueDraws({0, 2});
    for (int spin = 0; spin < 4; ++spin) {
        logic->spin(1, result, held);
        topLeft.push_back(result.window.at(0, 0));
        // From now on the first reel stops at 1, where the strip has 0 on top. A wild seen there
        // is a held one: the draw of 2 keeps it for two spins after the one it landed in.
        queueDraws({1});
    }
    EXPECT_THAT(topLeft, ElementsAre(Zombie::kWild, Zombie::kWild, Zombie::kWild, 0));
}

TEST(Candy, StickiesStayForOneReSpin)
{
    const auto logic = rig<Candy::SlotLogic>({"0 STICKY 1 2 3 4", "0 EXPANDING_STICKY 1 2 3", "2", "3", "4"});
    Candy::HeldGrid held;
    SpinResult result;
    logic->spin(1, result, held);
    EXPECT_TRUE(result.reSpin);

    queueDraws({1, 2});
    logic->reCaculate(1, result, held);
    // The first reel stops at 1 and brings a new STICKY on top, while the old one is still in the
    // middle.
    EXPECT_THAT(result.window.column(0), ElementsAre(Candy::kSticky, Candy::kSticky, 2));
    EXPECT_THAT(result.window.column(1), testing::Each(Candy::kExpandingSticky));
    // Just the new STICKY is held on. The middle one has had its re-spin, and 0 marks a free cell.
    EXPECT_THAT(held[0], ElementsAre(Candy::kSticky, 0, 0));
    EXPECT_TRUE(result.reSpin);

    queueDraws({2, 2});
    logic->reCaculate(1, result, held);
    EXPECT_FALSE(result.reSpin);

    // The same three names in another order: EXPANDING above STICKY gives no re-spin, STICKY above
    // EXPANDING does.
    EXPECT_FALSE(spinOnce<Candy::SlotLogic>({"EXPANDING STICKY 0", "1", "2", "3", "4"}).reSpin);
    EXPECT_TRUE(spinOnce<Candy::SlotLogic>({"STICKY 0 EXPANDING", "1", "2", "3", "4"}).reSpin);
}

TEST(Jurassic, OnlyAWildUnderAWildEggCoversItsReel)
{
    using enum TheJurassic::JurassicEgg;
    const auto logic = rig<TheJurassic::SlotLogic>({"9", "0 0 WILD", "9", "1", "2"});
    SpinResult result;
    // An egg goes with the reel at its index. The second reel has the wild but a coin egg, and the
    // wild eggs lie over reels without a wild, so nothing is covered.
    logic->spin(1, result, {EGG_W, EGG_COIN_50, EGG_NONE, EGG_W, EGG_NONE});
    // The middle row is read because the wild itself lies in the bottom one.
    EXPECT_EQ(outcomeOn(result, "11111").win, 0);
    logic->spin(1, result, {EGG_NONE, EGG_W, EGG_NONE, EGG_NONE, EGG_NONE});
    EXPECT_EQ(result.totalWin, 30 * 30);
    EXPECT_EQ(result.window.count(TheJurassic::kWild), 1);
}

TEST(Egypt, AStackOfFourWildsIsWildInTheRightWindowToo)
{
    const auto logic =
        rig<Egypt::SlotLogic>({"1", "WILD WILD WILD WILD 2", "3", "4", "5", "8", "6", "8", "1 2 3", "5"});
    SpinResult result;
    logic->spin(1, result);
    // A reel counts as wild when its left window is filled with wilds, all four rows. The right
    // strip's 6 is then passed over, and 8, wild, 8 pays.
    EXPECT_THAT(result.wildReels, ElementsAre(false, true, false, false, false));
    EXPECT_EQ(result.totalWin, 80 * 25);
    EXPECT_EQ(result.window.at(4, 3), 2) << "the right strip starts four places after the stop";

    queueDraws({0, 1});
    // A stop at 1 leaves three wilds and a 2 in the left window, so the right one gets no wild
    // reel and nothing pays.
    logic->spin(1, result);
    EXPECT_EQ(result.totalWin, 0);
}

} // namespace
} // namespace tollvane::slots
