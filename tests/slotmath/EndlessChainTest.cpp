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

#include <ctime>
#include <random>

namespace tollvane::slots {
namespace {

/// Strips for the base game and for free spins, and whether they are refused at loading.
struct ChainCase {
    const Rules& rules;
    StripTexts normal;
    StripTexts free;
    bool refused;
};

Columns freeColumnsOf(const Rules& rules, const StripTexts& free, const Columns& normal)
{
    const std::string_view prefix = rules.freePrefix.empty() ? rules.prefix : rules.freePrefix;
    return free.empty() ? normal : columnsOf(prefix, free);
}

const StripTexts kRedHatPlain{"1 2 3", "1 2 3", "4 5 6", "4 5 6", "7 8 0"};
/// Base-game strips without a scatter, for machines whose free spins are the question.
const StripTexts kAladdinPlain{"HARP", "VASE", "HARP", "VASE", "HARP"};
const StripTexts kElfPlain(kReelCount, "APPLE");
const StripTexts kArthurPlain(kReelCount, "PLUM");
const StripTexts kEismeerPlain{"WOMAN", "JADE", "WOMAN", "JADE", "WOMAN"};
const StripTexts kUfoPlain{"ITEM_1", "ITEM_2", "ITEM_3", "ITEM_4", "ITEM_5"};
constexpr std::string_view kUfoSlide = "ITEM_10 ITEM_11 ITEM_12 ITEM_13 ITEM_13";
constexpr std::string_view kSevenWithOneMilk = "JACKPOT JACKPOT JACKPOT JACKPOT JACKPOT JACKPOT MILK";
const StripTexts kEgyptPlain{"1 2", "3 4", "5 6", "7 8", "1 3", "1 2", "3 4", "5 6", "7 8", "1 3"};

TEST(EndlessChain, RefusesOnlyStripsOnWhichEveryLineWinsAgain)
{
    const ChainCase cases[] = {
        // No name known: every cell is a character, and every cascade step wins.
        {cowboy::kRules, {"?", "?", "?", "?", "?"}, {}, true},
        {cowboy::kRules, {"FARM", "FARM", "FARM MILK", "FARM", "FARM"}, {"?", "?", "?", "?", "?"}, true},
        // Wilds stand in, and three wilds in front pay the fourth cell's symbol.
        {cowboy::kRules, {"FARM WILD_A", "FARM WILD_B", "FARM WILD_C", "MILK", "MILK"}, {}, true},
        {RedHat::kRules, {"?", "?", "?", "?", "?"}, kRedHatPlain, true},
        // Every free spin pays BONUS on each of its lines, or tall parts from the first reel.
        {Eismeer::kRules, kEismeerPlain, {"BONUS", "BONUS", "BONUS", "JADE", "WOMAN"}, true},
        {Arthur::kRules,
         kArthurPlain,
         {"CAESAR_TOP CAESAR_MIDDLE CAESAR_BOTTOM", "CLEOPATRA_TOP", "PLUM", "PLUM", "PLUM"},
         true},

        // Strips whose chains end: a cascade stops at the first window that wins nothing.
        {cowboy::kRules, {"FARM", "FARM", "FARM MILK", "FARM", "FARM"}, {}, false},
        {cowboy::kRules, {"WILD_A", "WILD_B", "WILD_C", "WILD_A", "WILD_A"}, {}, false},
        {RedHat::kRules, kRedHatPlain, kRedHatPlain, false},
        {aladdin::kRules, kAladdinPlain, {"BONUS HARP", "VASE", "HARP", "VASE", "HARP"}, false},
        // Sticky ZEUS and wilds of the hot re-spins may cover a BONUS, and then the series ends.
        {aladdin::kRules, kAladdinPlain, {"BONUS BONUS BONUS HARP", "VASE", "HARP", "VASE", "HARP"}, false},
        // FRUIT copies a reel onto its neighbour, and one free spin in four may then award nothing.
        {FRUIT::kRules, kRedHatPlain, {"SCATTER 1", "SCATTER 1", "SCATTER 1", "1", "1"}, false},
        {Zombie::kRules, kRedHatPlain, {"SCATTER WILD 1", "SCATTER 1 2", "SCATTER 4 5", "4 5 6", "7 8 0"}, false},
        {Miner::kRules, {"FROG", "FROG", "GOLD_SHELL GOLD_SHELL GOLD_SHELL FROG", "FROG", "FISH"}, {}, false},
        {BlackKnight::kRules, {"?", "?", "?", "?", "?"}, {}, false},

        // Chains that may never end, but not on every line: their bounds end them where they run.
        {cowboy::kRules, {"FARM MILK", "FARM MILK", "FARM MILK", "TRUCK", "TRUCK"}, {}, false},
        {cowboy::kRules, StripTexts(kReelCount, kSevenWithOneMilk), {}, false},
        {cowboy::kRules, {"FARM", "WILD_A", "FARM MILK", "FARM", "FARM"}, {}, false},
        {cowboy::kRules,
         {"FARM", "FARM", "FARM MILK", "FARM", "FARM"},
         {"FARM", "FARM", "FARM FARM FARM FARM FARM FARM FARM FARM FARM MILK", "FARM", "FARM"},
         false},
        // Eismeer and Arthur renew when any line does, Elf counts wilds with its crowns.
        {Eismeer::kRules, kEismeerPlain, {"BONUS", "BONUS", "BONUS JADE", "JADE", "WOMAN"}, false},
        {Arthur::kRules,
         kArthurPlain,
         {"CAESAR_TOP CAESAR_MIDDLE CAESAR_BOTTOM PLUM", "CLEOPATRA_TOP", "PLUM", "PLUM", "PLUM"},
         false},
        {Elf::kRules, kElfPlain, {"CROWN", "WILD", "WILD", "APPLE", "APPLE"}, false},
        {RedHat::kRules, kRedHatPlain, {"SCATTER 1 2", "SCATTER 1 2", "SCATTER 4 5", "4 5 6", "7 8 0"}, false},
        {UFO::kRules, kUfoPlain, {kUfoSlide, kUfoSlide, kUfoSlide, "ITEM_4", "ITEM_5"}, false},
        {Egypt::kRules,
         kEgyptPlain,
         {"SCATTER_0 SCATTER_1", "SCATTER_0 SCATTER_1", "SCATTER_0 SCATTER_1", "7 8", "1 3"},
         false},
    };
    for (const auto& [rules, normal, free, refused] : cases) {
        const Columns normalColumns = columnsOf(rules.prefix, normal);
        const auto chain = endlessChain(rules, normalColumns, freeColumnsOf(rules, free, normalColumns));
        EXPECT_EQ(chain.has_value(), refused) << rules.prefix << " " << testing::PrintToString(normal) << " / "
                                              << testing::PrintToString(free) << ": " << chain.value_or("");
    }
}

/// Strips of a thousand names drawn from the machine's own and a few it does not know.
Columns garbledStrips(const Rules& rules, std::string_view prefix, std::mt19937& draw)
{
    Columns strips(kReelCount);
    for (auto& strip : strips)
        for (int cell = 0; cell < 1000; ++cell) {
            const std::size_t pick = draw() % (rules.names.size() + 2);
            strip.push_back(pick < rules.names.size() ? std::string(prefix) + std::string(rules.names[pick].name)
                                                      : "GARBLED_" + std::to_string(pick));
        }
    return strips;
}

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

TEST(EndlessChain, LooksAtStripsOfAThousandStopsQuickly)
{
    // What a player waits for on the loading screen; sanitizers and debug builds are slower many times over.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
    constexpr double kLongest = 0.020;
#else
    constexpr double kLongest = 1.0;
#endif
    std::mt19937 draw(7);
    for (const Rules* rules : {&cowboy::kRules, &RedHat::kRules, &Eismeer::kRules, &Arthur::kRules}) {
        for (int trial = 0; trial < 20; ++trial) {
            const Columns normal = garbledStrips(*rules, rules->prefix, draw);
            const Columns free =
                garbledStrips(*rules, rules->freePrefix.empty() ? rules->prefix : rules->freePrefix, draw);
            const double start = threadSeconds();
            const auto chain = endlessChain(*rules, normal, free);
            EXPECT_LT(threadSeconds() - start, kLongest) << rules->prefix;
            EXPECT_FALSE(chain) << rules->prefix << ": " << chain.value_or("");
        }
    }
}

} // namespace
} // namespace tollvane::slots
