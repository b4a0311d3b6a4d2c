#include "slotsim/Eval.h"
#include "slotsim/Rtp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
#endif
}

INSTANTIATE_TEST_SUITE_P(, ServerStrips, testing::ValuesIn(machines().begin(), machines().end()),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace slotsim
