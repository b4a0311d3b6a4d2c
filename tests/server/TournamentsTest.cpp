/*
 * Spins on a test server with chosen stakes and wins, moves its clock, and reads the outcome back
 * through the leaderboard and notification requests. The fixture holds one signed-in player, and
 * every board is asked for on her behalf. Order matters: the standings of a round have to be read
 * before the clock crosses its end, because afterwards the same round is found under the "last"
 * paths.
 */
#include "server/services/Tournaments.h"
#include "server/ServerTest.h"

namespace server {
namespace {

class Rankings : public ServerTest {
protected:
    Json::Value board(const std::string& path, const std::string& game = "1")
    {
        return get("tour/leaderboards/" + path + "/game/" + game + "/player/" + ann.id);
    }

    const Session ann = signIn();
};

TEST_F(Rankings, SpinEntersBothLeaguesAndTakesTheLead)
{
    // Rank 0 means no place yet. Game 3 still gives it after the wins in game 1.
    EXPECT_EQ(board("rank")["rank"]["rank"], 0);
    EXPECT_EQ(board("satellitetournament")["tournament"]["ranking"], Json::Value(Json::arrayValue));

    spin(ann, 1, 100, 3'000'000'000);
    spin(ann, 1, 100, 5);
    // Both wins add up, and the sum needs more than 32 bits, hence asInt64.
    EXPECT_EQ(board("rank")["rank"]["totalWinnings"].asInt64(), 3'000'000'005);
    EXPECT_EQ(board("ranks")["satelliteRank"]["rank"], 1);
    EXPECT_EQ(board("tournament")["tournament"]["ranking"][0]["prize"], 0.25);
    const std::string name = server->player(ann.number())->name;
    EXPECT_EQ(get("tour/leaderboards/topranks")["ranks"][0]["playerName"], name);
    EXPECT_EQ(board("rank", "3")["rank"]["rank"], 0);
    EXPECT_THAT(board("rank", "2"), IsRefused());
}

TEST_F(Rankings, ComputerPlayersScoreThroughTheRoundAndItsResultStands)
{
    const auto ranking = [&](const std::string& path) { return board(path)["tournament"]["ranking"]; };
    const Json::Value early = ranking("tournament");
    advance(Tournaments::kRoundLength - 1s);
    const Json::Value late = ranking("tournament");
    EXPECT_GT(late[0]["totalWinnings"].asInt(), early[0]["totalWinnings"].asInt());

    advance(1s);
    // A result worked out afresh under another seed could differ, so equal standings show that the
    // closed round was kept.
    options.seed = 2;
    restart();
    const Json::Value result = ranking("lasttournament");
    ASSERT_EQ(result.size(), late.size());
    for (Json::ArrayIndex place = 0; place < late.size(); ++place) {
        EXPECT_EQ(result[place]["playerId"], late[place]["playerId"]);
        EXPECT_EQ(result[place]["totalWinnings"], late[place]["totalWinnings"]);
    }
}

TEST_F(Rankings, PrizesShownArePaidOnce)
{
    spin(ann, 1, 100, 1'000'000 * kCoin);
    // Read after the big win, so that the later difference in credits is prize money alone.
    const Money before = signIn().answer["credits"].asInt64();
    advance(Tournaments::kRoundLength);

    const Json::Value result = board("lastrank")["rank"];
    EXPECT_EQ(result["rank"], 1);
    EXPECT_TRUE(result["endTime"].isString());
    EXPECT_EQ(result["prize"].asInt64(), board("lasttournament")["tournament"]["jackpot"].asInt64() / 4);
    const Money prizes = result["prize"].asInt64() + board("lastsatelliterank")["rank"]["prize"].asInt64();
    // A spin with no stake and no win cannot move the credits itself. It brings in the prizes of
    // both leagues, and the sign-in after it must not add them again.
    EXPECT_EQ(spin(ann, 1, 0, 0)["credits"].asInt64(), before + prizes);
    EXPECT_EQ(signIn().answer["credits"].asInt64(), before + prizes);
}

TEST_F(Rankings, NoticeIdsRise)
{
    const auto latest = [&] { return get("tour/notification/latest/game/1")["notification"]; };
    const Json::Value first = latest();
    spin(ann, 1, 100, 1001);
    const Json::Value own = latest();
    EXPECT_EQ(own["winning"], 1001);
    EXPECT_GT(own["notificationId"].asInt(), first["notificationId"].asInt());
    advance(3min);
    EXPECT_GT(latest()["notificationId"].asInt(), own["notificationId"].asInt());
}

TEST_F(Rankings, FreeSpinsAreBigNewsOnlyAgainstTheStakeThatWonThem)
{
    const auto announcedWin = [&] { return get("tour/notification/latest/game/1")["notification"]["winning"]; };
    // This stake measures the free spins after it: 1000 is exactly ten times 100 and goes
    // unannounced, 1001 is just over.
    spin(ann, 1, 100, 0);
    spin(ann, 1, 0, 1000);
    EXPECT_NE(announcedWin(), 1000);
    spin(ann, 1, 0, 1001);
    EXPECT_EQ(announcedWin(), 1001);
}

} // namespace
} // namespace server
