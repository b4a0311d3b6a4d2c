/*
 * Covers what players do with and beside each other: friendships, invite codes, names, records,
 * pictures and the reward games. Two players are signed in before each test, and most requests go
 * through getAs, which puts the session token in the path. Where a test asks the server for its
 * player or coins without naming anyone, it is ann who is meant.
 */
#include "server/ServerTest.h"
#include "server/services/Friends.h"

namespace server {
namespace {

class Social : public ServerTest {
protected:
    Json::Value act(const Session& who, const std::string& action, const std::string& whom)
    {
        return getAs(who, "user/" + action + "friend", "/friendId/" + whom);
    }

    /// How `other` appears to `viewer`: "friend", "request" or "".
    std::string relation(const Session& viewer, const std::string& other)
    {
        const auto lists = [&](const Json::Value& list) {
            return std::any_of(list.begin(), list.end(), [&](auto& row) { return row["fid"].asString() == other; });
        };
        // The two results are joined, so a player who wrongly stood in both lists would give
        // "friendrequest" and match no expected value.
        return std::string(lists(getAs(viewer, "user/getfriends")["friends"]) ? "friend" : "") +
               (lists(getAs(viewer, "user/getfriendrequests")["requests"]) ? "request" : "");
    }

    const Session ann = signIn("ann");
    const Session bob = signIn("bob");
};

TEST_F(Social, FriendshipNeedsBothAndEndsForBoth)
{
    EXPECT_THAT(act(bob, "accept", ann.id), IsRefused());
    EXPECT_THAT(act(ann, "request", ann.id), IsRefused());
    EXPECT_THAT(act(ann, "request", bob.id), IsOk());
    // The one who asked cannot accept on the other's behalf.
    EXPECT_THAT(act(ann, "accept", bob.id), IsRefused());
    EXPECT_EQ(relation(ann, bob.id), "");
    EXPECT_EQ(relation(bob, ann.id), "request");

    EXPECT_THAT(act(bob, "ignore", ann.id), IsOk());
    EXPECT_EQ(relation(bob, ann.id), "");

    // An ignored request leaves nothing behind that would stop a second one.
    act(ann, "request", bob.id);
    EXPECT_THAT(act(bob, "accept", ann.id), IsOk());
    EXPECT_EQ(relation(ann, bob.id) + relation(bob, ann.id), "friendfriend");

    EXPECT_THAT(act(bob, "remove", ann.id), IsOk());
    EXPECT_EQ(relation(ann, bob.id) + relation(bob, ann.id), "");
    // bob's removal has already ended it for both, so nothing is left for ann to remove.
    EXPECT_THAT(act(ann, "remove", bob.id), IsRefused());
}

TEST_F(Social, ComputerPlayerAcceptsAndWrites)
{
    // Reading the list marks what is there as seen, so that the count below covers only the
    // message the new friend writes.
    getAs(ann, "message/list");
    act(ann, "request", "20010");
    EXPECT_EQ(relation(ann, "20010"), "friend");
    EXPECT_EQ(getAs(ann, "message/new_count")["count"], 1);
    EXPECT_EQ(getAs(ann, "message/list")["messages"][0]["fromId"], 20010);
    EXPECT_EQ(getAs(ann, "message/new_count")["count"], 0);
}

TEST_F(Social, InviteCodeCountsOnceAndNeverOnesOwn)
{
    const auto enter = [&](const Session& who, const Json::Value& code) {
        return getAs(who, "user/verifyinvitecode", "/code/" + code.asString());
    };
    // One figure serves for both players: they hold the same number of coins here, and the bonus
    // goes to the owner of the code as well as to the one who enters it.
    const Money expected = server->coins() + Friends::kInviteBonus;

    EXPECT_THAT(enter(bob, bob.answer["invite_code"]), IsRefused());
    EXPECT_THAT(enter(bob, "%27%20OR%201%3D1"), IsRefused());
    EXPECT_EQ(enter(bob, ann.answer["invite_code"])["new_credits"].asInt64(), expected);
    // The code is valid and from someone else, but bob has already used his one entry.
    EXPECT_THAT(enter(bob, signIn("cid").answer["invite_code"]), IsRefused());
    EXPECT_EQ(server->player(ann.number())->coins, expected);
    EXPECT_EQ(signIn("bob").answer["invite_verified"], 1);
}

TEST_F(Social, NamesKeepTheirSpacesAndTheirLimit)
{
    // This decodes to exactly 12 characters, the leading space included; the 13 digits below are
    // one too many.
    EXPECT_EQ(getAs(ann, "user/updateName", "/name/%20Ann%2F%3F%27s%20123")["name"], " Ann/?'s 123");
    // Also refused are a name of spaces alone, one with a line feed, an empty one, and "%EB", a
    // lone byte that is not valid UTF-8.
    for (const std::string name : {"1234567890123", "%20%20", "a%0Ab", "", "Zo%EB"})
        EXPECT_THAT(getAs(ann, "user/updateName", "/name/" + name), IsRefused()) << name;
    EXPECT_EQ(getAs(bob, "user/getUserInfo", "/playerId/" + ann.id)["name"], " Ann/?'s 123");
}

TEST_F(Social, RecordsFollowTheSpins)
{
    spin(ann, 4, 100, 123'456);
    spin(ann, 4, 100, 0);
    spin(ann, 4, 100, 100'000);
    // The wins add up to 223,456 and are shown without their last two digits, cut and not rounded:
    // 2,234.56 gives "2,234". The spin that won nothing counts only among the spins. bob's token
    // suffices to read ann's records.
    EXPECT_EQ(get("user/getRecords/playerId/" + ann.id + "/token/" + bob.token)["slots"],
              object({{"spins", 3}, {"spinsWon", 2}, {"winnings_s", "2,234"}, {"biggestWin_s", "1,234"}}));
}

TEST_F(Social, EachUploadGetsANewId)
{
    // The length of 10 keeps the null byte and the one after it, so the comparison below proves
    // that binary content comes back whole.
    const std::string picture("\x89PNG\r\n\x1a\n\0\xff", 10);
    const auto send = [&](const std::string& token, const std::string& content) {
        return parseJson(upload("avatar/upload/playerId/" + ann.id + "/token/" + token, "pic", content).body);
    };
    const std::string first = send(ann.token, picture)["avatar"].asString();
    const std::string second = send(ann.token, picture)["avatar"].asString();

    EXPECT_NE(first, second);
    // A valid token does not help when it belongs to another player than the one in the path.
    EXPECT_THAT(send(bob.token, picture), IsRefused());
    EXPECT_THAT(send(ann.token, "<html>"), IsRefused());
    EXPECT_EQ(fetch("/avatar/view/avatarId/" + second).body, picture);
    EXPECT_EQ(fetch("/avatar/view/avatarId/..%2Fplayers").httpStatus, 404);
}

TEST_F(Social, RewardGamesChargeOnceAndPayWhatTheyShow)
{
    // Just enough for one round of each game: 1 for the chest, 2 for the wheel and 10 for the
    // hats.
    server->player()->tickets = 13;
    Money coins = server->coins();
    // Keeps a running total in `coins`, so the calls must follow the order in which the prizes are
    // paid.
    const auto expectPaid = [&](const Json::Value& answer, const Json::Value& prize, int ticketsLeft) {
        coins += prize.asInt64();
        EXPECT_EQ(answer["win"], prize);
        EXPECT_EQ(answer["new_credits"].asInt64(), coins);
        EXPECT_EQ(answer["new_tickets"], ticketsLeft);
    };

    const Json::Value chest = getAs(ann, "rewardCenter/chooseTreasure", "/chosen/3");
    // Chests are numbered from 1 in the request but from 0 in the answer, so choice 3 is candidate
    // 2.
    expectPaid(chest, chest["candidate"][2], 12);
    const Json::Value wheel = getAs(ann, "rewardCenter/wheelSpin");
    expectPaid(wheel, getAs(ann, "rewardCenter/getWheelConfig")["wheels"][wheel["idx"].asInt() % 7], 10);

    const Json::Value hats = getAs(ann, "rewardCenter/startHatGame")["hats"];
    // A hat is chosen by its value and not by its place, so the three values must differ.
    EXPECT_EQ((std::set{hats[0].asInt(), hats[1].asInt(), hats[2].asInt()}).size(), 3u);
    // A value that is not on offer is refused without ending the deal, which the next line still
    // plays.
    EXPECT_THAT(getAs(ann, "rewardCenter/chooseHat", "/hat/99999999"), IsRefused());
    expectPaid(getAs(ann, "rewardCenter/chooseHat", "/hat/" + hats[1].asString()), hats[1], 0);
    EXPECT_THAT(getAs(ann, "rewardCenter/chooseHat", "/hat/" + hats[1].asString()), IsRefused());
    EXPECT_THAT(getAs(ann, "rewardCenter/chooseTreasure", "/chosen/1"), IsRefused());
}

TEST_F(Social, ARewardPlayIsChargedOnceForEachKeyAndAnOpenDealIsShownAgainForNothing)
{
    // The chest takes 1 and the deal 10, which leaves 10; every repeat below must keep it there.
    server->player()->tickets = 21;
    const Json::Value chest = getAs(ann, "rewardCenter/chooseTreasure", "/chosen/2?req=chest");
    const Json::Value hats = getAs(ann, "rewardCenter/startHatGame", "?req=deal");
    EXPECT_EQ(hats["new_tickets"], 10);
    Json::Value chestNow = chest;
    // The first answer told 20 tickets, before the deal was paid for; a repeat tells the number
    // held now.
    chestNow["new_tickets"] = 10;
    const Json::Value chestAgain = getAs(ann, "rewardCenter/chooseTreasure", "/chosen/2?req=chest");
    EXPECT_EQ(unstamped(chestAgain), unstamped(chestNow)) << "the first answer, with the tickets of now";
    EXPECT_GT(chestAgain["stamp"].asInt64(), hats["stamp"].asInt64()) << "and the stamp of now";
    EXPECT_EQ(unstamped(getAs(ann, "rewardCenter/startHatGame", "?req=deal")), unstamped(hats));
    // A new key does not buy a second deal while one is open. That it cost nothing shows in the 10
    // tickets after the claim.
    EXPECT_EQ(getAs(ann, "rewardCenter/startHatGame", "?req=another")["hats"], hats["hats"]) << "the deal is open";

    const std::string claim = "/hat/" + hats["hats"][0].asString() + "?req=claim";
    const Json::Value paid = getAs(ann, "rewardCenter/chooseHat", claim);
    EXPECT_EQ(paid["new_tickets"], 10);
    const Money coins = server->coins();
    EXPECT_EQ(unstamped(getAs(ann, "rewardCenter/chooseHat", claim)), unstamped(paid));
    // The key outlives its deal: it brings back the old answer instead of opening a new one.
    EXPECT_EQ(unstamped(getAs(ann, "rewardCenter/startHatGame", "?req=deal")), unstamped(hats))
        << "a repeat, though the deal is over";
    EXPECT_EQ(server->coins(), coins);
    // With the deal over, an unused key opens and charges a new one, 10 - 10 = 0.
    EXPECT_EQ(getAs(ann, "rewardCenter/startHatGame", "?req=next")["new_tickets"], 0);
}

} // namespace
} // namespace server
