/*
 * Checks the circus game through server requests and, in the last test, by drawing spins directly.
 * The fixture signs a player in, and its ask helper puts the session's uid and token into the
 * request; spinOn also sets the next board first, so that the expected win can be worked out by
 * hand. Credits are compared before and after spins, where a bet of 10 costs 300 over 30 lines.
 */
#include "server/circus/Circus.h"
#include "server/ServerTest.h"
#include "server/circus/CircusSpin.h"

namespace server {
namespace {

const Board kThreeScatters = {{12, 1, 2}, {3, 4, 5}, {6, 12, 7}, {8, 9, 10}, {1, 2, 12}};
// The outer index is the reel and the inner one the row, so the 5s fill row 1 of the first three
// reels only.
const Board kMiddleRowOfFives = {{1, 5, 2}, {3, 5, 4}, {6, 5, 7}, {8, 9, 10}, {1, 2, 3}};
const Board kWildInTheMiddle = {{1, 2, 3}, {4, 5, 6}, {7, 8, 11}, {10, 1, 2}, {3, 4, 5}};

class CircusServer : public ServerTest {
protected:
    Json::Value ask(const std::string& call, const std::string& more = "")
    {
        return get("circus/app/circus." + call + "?uid=" + session.id + "&token=" + session.token + more);
    }

    Json::Value spinOn(const Board& board, int bet)
    {
        // The assignment replaces whatever boards were set before, so it has to come right before
        // the spin meant to land on this one.
        server->service<Circus>()->nextBoards = {board};
        return ask("vlmspin", "&bet=" + std::to_string(bet))["result"];
    }

    Session session = signIn();
};

TEST_F(CircusServer, RefusesASpinThatIsNotPaidFor)
{
    const Json::Value before = ask("vlmgethistory")["result"];
    EXPECT_TRUE(before["data"].empty());
    EXPECT_EQ(ask("vlmspin", "&bet=2000000000")["msg"]["code"], 26336);
    EXPECT_THAT(ask("vlmspin", "&bet=0"), IsRefused());
    EXPECT_THAT(get("circus/app/circus.vlmspin?bet=10&uid=" + session.id + "&token=stolen"), IsRefused());
    // Comparing the whole result also shows a refused spin that took credits or left a board
    // behind.
    EXPECT_EQ(ask("vlmgethistory")["result"], before);
}

TEST_F(CircusServer, ASeriesKeepsItsBetAcrossARestartAndEndsOnTheBoardThatWonIt)
{
    const Json::Value won = spinOn(kThreeScatters, 10);
    EXPECT_TRUE(won["win_free"].asBool());
    restart();
    session = signIn();
    EXPECT_EQ(ask("vlmgethistory")["result"]["data"][0]["free_count"], 8);

    Json::Value result;
    // The 5000 sent here must not count: the series plays at the 10 of the spin that won it.
    for (int spin = 0; spin < 8; ++spin)
        result = spinOn(kMiddleRowOfFives, 5000);
    // Eight spins each pay 15 times the bet of 10, which makes 1200 before the free spin factor.
    constexpr int kSeriesWin = 8 * 15 * 10 * circus::kFreeSpinFactor;
    EXPECT_EQ(result["data"][0]["total_win"], kSeriesWin);
    EXPECT_EQ(result["account"]["credits"].asInt64(), won["account"]["credits"].asInt64() + kSeriesWin);
    EXPECT_EQ(result["history"][0]["matrix"], toJson(kThreeScatters));
    EXPECT_EQ(ask("vlmgethistory")["result"]["data"][0]["free_count"], 0);
}

TEST_F(CircusServer, TheTargetAnswersWithTheBoardItHitAndTheBoardItLeft)
{
    const std::int64_t before = ask("vlmgethistory")["result"]["account"]["credits"].asInt64();
    const Json::Value result = spinOn(kWildInTheMiddle, 10);
    ASSERT_EQ(result["data"].size(), 2u);
    const Json::Value& hit = result["data"][0];
    const Json::Value& left = result["data"][1];
    EXPECT_EQ(hit["matrix"], toJson(kWildInTheMiddle));
    EXPECT_EQ(hit["wild_matrix"][2][2], 1);
    EXPECT_TRUE(hit["combinations"].empty());

    int shots = 0;
    for (int reel = 0; reel < 5; ++reel) {
        for (int row = 0; row < 3; ++row) {
            const bool shot = hit["special"][reel][row] == 1;
            shots += shot;
            EXPECT_EQ(left["matrix"][reel][row].asInt(), shot ? 11 : kWildInTheMiddle[reel][row]) << reel << row;
        }
    }
    EXPECT_THAT(shots, testing::AllOf(testing::Ge(circus::kFewestShots), testing::Le(circus::kMostShots)));

    std::int64_t lines = 0;
    for (const Json::Value& line : left["combinations"])
        lines += line["win"].asInt64();
    EXPECT_EQ(left["win"].asInt64(), lines);
    // The stake of 300 is taken once although two boards come back, and the first of them pays
    // nothing.
    EXPECT_EQ(result["account"]["credits"].asInt64(), before - 10 * 30 + lines);
    EXPECT_EQ(ask("vlmgethistory")["result"]["account"]["credits"], result["account"]["credits"]);
}

TEST(CircusGame, ReturnsMostOfTheStake)
{
    constexpr int kPaidSpins = 300'000;
    Dice dice(1, "circus");
    double won = 0;
    int series = 0;
    int targets = 0;
    for (int paid = 0; paid < kPaidSpins; ++paid) {
        // The first pass is the paid spin at factor 1, and later passes are free spins at
        // kFreeSpinFactor. Free spins can win more of themselves, so the loop runs until none are
        // left.
        for (int left = 1, factor = 1; left > 0; --left, factor = circus::kFreeSpinFactor) {
            const auto spin = circus::CircusSpin::draw(dice);
            won += spin.pay() * factor;
            left += spin.winsFreeSpins() ? circus::kFreeSpinsAwarded : 0;
            series += factor == 1 && spin.winsFreeSpins();
            targets += factor == 1 && spin.usedTarget();
        }
    }
    // Wins are counted for a bet of one per line, so the stake of a paid spin is the number of
    // lines.
    const double returned = won / kPaidSpins / std::size(circus::kLines);
    std::printf("returns %.1f %%, free spins every %d spins, the target every %d\n", 100 * returned,
                kPaidSpins / series, kPaidSpins / targets);
    EXPECT_THAT(returned, testing::AllOf(testing::Gt(0.85), testing::Lt(0.99)));
    EXPECT_THAT(kPaidSpins / series, testing::AllOf(testing::Gt(50), testing::Lt(150)));
}

} // namespace
} // namespace server
