/*
 * Checks how each slot machine reads a window: which run a line pays, how scatters are counted,
 * how strips wrap, and what an unknown symbol name becomes. Most cases are rows of a table that
 * pair a machine with strips chosen so that the outcome can be worked out by hand. The machines
 * differ in their rules, so the same pattern may pay on one and not on another. SlotLogic without
 * a namespace is the machine whose symbols are in aladdin.
 */
#include "slotmath/Rigging.h"
#include "slots/Arthur/SlotLogic.h"
#include "slots/BlackKnight/SlotLogic.h"
#include "slots/Candy/SlotLogic.h"
#include "slots/Egypt/SlotLogic.h"
#include "slots/Eismeer/SlotLogic.h"
#include "slots/Elf/SlotLogic.h"
#include "slots/FRUIT/SlotLogic.h"
#include "slots/Miner/SlotLogic.h"
#include "slots/RedHat/SlotLogic.h"
#include "slots/TheJurassic/SlotLogic.h"
#include "slots/UFO/SlotLogic.h"
#include "slots/Viking/SlotLogic.h"
#include "slots/Zombie/SlotLogic.h"
#include "slots/aladdin/SlotLogic.h"
#include "slots/cowboy/SlotLogic.h"

namespace tollvane::slots {
namespace {

/// With one symbol on each strip, every line reads the same.
struct LineCase {
    // A plain function pointer lets machines of unrelated types share one table.
    SpinResult (*spin)(const StripTexts&, std::int64_t);
    StripTexts cells;
    // The win as a multiple of the bet; 0 also means that the outcome must not count as matched.
    int pay;
    // One digit per reel, 1 where the cell is marked as part of the win.
    std::string_view looks;
};

TEST(Evaluator, PaysTheBestRunOfEachLine)
{
    // Rows worth knowing before a rule is changed: Viking also pays GORILLA from the right, but
    // not TIGER. For TIGER TIGER WILD WILD GORILLA the left run at 150 beats the three from the
    // right at 40. Five wilds pay nothing on three of the machines. On Candy three 5s pay 10, and
    // two doubles in the run make that 20, not 40; an EXPANDING_DOUBLE, or a DOUBLE outside the
    // run, leaves it at 10. Egypt takes ten strips, five for each of its two windows.
    const LineCase cases[] = {
        {spinOnce<SlotLogic>, {"SCROLL", "WILD", "SCROLL", "HARP", "VASE"}, 5, "11100"},
        {spinOnce<SlotLogic>, {"WILD", "WILD", "WILD", "PEGASUS", "HARP"}, 50, "11110"},
        {spinOnce<SlotLogic>, {"WILD", "WILD", "WILD", "WILD", "WILD"}, 0, "00000"},
        {spinOnce<SlotLogic>, {"ZEUS", "ZEUS", "HARP", "VASE", "BOAT"}, 2, "11000"},
        {spinOnce<SlotLogic>, {"HARP", "HARP", "VASE", "HARP", "HARP"}, 0, "00000"},
        {spinOnce<cowboy::SlotLogic>, {"GUY", "GAL", "FS_OLDMAN", "MILK", "MILK"}, 25, "11100"},
        {spinOnce<BlackKnight::SlotLogic>, {"WILD", "WILD", "KING", "MAP", "MAP"}, 100, "11100"},
        {spinOnce<Miner::SlotLogic>, {"PALMS", "PALMS", "PALMS", "PALMS", "PALMS"}, 400, "11111"},
        {spinOnce<Miner::SlotLogic>, {"PALMS", "PALMS", "PALMS", "FROG", "FISH"}, 30, "11100"},
        {spinOnce<Miner::SlotLogic>, {"PALMS", "PALMS", "PALMS", "WOMAN", "FISH"}, 100, "11110"},
        {spinOnce<Elf::SlotLogic>, {"WILD", "WILD", "LOGO", "APPLE", "APPLE"}, 50, "11100"},
        {spinOnce<Arthur::SlotLogic>, {"PLUM", "PLUM", "WILD", "PLUM", "PLUM"}, 0, "00000"},
        {spinOnce<Viking::SlotLogic>, {"TIGER", "TIGER", "GORILLA", "GORILLA", "GORILLA"}, 40, "00111"},
        {spinOnce<Viking::SlotLogic>, {"HEART", "SPADE", "TIGER", "TIGER", "TIGER"}, 0, "00000"},
        {spinOnce<Viking::SlotLogic>, {"TIGER", "TIGER", "WILD", "WILD", "GORILLA"}, 150, "11110"},
        {spinOnce<Viking::SlotLogic>, {"GORILLA", "TIGER", "GORILLA", "GORILLA", "WILD"}, 40, "00111"},
        {spinOnce<Viking::SlotLogic>, {"WILD", "WILD", "WILD", "WILD", "WILD"}, 0, "00000"},
        {spinOnce<Eismeer::SlotLogic>, {"WILD", "WOMAN", "JADE", "TIGER", "CRANE"}, 2, "11000"},
        {spinOnce<Eismeer::SlotLogic>, {"WILD", "WILD", "JADE", "TIGER", "CRANE"}, 20, "11100"},
        {spinOnce<Eismeer::SlotLogic>, {"WILD", "WILD", "WILD", "WILD", "WILD"}, 0, "00000"},
        {spinOnce<Arthur::SlotLogic>, {"CAESAR_TOP", "CLEOPATRA_MIDDLE", "SPHINX", "SPHINX", "PLUM"}, 25, "11000"},
        {spinOnce<UFO::SlotLogic>, {"ITEM_10", "ITEM_11", "ITEM_9", "ITEM_9", "ITEM_3"}, 250, "11110"},
        {spinOnce<FRUIT::SlotLogic>, {"7", "7", "7", "7", "6"}, 150, "11110"},
        {spinOnce<Candy::SlotLogic>, {"5", "DOUBLE", "STICKY_DOUBLE", "2", "2"}, 20, "11100"},
        {spinOnce<Candy::SlotLogic>, {"5", "5", "5", "2", "DOUBLE"}, 10, "11100"},
        {spinOnce<Candy::SlotLogic>, {"5", "EXPANDING_DOUBLE", "5", "2", "2"}, 10, "11100"},
        {spinOnce<Egypt::SlotLogic>, {"9_0", "WILD", "9_2", "5", "5", "1", "2", "3", "4", "5"}, 15, "11100"},
        {spinOnce<Egypt::SlotLogic>, {"9_0", "10_0", "9_0", "5", "5", "1", "2", "3", "4", "5"}, 0, "00000"},
    };
    // Above 2^32, so a win or bet cut to 32 bits anywhere on the way shows. The largest case is
    // 400 * 5,000,000,000.
    constexpr std::int64_t kBetBeyond32Bits = 5'000'000'000;
    for (const LineCase& line : cases) {
        SCOPED_TRACE(testing::PrintToString(line.cells));
        // Taken by value: the spin's result is a temporary, and a reference into its outcomes
        // would dangle after this line. The first outcome can speak for the rest because the lines
        // read alike.
        const Outcome outcome = line.spin(line.cells, kBetBeyond32Bits).outcomes.front();
        EXPECT_EQ(outcome.win, line.pay * kBetBeyond32Bits);
        EXPECT_EQ(outcome.matched, line.pay > 0);
        EXPECT_EQ(looksOf(outcome), line.looks);
    }
}

TEST(Evaluator, CountsScattersAsEachMachineDoes)
{
    // Short strips repeat down the window, so a name can count more than once. In the first row,
    // BONUS HARP fills four cells with two BONUS, which makes three with the first reel and wins
    // 10 free spins; the second row has four and wins none. UFO likewise awards 5 for three
    // ITEM_13 and nothing for six. On Elf, wilds count towards the bonus beside a CROWN, while two
    // reels of wilds alone give nothing.
    const struct {
        SpinResult (*spin)(const StripTexts&, std::int64_t);
        StripTexts strips;
        int freeSpins;
        int bonus;
    } cases[] = {
        {spinOnce<SlotLogic>, {"BONUS HARP VASE BOAT", "BONUS HARP", "BOAT", "BOAT", "BOAT"}, 10, 0},
        {spinOnce<SlotLogic>, {"BONUS HARP", "BONUS HARP", "BOAT", "BOAT", "BOAT"}, 0, 0},
        {spinOnce<Viking::SlotLogic>, {"BONUS", "BONUS CLUB", "CLUB", "CLUB", "CLUB"}, 0, 100},
        {spinOnce<Viking::SlotLogic>, {"BONUS", "BONUS", "CLUB", "CLUB", "CLUB"}, 0, 0},
        {spinOnce<FRUIT::SlotLogic>, {"SCATTER", "0", "1", "2", "3"}, 0, 30}, // the copy makes six
        {spinOnce<Elf::SlotLogic>, {"CROWN APPLE APPLE", "WILD APPLE", "LOGO", "LOGO", "LOGO"}, 0, 5},
        {spinOnce<Elf::SlotLogic>, {"WILD", "WILD", "LOGO", "LOGO", "LOGO"}, 0, 0},
        {spinOnce<Elf::SlotLogic>, {"CROWN WILD WILD", "WILD WILD WILD", "LOGO", "LOGO", "LOGO"}, 0, 500},
        {spinOnce<UFO::SlotLogic>,
         {"ITEM_13 ITEM_1 ITEM_2 ITEM_3", "ITEM_13 ITEM_1 ITEM_2 ITEM_3", "ITEM_13 ITEM_1 ITEM_2 ITEM_3", "ITEM_4",
          "ITEM_4"},
         0,
         5},
        {spinOnce<UFO::SlotLogic>,
         {"ITEM_13 ITEM_13 ITEM_1 ITEM_2", "ITEM_13 ITEM_13 ITEM_1 ITEM_2", "ITEM_13 ITEM_13 ITEM_1 ITEM_2", "ITEM_4",
          "ITEM_4"},
         0,
         0},
        {spinOnce<Zombie::SlotLogic>, {"SCATTER", "BONUS", "1", "2", "3"}, 10, 1},
        {spinOnce<Eismeer::SlotLogic>, {"JADE WILD JADE", "BONUS", "BONUS", "BONUS JADE JADE", "JADE"}, 0, 10},
        // Two whole scatters on the first reel, and one across the join of the second reel's windows.
        {spinOnce<Egypt::SlotLogic>,
         {"SCATTER_0 SCATTER_1", "1 1 1 SCATTER_0", "2", "3", "4", "1", "SCATTER_1", "3", "4", "5"},
         10,
         0},
    };
    for (const auto& window : cases) {
        SCOPED_TRACE(testing::PrintToString(window.strips));
        // With a bet of 1 the awards can be compared with the table directly.
        const SpinResult result = window.spin(window.strips, 1);
        EXPECT_EQ(result.freeSpins, window.freeSpins);
        EXPECT_EQ(result.bonus, window.bonus);
    }
}

TEST(Evaluator, StripsWrapAndLongestWinsComeFirst)
{
    const auto logic =
        rig<SlotLogic>({"HARP VASE BOAT HELMET ZEUS", "HARP ZEUS", "HARP", "HARP VASE VASE VASE", "BOAT"});
    // The draw is reduced by the strip's length: 9 % 5 = 4. The window then starts at ZEUS and
    // wraps round to HARP, VASE and BOAT.
    queueDraws({9});
    SpinResult result;
    logic->spin(1, result);

    EXPECT_THAT(result.window.column(0),
                testing::ElementsAre(aladdin::kZeus, aladdin::kHarp, aladdin::kVase, aladdin::kBoat));
    EXPECT_EQ(result.stops[0], 4);
    ASSERT_EQ(result.outcomes.size(), 50u);
    // HARP can run over the first four reels, and BOAT on the fifth ends it.
    EXPECT_EQ(result.outcomes.front().markedCount(), 4);
    EXPECT_TRUE(std::ranges::is_sorted(result.outcomes, std::greater{}, &Outcome::markedCount));
    // Sorting by length moves outcomes away from the order of the lines, so a line's number has to
    // come from the outcome, not from its position. The digits name the row on each reel.
    EXPECT_EQ(logic->getLineId(outcomeOn(result, "10101")), 10);
}

// Builds a machine with nothing but a complaint callback and returns the fallback id together with
// the text. The text stays empty if the machine says nothing, so silence fails the comparison too.
template <class Logic>
std::pair<int, std::string> readUnknownName()
{
    std::string complaint;
    // The callback writes to a local by reference, which is sound because the machine is a
    // temporary that is gone before the local is.
    const int id =
        Logic(ReelSource{.complain = [&](const std::string& text) { complaint = text; }}).matchSybol("GHOST");
    return {id, complaint};
}

TEST(Evaluator, ReportsAnUnknownNameAndFallsBack)
{
    using testing::Pair;
    // The fallback id and the wording belong to the machine: the name is left out, appended, or
    // given alone.
    EXPECT_THAT(readUnknownName<Miner::SlotLogic>(), Pair(13, "ENUM CANT MATCH"));
    EXPECT_THAT(readUnknownName<RedHat::SlotLogic>(), Pair(0, "ENUM CANT MATCH GHOST"));
    EXPECT_THAT(readUnknownName<Egypt::SlotLogic>(), Pair(1, "GHOST"));
}

} // namespace
} // namespace tollvane::slots
