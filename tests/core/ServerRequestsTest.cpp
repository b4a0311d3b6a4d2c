// The keys here were made with the md5sum program, from the game key and the list that each request signs.

#include "core/CasinoApi.h"
#include "core/DataCenter.h"
#include "core/Util.h"
#include "engine/Notifications.h"
#include "support/LibraryTest.h"

using namespace testing;

// Each test starts as the signed-in player 42. The id is part of the signed lists, so changing it
// would invalidate the expected keys, whereas the token is unsigned and may change freely.
class ServerRequestsTest : public LibraryTest {
protected:
    ServerRequestsTest()
    {
        server();
        dataCenter().playerId = "42";
        dataCenter().token = "T0k";
    }
};

TEST_F(ServerRequestsTest, EachRequestSignsItsOwnList)
{
    // Both shop kinds expect the same key: the type is appended after it and is not signed.
    Util::getGooglepaylist(recorder(), Util::ShopKind::Coins);
    Util::getGooglepaylist(recorder(), Util::ShopKind::Gems);
    Util::getLobbyGamesList(recorder());
    Util::collectBonus(recorder());
    Util::getTimeUntilBonus(recorder());
    Util::slotsConfigureInfo(7, recorder());
    Util::playerInfo(7, recorder());
    // This receipt is chosen for its Base64 form, YT4+Pg==, which contains a plus sign and
    // padding. Both are expected in the query exactly as they are, without percent encoding.
    Util::verifyIosPay("a>>>");
    settle();

    // The session token follows, unsigned: the key is the same for every player.
    const std::string player = "?playerId=42&key=63d85b173406417dcb37f51b3aff7f63";
    // The requests about one game sign the game id as well, so they share a second key.
    const std::string game = "?playerId=42&gameId=7&key=3f471ff43865576dfaa3189c44995fbf";
    const std::string token = "&token=T0k";
    EXPECT_THAT(
        server().targets(),
        ElementsAre("/pay/getGooglePaylist" + player + token, "/pay/getGooglePaylist" + player + "&type=gem" + token,
                    "/player/getlobbygameslist" + player + token, "/player/collectbonus" + player + token,
                    "/player/gettimeuntilbonus" + player + token, "/SlotsConfigure/getConfigure" + game + token,
                    "/player/playerinfo" + game + token,
                    "/pay/verifyIosPay?playerId=42&data=YT4+Pg==&key=21ce09e3c318889c06061fed7bb51234" + token));

    // The pay functions return an address and send nothing. The data and signature go in
    // unchanged, so the plus sign and the slash stay as they were given.
    EXPECT_EQ(Util::getPayUrl("d+", "s/"),
              server().url() +
                  "pay/verifyGooglePay?playerId=42&data=d+&signature=s/&key=ccebb9c2b70edb120f38ca02f8072a5e" + token);
    EXPECT_EQ(Util::getAmazonPayUrl("d", "u"),
              server().url() + "pay/verifyAmazonPay2?playerId=42&data=d&userId=u&key=19d6ef5d58001f010fbde18af7da8164" +
                  token);
    // Before the sign-in no check could pass: the store keeps the receipt until one can.
    dataCenter().token.clear();
    EXPECT_EQ(Util::getPayUrl("d+", "s/"), "");
}

TEST_F(ServerRequestsTest, ASpinSignsTheLifetimeCountAndIsPendingUntilItsOk)
{
    // The lifetime count is signed but not sent: it appears in the list below and not in the body.
    dataCenter().lifetime_spins = 9;
    // The win is beyond 32 bits, so a narrower type anywhere on the way would change both the body
    // and the key.
    Util::spin2(3, 5, 125, 5'000'000'000, 1, recorder());
    // A pending spin goes again with the token of the sign-in that sends it, and keeps none in the record or the tag.
    dataCenter().token = "N3w";
    // The repeat carries the same key, because neither the retry mark nor the token is signed.
    // Only those two parts differ from the first request.
    Util::respin(recorder());
    settle();

    const std::string list =
        ",playerId=42,gameId=3,totalBet=125,creditWon=5000000000,total_lifetime_spins=9,freeSpin=1";
    const std::string body = "playerId=42&gameId=3&totalBet=125&creditWon=5000000000&bet=5&freeSpin=1"
                             "&key=64be52b05b422fdbded73b49194ed820";
    EXPECT_THAT(server().requests(), ElementsAre(FieldsAre("POST", "/player/spin", body + "&token=T0k", _),
                                                 FieldsAre("POST", "/player/spin", body + "&retry=1&token=N3w", _)));
    // The tag holds the signed list and the body, joined by a bar and without the token.
    EXPECT_EQ(responses.at(0).tag, list + "|" + body);

    // A failed answer leaves the stored body in place, so the spin could still be sent again. The
    // ok clears it, and the respin after that adds no third request.
    EXPECT_FALSE(Util::updateForSpin(R"({"status":"fail"})"));
    EXPECT_EQ(dataCenter().submitSpinData, body);
    EXPECT_TRUE(Util::updateForSpin(responses.at(0).body));
    Util::respin(recorder());
    settle();
    EXPECT_THAT(server().requests(), SizeIs(2));
}

TEST_F(ServerRequestsTest, TokenPathsEncodeTheirArguments)
{
    CasinoApi::getRecords("7", recorder());
    // The dots and slashes of an argument are encoded, so it stays a single path segment and
    // cannot climb to another path. Even the hyphen is encoded.
    CasinoApi::verifyInviteCode("a-b/../c", recorder());
    CasinoApi::chooseHatGame(2, "k3y", recorder());
    CasinoApi::getNewMessageCount(recorder());
    settle();
    EXPECT_THAT(server().targets(),
                ElementsAre("/user/getRecords/playerId/7/token/T0k",
                            "/user/verifyinvitecode/token/T0k/code/a%2Db%2F%2E%2E%2Fc",
                            "/rewardCenter/chooseHat/token/T0k/hat/2?req=k3y", "/message/new_count/token/T0k"));
    // The token is part of these paths, so logging a request address as it stands would fail here.
    EXPECT_THAT(logLines(), Each(Not(AnyOf(HasSubstr("T0k"), HasSubstr(kGameKey)))));
}

TEST_F(ServerRequestsTest, TheNameChangesToTheServersSpellingAndOnlyOnItsOk)
{
    std::vector<std::string> announced;
    engine::NotificationObserver observer;
    // The name is read at the moment of the notice, which shows that it is stored before the
    // observers are told.
    observer.observe("update_name", [&] { announced.push_back(dataCenter().name); });
    // The name is sent with spaces around it and answered without them; the answer's form is the
    // one to keep. Rude fails in its body, and Lost has an ok body under HTTP status 500, so
    // neither may change the name.
    server().answer("user/updateName/token/T0k/name/ Zoë ", R"({"status":"ok","name":"Zoë"})");
    server().answer("user/updateName/token/T0k/name/Rude", R"({"status":"fail","name":"Rude"})");
    server().answer("user/updateName/token/T0k/name/Lost", R"({"status":"ok","name":"Lost"})", 500);

    for (const char* name : {" Zoë ", "Rude", "Lost"})
        CasinoApi::updateName(name);
    settle();
    EXPECT_THAT(announced, ElementsAre("Zoë"));
    EXPECT_EQ(dataCenter().name, "Zoë");
}
