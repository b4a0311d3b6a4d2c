#include "slots/math/EndlessChain.h"
#include "slotmath/Rigging.h"
#include "slots/Arthur/Rules.h"
#include "slots/BlackKnight/Rules.h"
#include "slots/Egypt/Rules.h"
#include "slots/Eismeer/Rules.h"
#include "slots/Elf/Rules.h"
#include "slots/FRUIT/Rules.h"
#include "slots/Miner/Rules.h"
#include "slots/RedHat/Rules.h"
#include "slots/TheJurassic/Rules.h"
#include "slots/UFO/Rules.h"
#include "slots/Zombie/Rules.h"
#include "slots/aladdin/Rules.h"
#include "slots/cowboy/Rules.h"

namespace tollvane::slots {
namespace {

/// Strips for the base game and for free spins, and whether a chain on them could never stop.
struct ChainCase {
    const Rules& rules;
    StripTexts normal;
    StripTexts free;
    bool endless;
};

const StripTexts kRedHatPlain{"1 2 3", "1 2 3", "4 5 6", "4 5 6", "7 8 0"};
/// Base-game strips without a scatter, for machines whose free spins are the question.
const StripTexts kAladdinPlain{"HARP", "VASE", "HARP", "VASE", "HARP"};
const StripTexts kElfPlain(kReelCount, "APPLE");
const StripTexts kArthurPlain(kReelCount, "PLUM");
const StripTexts kEismeerPlain{"WOMAN", "JADE", "WOMAN", "JADE", "WOMAN"};
const StripTexts kUfoPlain{"ITEM_1", "ITEM_2", "ITEM_3", "ITEM_4", "ITEM_5"};
/// A UFO strip whose two scatters below the wild show together only while the wild is cut off.
constexpr std::string_view kUfoSlide = "ITEM_10 ITEM_11 ITEM_12 ITEM_13 ITEM_13";

constexpr std::string_view kSevenWithOneMilk = "JACKPOT JACKPOT JACKPOT JACKPOT JACKPOT JACKPOT MILK";

/// Five of Egypt's strips without a scatter.
const StripTexts kEgyptPlain{"1 2", "3 4", "5 6", "7 8", "1 3"};
/// Right strips of ten cells that end in a whole scatter: a window of nine shows it at all positions but two.
const StripTexts kEgyptScatterLast{"1 1 1 1 1 1 1 1 SCATTER_0 SCATTER_1", "3 3 3 3 3 3 3 3 SCATTER_0 SCATTER_1",
                                   "5 5 5 5 5 5 5 5 SCATTER_0 SCATTER_1", "7 8", "1 3"};

/// Egypt's base game: five strips for the left window, then five for the right one, which free spins keep.
StripTexts egyptStrips(StripTexts left, const StripTexts& right = kEgyptPlain)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

TEST(EndlessChain, IsFoundOnlyWhereNoChainCanStop)
{
    const ChainCase cases[] = {
        // A cascade stops at the first window that wins nothing: here when three MILK have gathered on reel 3.
        {cowboy::kRules, {"FARM", "FARM", "FARM MILK", "FARM", "FARM"}, {}, false},
        {cowboy::kRules, {"FARM WILD_A", "FARM", "FARM MILK MILK", "MILK", "MILK"}, {}, false},
        {cowboy::kRules, {"WILD_A", "WILD_B", "WILD_C", "WILD_A", "WILD_A"}, {}, false},
        // No name known: every cell is a character, and every step wins.
        {cowboy::kRules, {"?", "?", "?", "?", "?"}, {}, true},
        {cowboy::kRules, {"FARM", "FARM", "FARM MILK", "FARM", "FARM"}, {"", "", "", "", ""}, true},
        // Wilds stand in, and three wilds in front pay the fourth cell's symbol.
        {cowboy::kRules, {"FARM WILD_A", "FARM WILD_B", "FARM WILD_C", "MILK", "MILK"}, {}, true},
        // Most stops end, but reels that stop alike refill alike, and their every row wins again.
        {cowboy::kRules, {"FARM MILK", "FARM MILK", "FARM MILK", "TRUCK", "TRUCK"}, {}, true},
        // Too many stops to try them all, but from any of them the MILK, one in each seven cells, never gather enough
        // to stop the JACKPOT from winning.
        {cowboy::kRules, StripTexts(kReelCount, kSevenWithOneMilk), {}, true},
        // Every cascade ends, after so many steps that every free spin wins more.
        {cowboy::kRules,
         {"FARM", "FARM", "FARM MILK", "FARM", "FARM"},
         {"FARM", "FARM", "FARM FARM FARM FARM FARM FARM FARM FARM FARM MILK", "FARM", "FARM"},
         true},
        {cowboy::kRules,
         {"FARM", "FARM", "FARM FARM FARM FARM FARM FARM FARM FARM FARM MILK", "FARM", "FARM"},
         {"FARM", "FARM", "FARM MILK", "FARM", "FARM"},
         false},
        {RedHat::kRules, {"?", "?", "?", "?", "?"}, kRedHatPlain, true},
        {RedHat::kRules, kRedHatPlain, kRedHatPlain, false},
        // Three rows that always show exactly one scatter on three reels: every free spin wins ten more.
        {RedHat::kRules, kRedHatPlain, {"SCATTER 1 2", "SCATTER 1 2", "SCATTER 4 5", "4 5 6", "7 8 0"}, true},
        {RedHat::kRules, kRedHatPlain, {"SCATTER 1 2", "SCATTER 1 2", "SCATTER 4 5 6", "4 5 6", "7 8 0"}, false},
        {RedHat::kRules, kRedHatPlain, {"SCATTER", "SCATTER", "SCATTER", "SCATTER", "SCATTER"}, false},
        // aladdin wants exactly three BONUS in its four rows.
        {aladdin::kRules, kAladdinPlain, {"BONUS BONUS BONUS HARP", "VASE", "HARP", "VASE", "HARP"}, true},
        {aladdin::kRules, kAladdinPlain, {"BONUS HARP", "VASE", "HARP", "VASE", "HARP"}, false},
        {aladdin::kRules, {"BONUS BONUS BONUS HARP", "VASE", "HARP", "VASE", "HARP"}, kAladdinPlain, false},
        // Elf wants at least three crowns.
        {Elf::kRules, kElfPlain, {"CROWN", "APPLE", "APPLE", "APPLE", "APPLE"}, true},
        {Elf::kRules,
         kElfPlain,
         {"CROWN APPLE APPLE APPLE", "CROWN APPLE APPLE APPLE", "CROWN APPLE", "APPLE", "APPLE"},
         false},
        // Miner's series win no more free spins, however the shells fall.
        {Miner::kRules, {"FROG", "FROG", "GOLD_SHELL GOLD_SHELL GOLD_SHELL FROG", "FROG", "FISH"}, {}, false},
        // Arthur's tall parts from the first reel win free spins on every line.
        {Arthur::kRules,
         kArthurPlain,
         {"CAESAR_TOP CAESAR_MIDDLE CAESAR_BOTTOM", "CLEOPATRA_TOP", "PLUM", "PLUM", "PLUM"},
         true},
        {Arthur::kRules,
         kArthurPlain,
         {"CAESAR_TOP CAESAR_MIDDLE CAESAR_BOTTOM PLUM", "CLEOPATRA_TOP", "PLUM", "PLUM", "PLUM"},
         false},
        // FRUIT counts at least three scatters, Zombie exactly three; Eismeer pays its BONUS on lines.
        {FRUIT::kRules, kRedHatPlain, {"SCATTER", "SCATTER", "SCATTER", "SCATTER", "SCATTER"}, true},
        {Zombie::kRules, kRedHatPlain, {"SCATTER 1 2", "SCATTER 1 2", "SCATTER 4 5", "4 5 6", "7 8 0"}, true},
        {Zombie::kRules, kRedHatPlain, {"SCATTER", "SCATTER", "SCATTER", "SCATTER", "SCATTER"}, false},
        // A wild held on the first reel covers its scatter whenever the next stop brings it under the wild.
        {Zombie::kRules, kRedHatPlain, {"SCATTER WILD 1", "SCATTER 1 2", "SCATTER 4 5", "4 5 6", "7 8 0"}, false},
        {Zombie::kRules, kRedHatPlain, {"SCATTER 1 2", "SCATTER 1 2", "SCATTER 4 5", "4 5 6", "WILD 8 0"}, true},
        {Eismeer::kRules, kEismeerPlain, {"BONUS", "BONUS", "BONUS", "JADE", "WOMAN"}, true},
        {Eismeer::kRules, kEismeerPlain, {"BONUS", "BONUS", "BONUS JADE", "JADE", "WOMAN"}, false},
        // UFO counts the scatters once its wild has slid into full view, so each of these reels then shows one:
        // three on every free spin.
        {UFO::kRules, kUfoPlain, {kUfoSlide, kUfoSlide, kUfoSlide, "ITEM_4", "ITEM_5"}, true},
        {UFO::kRules,
         kUfoPlain,
         {kUfoSlide, kUfoSlide, "ITEM_10 ITEM_11 ITEM_12 ITEM_13 ITEM_13 ITEM_1", "ITEM_4", "ITEM_5"},
         false},
        // Egypt's scatter is its top half directly above its bottom half, also across the join of its windows, and
        // at least three of them win free spins. Free spins keep the base game's right window.
        {Egypt::kRules, egyptStrips(kEgyptPlain, {"SCATTER_0 SCATTER_1", "3 4", "5 6", "7 8", "1 3"}), {}, true},
        {Egypt::kRules,
         egyptStrips(kEgyptPlain),
         {"SCATTER_0 SCATTER_1", "SCATTER_0 SCATTER_1", "SCATTER_0 SCATTER_1", "7 8", "1 3"},
         true},
        {Egypt::kRules,
         egyptStrips(kEgyptPlain, {"SCATTER_1", "SCATTER_1", "SCATTER_1", "7 8", "1 3"}),
         {"SCATTER_0", "SCATTER_0", "SCATTER_0", "7 8", "1 3"},
         true},
        // Reels of one stop show the same nine cells of their right strips on every spin: one whole scatter each.
        {Egypt::kRules, egyptStrips({"1", "3", "5", "7 8", "1 3"}, kEgyptScatterLast), {}, true},
        // Halves that never make a whole: bottoms above tops, and tops alone.
        {Egypt::kRules,
         egyptStrips(kEgyptPlain, {"SCATTER_0", "SCATTER_0", "SCATTER_0", "SCATTER_0", "SCATTER_0"}),
         {"SCATTER_1", "SCATTER_1", "SCATTER_1", "SCATTER_1", "SCATTER_1"},
         false},
        // A first reel of seven stops, two of which cut its right window's scatter in half.
        {Egypt::kRules, egyptStrips({"1 2 3 4 5 6 7", "3", "5", "7 8", "1 3"}, kEgyptScatterLast), {}, false},
        // Two reels of scatters, but only in their left windows' four rows: one or two whole ones each.
        {Egypt::kRules,
         egyptStrips(kEgyptPlain),
         {"SCATTER_0 SCATTER_1", "SCATTER_0 SCATTER_1", "7 8", "1 3", "1 3"},
         false},
        // Without its right window's strips the machine does not play at all.
        {Egypt::kRules,
         kEgyptPlain,
         {"SCATTER_0 SCATTER_1", "SCATTER_0 SCATTER_1", "SCATTER_0 SCATTER_1", "SCATTER_0 SCATTER_1",
          "SCATTER_0 SCATTER_1"},
         false},
        // A machine without chains plays anything.
        {BlackKnight::kRules, {"?", "?", "?", "?", "?"}, {}, false},
    };
    for (const auto& [rules, normal, free, endless] : cases) {
        const Columns normalColumns = columnsOf(rules.prefix, normal);
        const bool freeGiven = !free.empty();
        const std::string_view freePrefix = rules.freePrefix.empty() ? rules.prefix : rules.freePrefix;
        const Columns freeColumns = freeGiven ? columnsOf(freePrefix, free) : normalColumns;
        const auto chain = endlessChain(rules, normalColumns, freeColumns);
        EXPECT_EQ(chain.has_value(), endless) << rules.prefix << " " << testing::PrintToString(normal) << " / "
                                              << testing::PrintToString(free) << ": " << chain.value_or("");
    }
}

TEST(EndlessChain, FindsAReelThatShowsAWildWhereverItStops)
{
    const struct {
        StripTexts strips;
        bool always;
    } cases[] = {
        {{"1 2 3", "4 5 6", "1 2 3", "4 5 6", "WILD 7 8"}, true},
        {{"1 2 3", "4 5 6", "1 2 3", "4 5 6", "WILD 7 8 9"}, false},
        {{"WILD", "4", "1", "4", "7"}, true},
        {{"1", "4", "1", "4", "7"}, false},
    };
    const Rules& rules = TheJurassic::kRules;
    for (const auto& [strips, always] : cases)
        EXPECT_EQ(someReelAlwaysShows(rules, columnsOf(rules.prefix, strips), TheJurassic::kWild), always)
            << testing::PrintToString(strips);
}

} // namespace
} // namespace tollvane::slots
