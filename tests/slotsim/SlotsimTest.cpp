#include "core/Random.h"
#include "slotsim/Eval.h"
#include "slotsim/Rtp.h"

#include <json/reader.h>
#include <json/value.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ranges>

namespace slotsim {
namespace {

constexpr std::string_view kColumns =
    R"("columns":[["ITEM_0","ITEM_8"],["ITEM_8"],["ITEM_8"],["ITEM_SCATTER"],["ITEM_2"]])";

std::string request(std::string_view members)
{
    return "{" + std::string(members) + "," + std::string(kColumns) + "}";
}

TEST(Eval, AnswersWithTheSpinThatTheDrawsGive)
{
    // Eleven of the thirty lines start on the middle row.
    EXPECT_EQ(evaluate(request(R"("game":10,"bet":10,"draws":[0])")), R"({"totalWin":3300,"freeSpins":10,"bonus":0})");
    EXPECT_EQ(evaluate(request(R"("game":10,"bet":10,"draws":[4294967295,0])")),
              R"({"totalWin":5700,"freeSpins":10,"bonus":0})");
}

TEST(Eval, AnswersABadLineWithAnError)
{
    const std::string lines[] = {
        "",
        "[1]",
        "{\"game\":",
        std::string(5000, '['),
        request(R"("game":14,"bet":10,"draws":[0])"),
        request(R"("game":16,"bet":10,"draws":[0])"),
        request(R"("game":10,"bet":"ten","draws":[0])"),
        request(R"("game":10,"bet":9223372036854775807,"draws":[0])"),
        request(R"("game":10,"bet":10,"draws":[])"),
        request(R"("game":10,"bet":10,"draws":[-1])"),
        R"({"game":10,"bet":10,"draws":[0],"columns":[[],[],[],[],[]]})",
        R"({"game":7,"bet":10,"draws":[0],"columns":[["ROME_AND_EGYPT_SYMBOL_PLUM"],["PLUM"],["X"],["X"],["X"]]})",
    };
    for (const std::string& line : lines)
        EXPECT_THAT(evaluate(line), testing::StartsWith("{\"error\":\"")) << line;
}

TEST(Eval, TakesMachinesByNameAndSymbolsAsTheListShowsThem)
{
    const std::string plain =
        R"({"game":"Ice Age","bet":10,"columns":[["WOMAN"],["WILD"],["WOMAN"],["TIGER"],["JADE"]],"draws":[0]})";
    const std::string spelled = R"({"game":5,"bet":10,"columns":[["GAME_DRAGONS_2_SYMBOL_WOMAN"],)"
                                R"(["GAME_DRAGONS_2_SYMBOL_WILD"],["GAME_DRAGONS_2_SYMBOL_WOMAN"],)"
                                R"(["GAME_DRAGONS_2_SYMBOL_TIGER"],["GAME_DRAGONS_2_SYMBOL_JADE"]],"draws":[0]})";
    EXPECT_THAT(evaluate(plain), testing::StartsWith(R"({"totalWin":)"));
    EXPECT_EQ(evaluate(plain), evaluate(spelled));
}

TEST(Eval, SaysWhereToFindTheNamesThatItTakes)
{
    const std::pair<std::string, std::string> cases[] = {
        {request(R"("game":99,"bet":10,"draws":[0])"), "there is no game 99: `slotsim list` shows"},
        {request(R"("game":14,"bet":10,"draws":[0])"), "game 14, Circus, decides its spins on its server"},
        {request(R"("game":"Nowhere","bet":10,"draws":[0])"), R"(no game is called "Nowhere": `slotsim list`)"},
        {request(R"("game":"aladdin","bet":10,"draws":[0])"),
         R"(Aladdin has no symbol "ITEM_0": `slotsim list --game 1` shows its symbols)"},
        {R"({"game":7,"bet":10,"draws":[0],"columns":[["PLUM"],["PLUM"],["X"],["X"],["X"]]})",
         R"(Arthur has no symbol "X")"},
    };
    for (const auto& [line, message] : cases) {
        Json::Value answer;
        ASSERT_TRUE(Json::Reader().parse(evaluate(line), answer)) << line;
        EXPECT_THAT(answer["error"].asString(), testing::HasSubstr(message)) << line;
    }
}

TEST(Machines, AreFoundByNumberOrByNameInAnyCase)
{
    for (const std::string_view called : {"5", "Ice Age", "ice age", "ICEAGE", "ice_age"})
        EXPECT_EQ(machineCalled(called).gameId, 5) << called;
    for (const Machine& machine : machines())
        EXPECT_EQ(&machineCalled(machine.name()), &machine);
    for (const std::string_view called : {"", "0", "17", "14", "Circus", "5x", "Eismeer"})
        EXPECT_THROW(machineCalled(called), std::runtime_error) << called;
}

/// A request whose strips are the machine's prefix followed by these names, a strip's names split by spaces.
std::string spinOf(int game, std::int64_t bet, std::string_view prefix, std::vector<std::string_view> strips,
                   std::string_view draws = "[0]")
{
    std::string columns;
    for (const std::string_view strip : strips) {
        std::string names;
        for (const auto name : std::views::split(strip, ' '))
            names +=
                (names.empty() ? "\"" : ",\"") + std::string(prefix) + std::string(name.begin(), name.end()) + "\"";
        columns += (columns.empty() ? "[" : ",[") + names + "]";
    }
    return R"({"game":)" + std::to_string(game) + R"(,"bet":)" + std::to_string(bet) + R"(,"columns":[)" + columns +
           R"(],"draws":)" + std::string(draws) + "}";
}

std::string answer(std::int64_t totalWin, int freeSpins)
{
    return R"({"totalWin":)" + std::to_string(totalWin) + R"(,"freeSpins":)" + std::to_string(freeSpins) +
           R"(,"bonus":0})";
}

TEST(Eval, PaysTheFirstMachinesOnEveryLineByTheirOwnTables)
{
    constexpr std::string_view kAladdin = "ZUVI_VU_SYMBOL_", kCowboy = "VUDOVO_DOVARA_SYMBOL_",
                               kKnight = "BLACK_KNIGHT_", kMiner = "ZUDARUV_ER_AVO_VEZADOZUR_SYMBOL_";
    const std::vector<std::string_view> kLampOnEach = {"BONUS SCROLL SCROLL SCROLL SCROLL", "BONUS HARP HARP HARP HARP",
                                                       "BONUS VASE VASE VASE VASE", "BONUS BOAT BOAT BOAT BOAT",
                                                       "BONUS HELMET HELMET HELMET HELMET"};
    const struct {
        std::string request;
        std::string answer;
    } cases[] = {
        // Fifty lines, of which every one reads the same when each strip holds one symbol.
        {spinOf(1, 10, kAladdin, {"SCROLL", "WILD", "SCROLL", "HARP", "VASE"}), answer(50 * 5 * 10, 0)},
        {spinOf(1, 20'000'000, kAladdin, {"PEGASUS", "PEGASUS", "PEGASUS", "PEGASUS", "PEGASUS"}),
         answer(50 * 150 * std::int64_t{20'000'000}, 0)},
        // Exactly three lamps win: the draws stop reels 1 and 2 past theirs, and the last draw holds for the rest.
        {spinOf(1, 10, kAladdin, kLampOnEach, "[1,1,0]"), answer(0, 10)},
        {spinOf(1, 10, kAladdin, kLampOnEach, "[1,1,0,1]"), answer(0, 0)},
        {spinOf(1, 10, kAladdin, kLampOnEach, "[0,1,0]"), answer(0, 0)},
        // Thirty lines; free-spin names are the same symbols.
        {spinOf(2, 10, kCowboy, {"FARM", "WILD_A", "FS_FARM", "FARM", "MILK"}), answer(30 * 50 * 10, 0)},
        {spinOf(2, 10, kCowboy, {"WILD_A", "FS_WILD_B", "WILD_C", "WILD_A", "JACKPOT"}), answer(30 * 750 * 10, 0)},
        {spinOf(2, 10, kCowboy, {"GUY", "GAL", "OLDMAN", "MILK", "MILK"}), answer(30 * 25 * 10, 0)},
        {spinOf(3, 10, kKnight, {"SYMBOL_KING", "SYMBOL_KING", "SYMBOL_CROWN", "SYMBOL_MAP", "SYMBOL_MAP"}),
         answer(30 * 2 * 10, 0)},
        // The scene, not the result, awards the knight's free spins; his free-spin twin is no wild.
        {spinOf(3, 10, kKnight, {"SYMBOL_BONUS", "SYMBOL_WILD", "FS_SYMBOL_BONUS", "SYMBOL_MAP", "SYMBOL_RING"}),
         answer(30 * 2 * 10, 0)},
        {spinOf(3, 10, kKnight, {"FS_SYMBOL_WILD", "SYMBOL_KING", "SYMBOL_KING", "SYMBOL_KING", "SYMBOL_MAP"}),
         answer(0, 0)},
        {spinOf(3, 10, kKnight, {"SYMBOL_WILD", "SYMBOL_WILD", "SYMBOL_WILD", "SYMBOL_WILD", "SYMBOL_WILD"}),
         answer(0, 0)},
        // Sixty lines at thirty bets; the miner's wilds pay by themselves.
        {spinOf(4, 10, kMiner, {"PALMS", "PALMS", "PALMS", "PALMS", "PALMS"}), answer(60 * 400 * 10, 0)},
        {spinOf(4, 10, kMiner, {"PALMS", "PALMS", "PALMS", "FROG", "FISH"}), answer(60 * 30 * 10, 0)},
        {spinOf(4, 10, kMiner,
                {"PINEAPPLE", "PINEAPPLE", "GOLD_SHELL BANANAS BANANAS BANANAS", "GOLD_SHELL BANANAS BANANAS BANANAS",
                 "GOLD_SHELL BANANAS BANANAS BANANAS"}),
         answer(0, 5)},
        {spinOf(4, 10, kMiner,
                {"GOLD_SHELL PINEAPPLE PINEAPPLE PINEAPPLE", "PINEAPPLE", "GOLD_SHELL BANANAS BANANAS BANANAS",
                 "GOLD_SHELL BANANAS BANANAS BANANAS", "GOLD_SHELL BANANAS BANANAS BANANAS"}),
         answer(0, 0)},
    };
    for (const auto& spin : cases)
        EXPECT_EQ(evaluate(spin.request), spin.answer) << spin.request;
}

TEST(Series, CountsTheFreeSpinsThatARunOfReSpinsWinsAsTheyAreWon)
{
    // Every evaluation wins ten free spins, and the reels stop by turns on the two stops of the last two, so that a
    // sticky wild lands beside those held on every re-spin, until the run meets its bound of thirty. A run's free spins
    // count towards the series' bound as they are won: the one that meets it, in the fourth free spin, is the series'
    // last, and only the re-spin it has called for follows. Counted at the run's end, the run went on to its own bound.
    Json::Value columns(Json::arrayValue);
    for (const auto* strip : {"SCATTER 1 2", "SCATTER 1 2", "SCATTER 1 2", "STICKY 1", "STICKY 1"}) {
        Json::Value& names = columns.append(Json::Value(Json::arrayValue));
        for (const auto name : std::views::split(std::string_view(strip), ' '))
            names.append("ITEM_" + std::string(name.begin(), name.end()));
    }
    Json::Value configuration;
    configuration["normal_columns"] = columns;
    configuration["free_spin_columns"] = columns;
    randomness::replace({.draw = [draws = 0u]() mutable { return draws++ / 5 % 2; }});

    const Tally tally = machineOf(12).play(configuration, 1);
    EXPECT_EQ(tally.longestSeries, 4);
    EXPECT_EQ(tally.longestSeriesLinks, 1461); // of a bound of 1,450
    EXPECT_EQ(tally.wonInFreeSpins, 17531);
    EXPECT_EQ(tally.freeSpinsWonInSeries, 1080);
}

class ServerStrips : public testing::TestWithParam<Machine> {};

TEST_P(ServerStrips, ReturnMostOfTheStakeAndBringFreeSpinsNowAndThen)
{
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers are too slow for a fair sample, so this only takes them through the features.
    EXPECT_GT(playServerStrips(GetParam(), 5'000).features.at(kFreeSpins), 0);
#else
    const Tally tally = playServerStrips(GetParam(), 500'000);
    EXPECT_THAT(tally.returnToPlayer(), testing::AllOf(testing::Gt(0.85), testing::Lt(0.99)));
    EXPECT_THAT(tally.spinsPer(kFreeSpins), testing::AllOf(testing::Gt(50), testing::Lt(150)));
    // Some machines win free spins inside a series so easily that this must be watched.
    EXPECT_LT(tally.freeSpinsPerFreeSpin(), 0.5);
    // The bounds of cascades, re-spins and series lie far beyond what the machine's own strips reach.
    EXPECT_EQ(tally.boundsMet, 0);
#endif
}

INSTANTIATE_TEST_SUITE_P(, ServerStrips, testing::ValuesIn(machines().begin(), machines().end()),
                         [](const auto& test) { return std::string(test.param.packName()); });

} // namespace
} // namespace slotsim
