/*
 * Plays the game's start against a test server, from the first request for a player to the lobby
 * or to a box that ends the game. Sign-in runs at each start, so a test first arranges a fault, a
 * setting or saved data, then calls `start()` or `restart()`, and waits for what the player would
 * see. The server's player and the game's `dataCenter()` are then compared, as are the requests
 * and Java calls recorded on the way.
 */
#include "journeys/Journey.h"

#include "core/DataCenter.h"
#include "server/services/Accounts.h"

#include <json/json.h>

using namespace testing;

namespace {

constexpr const char* kNetworkError = "Unable to reach game server";

class SignIn : public Journey {
protected:
    auto accounts() { return server.service<server::Accounts>(); }

    // Parses the server's real answer and changes only `playerId`, so everything else still fits
    // the account. The lambda holds its own copy of `id`, because it runs only when the next
    // answer goes out, after this call has returned.
    void rewriteNextPlayerId(const Json::Value& id)
    {
        server.rewriteNextAnswer("player/retrive", [id](const std::string& body) {
            Json::Value answer;
            Json::Reader().parse(body, answer);
            answer["playerId"] = id;
            return answer.toStyledString();
        });
    }

    // Arrange the fault before the call: the restart in here is what meets it. The game has ended
    // on return, so a further step needs another restart.
    void expectBoxThatEndsTheGame(const std::string& text)
    {
        restart();
        waitForText(text);
        EXPECT_FALSE(shows("Skip"));
        tap("OK");
        EXPECT_TRUE(hasEnded()) << text;
    }
};

TEST_F(SignIn, TheFirstStartCreatesAPlayerAndTheNextFindsThemAgain)
{
    server.recordRequests();
    start();
    waitForText("Checking game status ...");
    screenshot("sign-in");
    waitForLobby();
    EXPECT_EQ(shownCoins(), server.coins());
    EXPECT_TRUE(shows(std::string(server.player()->name)));

    // Changed on the server alone, so the label can show 123456 only if the second start fetched
    // the player again.
    server.player()->coins = 123456;
    restart();
    waitForLobby();
    EXPECT_EQ(shownCoins(), 123456);
    EXPECT_THAT(server.requests("player/create"), SizeIs(1));
    EXPECT_THAT(server.requests("player/retrive"), SizeIs(1));
}

TEST_F(SignIn, APlayerWhomTheServerHasForgottenIsCreatedAnew)
{
    startInLobby();
    // Recording starts after the first sign-in, so the one `player/create` counted below belongs
    // to the restart.
    server.recordRequests();
    server.refuseNextRequest("player/retrive", "user not found");
    restart();
    waitForLobby();
    EXPECT_THAT(server.requests("player/create"), SizeIs(1));
}

TEST_F(SignIn, AnAnswerWithABrokenPlayerIdIsNotKept)
{
    startInLobby();
    const std::string playerId = dataCenter().playerId;
    for (const Json::Value& broken : {Json::Value(1e30), Json::Value(""), Json::Value(-1), Json::Value(0),
                                      Json::Value(10234.5), Json::Value(Json::nullValue)}) {
        rewriteNextPlayerId(broken);
        expectBoxThatEndsTheGame(kNetworkError);
        EXPECT_EQ(dataCenter().playerId, playerId) << broken;
    }
    // With no answer spoiled this time, the id kept through all the broken answers must still sign
    // in.
    restart();
    waitForLobby();
    EXPECT_EQ(dataCenter().playerId, playerId);
    EXPECT_EQ(shownCoins(), server.coins());
}

TEST_F(SignIn, APlayerIdAsTextOrBeyondThirtyTwoBitsIsKeptAndSentBackInFull)
{
    startInLobby();
    const std::string playerId = dataCenter().playerId;
    server.recordRequests();
    rewriteNextPlayerId(Json::Value(playerId));
    restart();
    waitForLobby();
    EXPECT_EQ(dataCenter().playerId, playerId);
    EXPECT_EQ(shownCoins(), server.coins());

    // This server knows no such players, and says so at the next start; what matters is what the game asked.
    for (const Json::Value& large : {Json::Value(Json::UInt64{1} << 31), Json::Value(Json::UInt64(-1))}) {
        // As text these are 2147483648, one more than a signed 32-bit integer holds, and
        // 18446744073709551615, the largest unsigned 64-bit one.
        const std::string text = large.asString();
        // The round before left an id unknown to this server. The known one is saved again so that
        // the restart gets a `player/retrive` answer to rewrite.
        dataCenter().playerId = playerId;
        dataCenter().saveData();
        rewriteNextPlayerId(large);
        restart();
        waitUntil("the new id", [&] { return dataCenter().playerId == text; });
        restart();
        waitUntil("the next sign-in, by that id", [&] {
            const auto signIns = server.requests("player/retrive");
            // The closing "&" makes the match cover the whole id, not just its first digits.
            return signIns.back().starts_with("player/retrive?playerId=" + text + "&");
        });
    }
}

TEST_F(SignIn, APlayerIdThatTheServerNeverGaveFindsTheAccountAgainAtTheNextStart)
{
    startInLobby();
    const std::string playerId = dataCenter().playerId;
    server.player()->coins = 123456;
    // Adding 2^32 leaves the low 32 bits unchanged: 10234 would become 4294977530, which cut to 32
    // bits is 10234 again.
    const std::int64_t beyond32Bits = std::stoll(playerId) + (std::int64_t{1} << 32);
    for (const Json::Value& odd : {Json::Value(Json::Int64(beyond32Bits)), Json::Value("a,b|c;d"), Json::Value("-7")}) {
        rewriteNextPlayerId(odd);
        restart();
        waitUntil("the odd id", [&] { return dataCenter().playerId == odd.asString(); });
        restart();
        waitForLobby();
        EXPECT_EQ(dataCenter().playerId, playerId) << odd;
        EXPECT_EQ(shownCoins(), 123456) << odd;
    }
}

TEST_F(SignIn, EveryRefusalShowsABoxThatEndsTheGame)
{
    // No player exists yet, and a failed creation leaves none, so each restart asks for
    // `player/create` again.
    server.dropNextRequest("player/create");
    expectBoxThatEndsTheGame(kNetworkError);
    server.replaceNextAnswer("player/create", "<html>Please log in to the hotel's network</html>");
    expectBoxThatEndsTheGame(kNetworkError);
    server.refuseNextRequest("player/create", "banned");
    expectBoxThatEndsTheGame("Invalid user data.");
    server.refuseNextRequest("player/create", "user not found");
    expectBoxThatEndsTheGame("Invalid user data.");

    // Unlike the faults above, this flag stays set, so it meets both the restart here and the one
    // inside the helper.
    accounts()->maintenance = true;
    restart();
    waitFor("MAINTENANCE!");
    screenshot("sign-in-maintenance");
    expectBoxThatEndsTheGame("Server is down for maintenance");
}

TEST_F(SignIn, AForcedUpgradeOpensTheUpdateAndEndsTheGame)
{
    accounts()->oldestAllowedVersion = 63;
    start();
    waitFor("Upgrade");
    EXPECT_FALSE(shows("Skip") || shows("pop_close.png"));
    tap("Upgrade");
    // Either call may open the update, but only one of them, and once.
    EXPECT_EQ(java.count("updateUrl") + java.count("updateMe"), 1);
    EXPECT_TRUE(hasEnded());
}

TEST_F(SignIn, AnOfferedUpgradeCanBeSkippedAndTheAdsAreSkippedWithIt)
{
    accounts()->availableVersion = 63;
    // A roll from 0 to 99 plus one is at most 100, so 101 would start the provider every time: a
    // count of 0 must come from the skip.
    accounts()->config["tapjoy_probability"] = 101;
    start();
    tap("Upgrade");
    screenshot("sign-in-upgrade");
    EXPECT_EQ(java.count("updateUrl") + java.count("updateMe"), 1);
    tap("Skip");
    waitForLobby();
    EXPECT_EQ(java.count("initTapjoy"), 0);
}

TEST_F(SignIn, EachAdProviderStartsWhenItsRollPlusOneIsBelowItsProbability)
{
    for (const char* name : {"appflood_probability", "fyber_p", "tapjoy_probability", "applovin_probability"})
        accounts()->config[name] = 50;
    accounts()->config["show_applovin"] = 1;
    accounts()->config["show_fayber"] = 1;
    // One draw for each provider, taken modulo 100: 48 + 1 is below 50 and starts the first, 49 +
    // 1 is not, 149 counts as 49 and fails, 148 counts as 48 and starts the last.
    queueDraws({48, 49, 149, 148});
    startInLobby();
    EXPECT_EQ(java.count("initAppflood"), 1);
    EXPECT_EQ(java.count("initFyber"), 0);
    EXPECT_EQ(java.count("initTapjoy"), 0);
    EXPECT_EQ(java.count("initAppLovin"), 1);

    screenshot("lobby-offer-wall");
    tap("free_coins.png");
    // The draw for `fyber_p` lost, yet the button still leads to `showFayber`.
    EXPECT_EQ(java.count("showFayber"), 1);
}

TEST_F(SignIn, APendingSpinThatFailsAgainStaysPendingAndDoesNotBarTheLobby)
{
    startInLobby();
    dataCenter().submitSpinData = "playerId=0";
    dataCenter().saveData();
    server.recordRequests();
    for (int start = 0; start < 2; ++start) {
        restart();
        waitForLobby();
    }
    // One request per start: the failure at the first start did not clear the saved spin.
    EXPECT_THAT(server.requests("player/spin"), AllOf(SizeIs(2), Each(HasSubstr("?playerId=0&retry=1&token="))));
}

TEST_F(SignIn, TheNinthLaunchAsksForARatingOnce)
{
    for (int launch = 1; launch <= 10; ++launch) {
        restart();
        waitForLobby();
        // The tenth launch is there to show that the count stays at 1.
        EXPECT_EQ(java.count("showRateDlg"), launch < 9 ? 0 : 1) << "launch " << launch;
    }
}

TEST_F(SignIn, TheBackKeyEndsTheGame)
{
    start();
    // Waits for this text so that the key is pressed during sign-in, before the lobby.
    waitForText("Checking game status ...");
    pressBack();
    EXPECT_TRUE(hasEnded());
}

} // namespace
