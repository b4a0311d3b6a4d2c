#include "slots/math/EndlessChain.h"
#include "slotmath/Rigging.h"
#include "slots/Arthur/Rules.h"
#include "slots/BlackKnight/Rules.h"
#include "slots/Eismeer/Rules.h"
#include "slots/Miner/Rules.h"
#include "slots/RedHat/Rules.h"
#include "slots/cowboy/Rules.h"

#include <ctime>
#include <random>

namespace tollvane::slots {
namespace {

/// Base-game strips, and whether they are refused at loading. Free-spin strips are never refused: only a series
/// reaches them, and the series' bound ends whatever they chain.
struct ChainCase {
    const Rules& rules;
    StripTexts normal;
    bool refused;
};

const StripTexts kRedHatPlain{"1 2 3", "1 2 3", "4 5 6", "4 5 6", "7 8 0"};
constexpr std::string_view kSevenWithOneMilk = "JACKPOT JACKPOT JACKPOT JACKPOT JACKPOT JACKPOT MILK";

TEST(EndlessChain, RefusesOnlyBaseStripsOnWhichEveryCascadeStepWinsAgain)
{
    const ChainCase cases[] = {
        // No name known: every cell is a character, and every cascade step wins.
        {cowboy::kRules, {"?", "?", "?", "?", "?"}, true},
        {RedHat::kRules, {"?", "?", "?", "?", "?"}, true},
        // Wilds stand in, and three wilds in front pay the fourth cell's symbol.
        {cowboy::kRules, {"FARM WILD_A", "FARM WILD_B", "FARM WILD_C", "MILK", "MILK"}, true},

        // Strips whose chains end: a cascade stops at the first window that wins nothing.
        {cowboy::kRules, {"FARM", "FARM", "FARM MILK", "FARM", "FARM"}, false},
        {cowboy::kRules, {"WILD_A", "WILD_B", "WILD_C", "WILD_A", "WILD_A"}, false},
        {RedHat::kRules, kRedHatPlain, false},
        // Machines that do not cascade, whatever their strips win.
        {Miner::kRules, {"FROG", "FROG", "GOLD_SHELL GOLD_SHELL GOLD_SHELL FROG", "FROG", "FISH"}, false},
        {BlackKnight::kRules, {"?", "?", "?", "?", "?"}, false},
        {Eismeer::kRules, {"BONUS", "BONUS", "BONUS", "JADE", "WOMAN"}, false},
        {Arthur::kRules, {"CAESAR_TOP CAESAR_MIDDLE CAESAR_BOTTOM", "CLEOPATRA_TOP", "PLUM", "PLUM", "PLUM"}, false},

        // Chains that may never end, but not on every line: their bounds end them where they run.
        {cowboy::kRules, {"FARM MILK", "FARM MILK", "FARM MILK", "TRUCK", "TRUCK"}, false},
        {cowboy::kRules, StripTexts(kReelCount, kSevenWithOneMilk), false},
        {cowboy::kRules, {"FARM", "WILD_A", "FARM MILK", "FARM", "FARM"}, false},
        {RedHat::kRules, {"SCATTER 1 2", "SCATTER 1 2", "SCATTER 4 5", "4 5 6", "7 8 0"}, false},
    };
    for (const auto& [rules, normal, refused] : cases) {
        const auto chain = endlessChain(rules, columnsOf(rules.prefix, normal));
        EXPECT_EQ(chain.has_value(), refused)
            << rules.prefix << " " << testing::PrintToString(normal) << ": " << chain.value_or("");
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
    for (const Rules* rules : {&cowboy::kRules, &RedHat::kRules}) {
        for (int trial = 0; trial < 40; ++trial) {
            const Columns normal = garbledStrips(*rules, rules->prefix, draw);
            const double start = threadSeconds();
            const auto chain = endlessChain(*rules, normal);
            EXPECT_LT(threadSeconds() - start, kLongest) << rules->prefix;
            EXPECT_FALSE(chain) << rules->prefix << ": " << chain.value_or("");
        }
    }
}

} // namespace
} // namespace tollvane::slots
