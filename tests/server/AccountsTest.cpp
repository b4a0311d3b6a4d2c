/*
 * Checks signing in, and the lobby's machine list, bonus and alerts, by sending requests to a test
 * server and reading its JSON answers. Both suites are the same fixture under two names. Options
 * are set first and followed by restart(), and what a test still finds after restart() has been
 * stored. signIn() returns the session whose id and token the later requests use; getSigned() is
 * used where a request needs a key, and getAs() where it needs the session.
 */
#include "server/services/Accounts.h"
#include "server/ServerTest.h"
#include "server/base/Files.h"
#include "server/services/Lobby.h"

#include <fstream>

namespace server {
namespace {

using SignIn = ServerTest;
using LobbyService = ServerTest;

TEST_F(SignIn, AcceptsAKeyMadeWithMd5sum)
{
    // The shared keys are copied into the test's own folder, so that replacing one of them below
    // leaves the originals alone.
    options.keysFolder = folder / "keys";
    std::filesystem::copy(SHARED_KEYS_DIR, options.keysFolder);
    // The temporary stream closes at the end of the statement, so the key is on disk before the
    // restart. The text has 32 characters, ten digits and 22 letters.
    std::ofstream(options.keysFolder / "game-key") << "0123456789abcdefghijklmnopqrstuv";
    restart();

    const std::string values = "uid=abc&appVer=62&device=1&key=";
    // The digest is written out and not computed by keyFor(), so a mistake common to the helper
    // and the server would show here.
    EXPECT_THAT(post("player/create", values + "84fb1201a346bde5cf1160890627dd02"), IsOk());
    // 32 zeros have the length of a proper key, so the refusal is for the value and not for the
    // form.
    EXPECT_THAT(post("player/create", values + std::string(32, '0')), IsRefused());
}

TEST_F(SignIn, PlayerOutlivesTheServerAndBelongsToOneDevice)
{
    const Session ann = signIn("ann");
    const Session bob = signIn("bob");
    // A bet of 300 that wins 1000 leaves 700 more than at sign-in, which is the difference
    // expected after the restart.
    spin(ann, 4, 300, 1000);
    restart();

    const Json::Value again = getSigned("player/retrive", "playerId=" + ann.id + "&uid=ann");
    EXPECT_EQ(again["credits"].asInt64(), ann.answer["credits"].asInt64() + 700);
    EXPECT_EQ(again["token"], ann.token);
    // The same token comes back after the restart, yet no file in the server's folder may contain
    // it as the player knows it.
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder))
        if (file.is_regular_file()) {
            EXPECT_THAT(readFile(file.path()).value_or(""), testing::Not(testing::HasSubstr(ann.token))) << file.path();
        }
    EXPECT_EQ(again["invite_code"], ann.answer["invite_code"]);
    // Signing in again from a known device returns the player it already has and makes no new one.
    EXPECT_EQ(signIn("bob").id, bob.id);
    EXPECT_NE(ann.token, bob.token);
    // The queries are an existing id with another player's device, an id that wasn't given out,
    // and an empty device. They get the same message, so the answer doesn't tell which part was
    // wrong.
    for (const std::string& query :
         {"playerId=" + ann.id + "&uid=bob", std::string("playerId=7&uid=ann"), std::string("playerId=20001&uid=")})
        EXPECT_EQ(getSigned("player/retrive", query)["msg"], "user not found") << query;
}

TEST_F(SignIn, IdsOfTwentyDigitsOutliveTheServerAndMayBeWrittenAsText)
{
    // The value lies above 2^63, so an id that passes through a signed 64-bit number on its way to
    // the store or the answer would come back changed. Ann gets ...514 and Bob ...515.
    options.firstPersonId = 18'446'744'073'709'551'514u;
    options.playerIdsAsText = true;
    restart();
    signIn("ann");
    const Session bob = signIn("bob");
    EXPECT_EQ(bob.id, "18446744073709551515");
    EXPECT_TRUE(bob.answer["playerId"].isString());
    restart();

    EXPECT_EQ(getSigned("player/retrive", "playerId=" + bob.id + "&uid=bob")["playerId"], bob.id);
    // The numbering goes on after the restart: ...516 follows Bob's id and doesn't start again at
    // the first one.
    EXPECT_EQ(signIn("carl").id, "18446744073709551516");
    const Json::Value room = post("slotswheel/quickjoin", "u=" + bob.id + "&s=" + bob.token + "&t=1")["room"];
    const Json::Value& users = room["users"];
    // Bob has to be found in the room first. This also shows that the list isn't empty, for which
    // the all_of below would hold without checking anything.
    EXPECT_TRUE(
        std::any_of(users.begin(), users.end(), [&](const Json::Value& user) { return user["uid"] == bob.id; }));
    EXPECT_TRUE(
        std::all_of(users.begin(), users.end(), [](const Json::Value& user) { return user["uid"].isString(); }));
}

TEST_F(SignIn, TheLastIdThatCanBeStoredIsTheLastGivenOut)
{
    // This is 2^64 - 2, so there is room for two players: Ann gets this id and Bob 2^64 - 1. One
    // more step would wrap around to 0.
    options.firstPersonId = 18'446'744'073'709'551'614u;
    restart();
    const Session ann = signIn("ann");
    EXPECT_EQ(signIn("bob").id, "18446744073709551615");
    // Two devices are tried, because the first refusal must not move the numbering on and let the
    // second one in.
    for (const char* device : {"carl", "dan"})
        EXPECT_EQ(signIn(device).answer["msg"], "no player id is left") << device;

    EXPECT_EQ(getSigned("player/retrive", "playerId=" + ann.id + "&uid=ann")["playerId"].asUInt64(),
              18'446'744'073'709'551'614u);
    // The next id is also worked out anew after a restart, and must not wrap there either.
    restart();
    EXPECT_EQ(signIn("carl").answer["msg"], "no player id is left");
}

TEST_F(SignIn, MaintenanceStopsOldAndNewPlayers)
{
    // Ann signs in before maintenance begins, since no one can afterwards; she stands for the
    // players who already exist.
    const Session ann = signIn("ann");
    server->service<Accounts>()->maintenance = true;
    EXPECT_EQ(getSigned("player/retrive", "playerId=" + ann.id + "&uid=ann")["msg"], "stop");
    EXPECT_EQ(signIn("bob").answer["msg"], "stop");
}

TEST_F(SignIn, EveryPathChecksItsKeyOrToken)
{
    const Session ann = signIn("ann");
    const Session bob = signIn("bob");
    for (const std::string path :
         {"player/retrive", "player/getlobbygameslist", "player/collectbonus", "player/gettimeuntilbonus",
          "player/playerinfo", "player/spin", "SlotsConfigure/getConfigure", "pay/getGooglePaylist",
          "pay/verifyGooglePay", "pay/verifyAmazonPay2", "pay/verifyIosPay"}) {
        // One set of fields serves the whole list of paths, so that none of them is refused for a
        // field it lacks. The key is well made but for Bob's id, while the query names Ann.
        const std::string values = "&uid=ann&gameId=1&totalBet=0&creditWon=9&freeSpin=0&data=a&signature=b&userId=c";
        EXPECT_EQ(get(path + "?playerId=" + ann.id + values + "&key=" + keyFor(",playerId=" + bob.id))["msg"],
                  "invalid key")
            << path;
    }
    // These paths carry the player and the token in the address itself. Dropping the first
    // character leaves a token that is nearly right.
    for (const std::string path : {"alerts/list",
                                   "social/games",
                                   "avatar/upload",
                                   "message/list",
                                   "message/new_count",
                                   "user/getfriends",
                                   "user/getfriendrequests",
                                   "user/requestfriend",
                                   "user/acceptfriend",
                                   "user/ignorefriend",
                                   "user/removefriend",
                                   "user/verifyinvitecode",
                                   "user/getUserInfo",
                                   "user/getRecords",
                                   "user/updateName",
                                   "rewardCenter/getConfigs",
                                   "rewardCenter/getWheelConfig",
                                   "rewardCenter/wheelSpin",
                                   "rewardCenter/startHatGame",
                                   "rewardCenter/chooseHat",
                                   "rewardCenter/chooseTreasure"})
        EXPECT_EQ(get(path + "/playerId/" + ann.id + "/token/" + ann.token.substr(1))["msg"], "invalid token") << path;
}

TEST_F(SignIn, TheGameKeyAloneActsForNobody)
{
    const Session ann = signIn("ann");
    const Session bob = signIn("bob");
    // Bob can afford the bet of 5,000,000 twice over, so the refusals below can't be for want of
    // coins.
    server->player(bob.number())->coins = 10'000'000;
    // A copy and not a reference, to be compared with the player as he is after the requests.
    const Player before = *server->player(bob.number());

    // Every game holds the key, and every room shows the ids.
    EXPECT_THAT(spin({bob.id, ann.token}, 4, 5'000'000, 0), IsRefused());
    EXPECT_THAT(spin({bob.id, ""}, 4, 5'000'000, 0), IsRefused());
    const std::pair<std::string, std::string> requests[] = {
        {"player/getlobbygameslist", ""},
        {"player/collectbonus", ""},
        {"player/gettimeuntilbonus", ""},
        {"player/playerinfo", "&gameId=1"},
        {"SlotsConfigure/getConfigure", "&gameId=1"},
        {"pay/getGooglePaylist", ""},
        {"pay/verifyGooglePay", "&data=a&signature=b"},
        {"pay/verifyAmazonPay2", "&userId=c&data=a"},
        {"pay/verifyIosPay", "&data=a"},
    };
    for (const auto& [path, values] : requests) {
        // The key is made over the fields with commas in place of ampersands: "&gameId=1" goes in
        // as ",gameId=1". The key is therefore right, and only the token is left to refuse.
        std::string list = ",playerId=" + bob.id + values;
        std::ranges::replace(list, '&', ',');
        const std::string signedQuery = path + "?playerId=" + bob.id + values + "&key=" + keyFor(list);
        // The token is added after the key is made, so the key doesn't cover it.
        EXPECT_EQ(get(signedQuery + "&token=" + ann.token)["msg"], "invalid token") << path;
        EXPECT_THAT(get(signedQuery), IsRefused()) << path;
    }
    // Comparing the whole player catches a change in any field that takes part in the comparison,
    // not only in the coins.
    EXPECT_EQ(*server->player(bob.number()), before);
    // The same bet passes with Bob's own token, which shows that the token was what the refusals
    // turned on.
    EXPECT_THAT(spin(bob, 4, 5'000'000, 0), IsOk());
}

TEST_F(LobbyService, ListsEveryMachineAndLocksThemOnlyWhenAsked)
{
    const Session ann = signIn();
    // Returns one mark for each machine in the order listed, "1" for owned. On the way it checks
    // that ids count from 1 without gaps and that only the first machine has no zip_url.
    const auto owned = [&] {
        const Json::Value games = getSigned("player/getlobbygameslist", "playerId=" + ann.id)["games"];
        std::string marks;
        for (int index = 0; index < static_cast<int>(games.size()); ++index) {
            EXPECT_EQ(games[index]["id"], index + 1);
            EXPECT_EQ(games[index].isMember("zip_url"), index > 0);
            marks += games[index]["player_owned"].asString();
        }
        return marks;
    };
    EXPECT_EQ(owned(), "1111111111111111");

    options.levelLocks = true;
    restart();
    EXPECT_EQ(owned(), "1100000000000000");
    // One large losing bet raises the level far enough to open a machine, and the list then shows
    // the third mark set.
    EXPECT_EQ(spin(ann, 1, 1000 * kCoin, 0)["unlock_slot"], true);
    EXPECT_EQ(owned(), "1110000000000000");
}

TEST_F(LobbyService, BonusPaysWhatWasAnnouncedOnceEachInterval)
{
    const Session ann = signIn();
    const auto ask = [&](const std::string& what) { return getSigned("player/" + what, "playerId=" + ann.id); };
    std::vector<int> tickets;
    for (int round = 0; round < 6; ++round) {
        const Json::Value announced = ask("gettimeuntilbonus");
        EXPECT_EQ(announced["seconds"], 0);
        // Worked out before collecting, because the payment changes the coins it starts from.
        const Money expected = server->coins() + announced["credits_to_award"].asInt64();
        const Json::Value paid = ask("collectbonus");
        EXPECT_EQ(paid["newCredits"].asInt64(), expected);
        tickets.push_back(paid["tickets_to_award"].asInt());

        // Five seconds before the interval ends the bonus is still refused. The advance by the
        // remaining five makes the next round's first answer 0 again.
        advance(Lobby::kBonusInterval - 5s);
        EXPECT_EQ(ask("gettimeuntilbonus")["seconds"], 5);
        EXPECT_THAT(ask("collectbonus"), IsRefused());
        advance(5s);
    }
    // Of the six bonuses only the fifth brings tickets.
    EXPECT_THAT(tickets, testing::ElementsAre(0, 0, 0, 0, 5, 0));
}

TEST_F(LobbyService, EachAlertComesOnce)
{
    const Session ann = signIn();
    EXPECT_EQ(getAs(ann, "alerts/list")["data"][0]["type"], "message");
    EXPECT_EQ(getAs(ann, "alerts/list")["data"][0]["type"], "image");
    // What has been delivered must be stored, or both alerts would come again. The expected value
    // is an empty array, which jsoncpp doesn't take as equal to null.
    restart();
    EXPECT_EQ(getAs(ann, "alerts/list")["data"], Json::Value(Json::arrayValue));
}

} // namespace
} // namespace server
