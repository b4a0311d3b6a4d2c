// What only one of the themed machines does.

#include "journeys/slots/ThemedBoards.h"

#include "slots/Arthur/Rules.h"
#include "slots/Eismeer/Rules.h"
#include "slots/Elf/Rules.h"
#include "slots/Popups.h"
#include "slots/SlotLine.h"
#include "slots/UFO/Rules.h"
#include "slots/Viking/Rules.h"

using namespace tollvane::slots;
using namespace boards;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

// Adds lookups by cell and measurements of time to the journey. Columns count from the left and
// rows from the top, both from 0.
class ThemedFeatures : public MachineJourney {
protected:
    engine::Vec2 cellCentre(int column, int row)
    {
        const std::vector<ReelView*> reels = findAll<ReelView>();
        // Views are matched by their own column, not by their order in the scene. The column asked
        // for must have a view.
        return (*std::ranges::find(reels, column, &ReelView::column))->getItemPosition(row);
    }

    bool showsOnCell(const Target& target, int column, int row)
    {
        const engine::Vec2 centre = cellCentre(column, row);
        // Positions are floating-point numbers, so a distance below one unit counts as the same
        // place.
        return std::ranges::any_of(findAll(target),
                                   [&](engine::Node* node) { return node->worldPosition().distanceTo(centre) < 1; });
    }

    /// Waits for the free spin that leaves so many, and answers how long after its draw its last reel stops.
    double timeOfLastStop(int spinsLeft)
    {
        waitForFreeSpinsLeft(spinsLeft);
        // The draw is taken to come one second after the counter changes. An answer of 5.0 thus
        // means that the reels came to rest six seconds after the new count showed.
        const double drawn = now() + 1;
        waitUntilReelsRest();
        return now() - drawn;
    }

    /// Waits for the line cycle, and answers how long its first line stays before the next one shows.
    double firstLineStays()
    {
        const auto shownLines = [this] {
            // The first painter that shows lines decides, and an empty list means that none does.
            for (const SlotLine* painter : findAll<SlotLine>()) {
                if (!painter->shownLines().empty())
                    return painter->shownLines();
            }
            return std::vector<int>{};
        };
        waitUntil("a line shows", [&] { return !shownLines().empty(); });
        const std::vector<int> first = shownLines();
        const double shown = now();
        // An empty moment between two lines is not the next line, so such a gap counts into the
        // time. The board must win on two lines at least, or this wait has nothing to find.
        waitUntil("the next line shows", [&] {
            const std::vector<int> lines = shownLines();
            return !lines.empty() && lines != first;
        });
        return now() - shown;
    }
};

TEST_F(ThemedFeatures, EismeerWildOnTheBottomRowGrowsEvenForAWinOfTwo)
{
    // The wild lands on the bottom row alone and has to grow over the reel. Only then does each
    // line from the top left cell meet it on the second reel, whichever row the line takes there.
    const Rows pair = withReel(kEismeerLoss, 1, {2, 6, Eismeer::kWild});
    // The third reel shows 8, 5, 5, so the 3 and the 4 of the first reel find no third symbol
    // behind the wild. Only the pairs with kWoman are left to pay.
    const Rows noBetter = withReel(withReel(pair, 2, {8, 5, 5}), 0, {Eismeer::kWoman, 3, 4});
    open(kEismeer, Eismeer::kRules, {kEismeerLoss, noBetter});

    spinTo(noBetter);
    play(0.7f);
    EXPECT_EQ(shownWin(), 9 * 200) << "Nine lines begin on the top row";
    EXPECT_TRUE(showsOnCell("letter_wild.png", 1, 2));
    EXPECT_NEAR(centreOf("wild_02.png").y, cellCentre(1, 1).y - 18, 1);
    screenshot("eismeer_wild");

    // The grown wild belongs to one spin, and the next must clear it away.
    spinTo(kEismeerLoss);
    EXPECT_FALSE(shows("letter_wild.png"));
}

TEST_F(ThemedFeatures, EismeerBigWinInAutoSpinSpendsNoFreeSpinBeforeTheEntry)
{
    const Rows fiveSharks = withTopRow(kEismeerLoss, std::vector<int>(kReelCount, Eismeer::kBonus));
    open(kEismeer, Eismeer::kRules, {kEismeerLoss, fiveSharks});
    land(fiveSharks);
    startAutoSpin(5);
    waitFor<BigWinPopup>();
    // The entry still offers all eight, though auto spin was running and the big win popup came
    // first.
    EXPECT_EQ(waitForEntry(), "8");
    EXPECT_THAT(reports(), ElementsAre(Report{3000, 50 * 3000}));

    land(kEismeerLoss);
    tapEntry();
    play(2);
    screenshot("eismeer_rising");
}

TEST_F(ThemedFeatures, ElfWildsJoinACrownAndFreeSpinWinsWearBadges)
{
    // Two wilds without a crown must count for nothing.
    const Rows wildsAlone = withReel(kElfLoss, 3, {Elf::kWild, Elf::kWild});
    // The crown is on the first reel and the wild on the second row of the third. The 9 merely
    // repeats what the loss board has there.
    const Rows two = withReel(withTopRow(kElfLoss, {Elf::kCrown}), 2, {9, Elf::kWild});
    const Rows three = withReel(two, 4, {Elf::kCrown});
    const Rows line = withTopRow(kElfLoss, {Elf::kLeopard, Elf::kLeopard, Elf::kLeopard});
    open(kElf, Elf::kRules, {wildsAlone, two, three, line});

    spinTo(wildsAlone);
    EXPECT_EQ(shownWin(), 0);
    spinTo(two);
    EXPECT_EQ(shownWin(), 2 * 3000);
    EXPECT_EQ(count("glow_01.png"), 2);
    EXPECT_EQ(count("elf_scatter_word.png"), 1);
    EXPECT_EQ(timesLogged("haveBonus"), 1);
    // The badges belong to free spins, so this win in the base game has none.
    EXPECT_FALSE(shows("elf_3x.png"));

    land(three);
    tapSpin();
    waitFor("scatter_particle.plist");
    play(0.3f);
    screenshot("elf_suspense");
    tapEntry();
    // The board with three scatters is still landed, so the first free spin is slowed by the
    // suspense and adds twenty: 19 + 20 - 1 = 38 after the next draw.
    EXPECT_NEAR(timeOfLastStop(19), 5.0, 0.1);
    waitFor("elf_3x.png");
    EXPECT_EQ(count("elf_3x.png"), 3);

    land(line);
    // Without scatters there is no suspense, and the last reel stops after one second instead of
    // five.
    EXPECT_NEAR(timeOfLastStop(38), 1.0, 0.1);
    waitFor("elf_3x.png");
    // A winning line wears one badge, on its first cell, though three cells win.
    EXPECT_EQ(count("elf_3x.png"), 1);
    EXPECT_TRUE(showsOnCell("elf_3x.png", 0, 0));
}

TEST_F(ThemedFeatures, VikingPaysFromTheRightAndBringsAStorm)
{
    using namespace Viking;
    // From the left, tiger and spade break the line at once. From the right, gorilla, wild and
    // gorilla make three.
    const Rows fromTheRight = withTopRow(kVikingLoss, {kTiger, kSpade, kGorilla, kWild, kGorilla});
    // The first bonus comes on the fourth reel. With one reel to go there can be two at most, so
    // its stop must sound like any other.
    const Rows lateBonus = withReel(kVikingLoss, 3, {kBonus});
    const Rows bonuses = withTopRow(kVikingLoss, {kSnake, kBonus, kBonus, kBonus});
    open(kViking, kRules, {fromTheRight, lateBonus, bonuses});

    spinTo(fromTheRight);
    waitFor("wild_3.png");
    EXPECT_EQ(count("choose_frame.png"), 3);
    EXPECT_TRUE(showsOnCell("choose_frame.png", 4, 0));
    screenshot("viking_from_the_right");

    // Cleared so that the counts below leave out the stops of the spin before.
    sounds().clear();
    spinTo(lateBonus);
    EXPECT_EQ(timesPlayed("special_stop"), 0) << "Three can no longer come";
    land(bonuses);
    tapSpin();
    waitFor("scatter_particle.plist");
    play(0.3f);
    screenshot("viking_suspense");
    waitForEntry();
    EXPECT_EQ(timesPlayed("special_stop"), 3);
    EXPECT_EQ(timesPlayed("lightning"), 0);

    tapEntry();
    play(1.8f);
    // The background changes between 1.8 and 2.2 seconds after the tap, and the clouds are drawn
    // across the screen by then.
    EXPECT_TRUE(shows("viking/bg.png"));
    play(0.4f);
    EXPECT_TRUE(shows("bg_free_spin.png"));
    EXPECT_EQ(find("dark_clouds_left.png")->x(), 0);
    screenshot("viking_clouds");
    // The bonus board is still landed, so this free spin has the suspense as well and stops late.
    EXPECT_NEAR(timeOfLastStop(9), 4.0, 0.1);
    EXPECT_FALSE(shows("dark_clouds_left.png"));
    // Thunder heard before this point must not satisfy the wait.
    sounds().clear();
    waitUntil("it thunders", [&] { return timesPlayed("lightning") > 0; });
    screenshot("viking_storm");
}

TEST_F(ThemedFeatures, TurboHurriesVikingsAndArthursLinesAlsoWithoutAutoSpin)
{
    const struct {
        int gameId;
        const Rules* rules;
        Rows loss;
        Rows twoLinesOrMore;
        double lineStays;
    } machines[] = {
        {kViking, &Viking::kRules, kVikingLoss,
         withTopRow(kVikingLoss, {Viking::kTiger, Viking::kTiger, Viking::kTiger}), 0.5},
        {kArthur, &Arthur::kRules, kArthurLoss, withTopRow(kArthurLoss, {Arthur::kPlum, Arthur::kPlum, Arthur::kPlum}),
         0.5},
        // Like most machines, UFO hurries only in auto spin.
        {kUfo, &UFO::kRules, kUfoLoss, withTopRow(kUfoLoss, {9, 9, 9}), 2.0},
    };
    for (const auto& machine : machines) {
        SCOPED_TRACE(machine.gameId);
        open(machine.gameId, *machine.rules, {machine.loss, machine.twoLinesOrMore});
        land(machine.loss);
        // Turbo is switched on during an auto spin, which is then stopped. The spin measured below
        // is thus a single one with turbo still on.
        startAutoSpin(5);
        tap("turbo_btn.png");
        tap("stop_btn.png");
        waitUntilIdle();

        // Two winning lines are needed, since the time of the first ends when another shows.
        land(machine.twoLinesOrMore);
        tapSpin();
        EXPECT_NEAR(firstLineStays(), machine.lineStays, 0.05);
        backToLobby();
    }
}

TEST_F(ThemedFeatures, ArthurLightsFiguresOnlyWhileTheyRaiseTheAward)
{
    using namespace Arthur;
    // No line runs from the first two figures to the third.
    const Rows twoInARow = withReel(withTopRow(kArthurLoss, {kCaesarBottom, kCleopatraBottom}), 2,
                                    {kGrapes, kPlum, kColosseum, kCaesarTop});
    // Every reel gets one whole figure on its upper three rows, Caesar on the first, third and
    // fifth and Cleopatra between them. This relies on the three parts of a figure having
    // consecutive ids from top to bottom.
    Rows royalCourt = kArthurLoss;
    for (int column = 0; column < kReelCount; ++column) {
        const int top = column % 2 ? kCleopatraTop : kCaesarTop;
        royalCourt = withReel(royalCourt, column, {top, top + 1, top + 2});
    }
    open(kArthur, kRules, {twoInARow, royalCourt});

    land(twoInARow);
    tapSpin();
    waitFor("arthur_item_11_2_light.png");
    EXPECT_TRUE(shows("test.plist"));
    waitFor("arthur_item_10_2_light.png");
    play(0.3f);
    screenshot("arthur_suspense");
    waitUntilGone("test.plist");
    play(0.2f);
    // The figure that reaches into the third reel is on no line with the first two. It raises no
    // award and so must stay dark.
    EXPECT_FALSE(shows("arthur_item_11_0_light.png"));
    waitFor("wild_light.png");
    EXPECT_EQ(waitForEntry(), "5");

    land(royalCourt);
    tapEntry();
    EXPECT_NEAR(timeOfLastStop(4), 11.0, 0.1);
    // The five figures add fifty spins to the four that are left: 4 + 50 = 54.
    waitForFreeSpinsLeft(54);
    waitFor("wild_light.png");
    EXPECT_EQ(count("wild_light.png"), 5);
    screenshot("arthur_figures");
}

TEST_F(ThemedFeatures, UfoSlidesTheWildThatIsPaidAndLightsTheScattersInView)
{
    using namespace UFO;
    // The strips hold the boards one below the other. The second reel has a cut-off wild at either end.
    const Rows above = withReel(kUfoLoss, 1, {1, 3, kWildTop, kWildMiddle});
    // The wild at the top needs two rows to come into view whole, and so does the one at the
    // bottom, which goes on in the board below. Only one of them can be shown.
    Rows cutOff = withReel(kUfoLoss, 1, {kWildBottom, kScatter, kScatter, kWildTop});
    // Here the wild is cut off at the bottom only, so this reel has to slide up by two rows.
    cutOff = withReel(cutOff, 3, {5, 1, kScatter, kWildTop});
    cutOff = withReel(cutOff, 4, {kScatter});
    Rows below = withReel(kUfoLoss, 1, {kWildMiddle, kWildBottom});
    below = withReel(below, 3, {kWildMiddle, kWildBottom});
    // The free wild lacks only its bottom part, which opens the next board, so this reel slides up
    // by one row.
    const Rows twins = withReel(kUfoLoss, 3, {20, 21, kFreeWildTop, kFreeWildMiddle});
    open(kUfo, kRules, {above, cutOff, below}, {twins, withReel(kUfoLoss, 3, {kFreeWildBottom, 22, 23})});

    land(cutOff);
    tapSpin();
    waitFor("up_arrow.png");
    play(0.5f);
    screenshot("ufo_sliding");
    // The lines wait for the slide, because they are paid on the board that it leaves.
    EXPECT_FALSE(shows("choose_frame.png"));

    waitFor("scatter_light.png");
    play(0.4f);
    screenshot("ufo_slid");
    // The second reel has slid down by two: its wild fills rows 0 to 2, and the scatter from row 1
    // is now on row 3.
    EXPECT_TRUE(showsOnCell("ufo_item_10_0.png", 1, 0));
    EXPECT_TRUE(showsOnCell("ufo_item_10_0.png", 3, 1));
    // Four scatters landed, but the slide pushed one of the second reel's two out of view. Left
    // are one each on the second, fourth and fifth reels.
    EXPECT_THAT(findAll("scatter_light.png"), SizeIs(3));
    EXPECT_TRUE(showsOnCell("scatter_light.png", 1, 3));
    EXPECT_TRUE(showsOnCell("scatter_light.png", 3, 0));
    waitFor("wild_2.png");
    EXPECT_NEAR(findAll("wild_2.png").front()->y(), cellCentre(1, 2).y + 34, 1);

    land(twins);
    tapEntry();
    waitFor("tv_3.png");
    EXPECT_TRUE(shows("ufo_frame.png"));
    waitFor("tv_5.png");
    EXPECT_TRUE(shows("ufo_frame_free_spin.png"));
    screenshot("ufo_tv");
    waitForFreeSpinsLeft(4);
    waitUntilReelsRest();
    play(0.4f);
    // Before the slide the bottom row shows the middle part of the wild; one row further up, the
    // bottom part takes this cell.
    EXPECT_TRUE(showsOnCell("ufo_item_10_1_replace_free_spin.png", 3, 3));
    waitFor("up_arrow_free_spin.png");
    play(1.1f);
    EXPECT_TRUE(showsOnCell("ufo_item_10_2_free_spin.png", 3, 3));
    screenshot("ufo_free_slid");

    // The base game comes back as it was slid, with nothing of the stopped reels beneath.
    waitUntilIdle();
    EXPECT_TRUE(showsOnCell("scatter_word.png", 1, 3));
    EXPECT_TRUE(showsOnCell("ufo_item_10_0.png", 1, 0));
    // The bottom part of the wild was on this cell when the reel stopped, before the slide. It
    // would show here if the stopped reel were still drawn beneath.
    EXPECT_FALSE(showsOnCell("ufo_item_10_2.png", 1, 0));
}

} // namespace
