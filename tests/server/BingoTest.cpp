#include "server/bingo/Bingo.h"
#include "server/ServerTest.h"

namespace server::bingo {
namespace {

using std::to_string;

class BingoTest : public ServerTest {
protected:
    /// Buys one card and has the round begin with these of its cells, by column and row.
    std::vector<int> playWith(const std::vector<std::pair<int, int>>& cells)
    {
        const Json::Value card = buy(me, 1)["gamestat"]["bingopreopen"]["cards"][0];
        cardId = to_string(card["id"].asInt());
        std::vector<int> numbers;
        for (const auto& [col, row] : cells)
            numbers.push_back(card["data"][col][row].asInt());
        const Player player = *server->player();
        server->service<Bingo>()->seatOf(player, root).round->callNext(numbers);
        advance(11s + 3s * numbers.size());
        return numbers;
    }

    Json::Value send(const Session& who, const std::string& name, const std::string& fields = "")
    {
        return post(root + name, "r=" + room + "&u=" + who.id + "&s=" + who.token + fields);
    }

    Json::Value buy(const Session& who, int count)
    {
        const Json::Value answer = send(who, "selectcards", "&c=" + to_string(count))["room"];
        room = answer["rid"].asString();
        return answer;
    }

    Json::Value status(const Session& who) { return send(who, "status")["room"]["gamestat"]; }
    Json::Value daub(int number) { return send(me, "daub", "&f=0&c=" + cardId + "&n=" + to_string(number)); }
    int claim() { return send(me, "bingo", "&c=" + cardId)["bingo"].get("getcnt", -1).asInt(); }

    Session me = signIn();
    std::string root = "bingoegypt/";
    std::string room = "1";
    std::string cardId;
};

TEST_F(BingoTest, ClaimsAreJudgedByTheCalledNumbersThatWereDaubed)
{
    struct Case {
        const char* root;
        std::vector<std::pair<int, int>> cells;
        int bingos;
    };
    const Case cases[] = {
        {"bingoegypt/", {{0, 0}, {0, 4}, {4, 0}, {4, 4}}, 1},
        {"bingoegypt/", {{0, 4}, {1, 3}, {3, 1}, {4, 0}}, 1},
        {"bingoegypt/", {{0, 2}, {1, 2}, {3, 2}, {4, 2}}, 1},
        {"bingoegypt/", {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}}, 0},
        {"bingopira/", {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}, 0},
        {"bingomagic/", {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}}, 0},
    };
    for (const Case& each : cases) {
        root = each.root;
        for (const int number : playWith(each.cells))
            EXPECT_EQ(daub(number)["oknums"].size(), 1u);
        const Json::Value verdict = send(me, "bingo", "&c=" + cardId);
        EXPECT_EQ(verdict["status"], "ok");
        EXPECT_EQ(verdict["bingo"]["cardid"].asString(), cardId);
        EXPECT_EQ(verdict["bingo"]["getcnt"], each.bingos) << root << testing::PrintToString(each.cells);
        advance(5min);
    }
}

TEST_F(BingoTest, ARepeatedRequestChangesNothing)
{
    const auto gems = server->player()->gems;
    EXPECT_EQ(buy(me, 1), buy(me, 1));
    const auto corners = playWith({{0, 0}, {0, 4}, {4, 0}, {4, 4}});
    EXPECT_EQ(server->player()->gems, gems - kGemsPerCard);
    EXPECT_THAT(send(me, "usepowerup"), IsRefused());

    for (const int number : corners)
        EXPECT_EQ(daub(number), daub(number));
    const Json::Value use = send(me, "usepowerup");
    EXPECT_EQ(use["powup"]["totalcnt"], 5);
    EXPECT_EQ(send(me, "usepowerup"), use);

    EXPECT_EQ(claim(), 1);
    const Player paid = *server->player();
    EXPECT_EQ(claim(), 1);
    EXPECT_EQ(*server->player(), paid);
}

TEST_F(BingoTest, BallsComeNoFasterThanTheGameShowsThemAndUnderRisingIds)
{
    buy(me, 1);
    advance(11s); // the gathering and the count-down
    constexpr int kSeconds = 30;
    int balls = 0;
    int lastId = 0;
    for (int second = 0; second < kSeconds; ++second) {
        advance(1s);
        const Json::Value answer = send(me, "status", "&f=" + to_string(lastId));
        for (const Json::Value& event : answer["room"]["gamestat"]["lastbingo"]["events"]) {
            EXPECT_GT(event["id"].asInt(), lastId);
            lastId = event["id"].asInt();
            balls += event["type"] == 0;
        }
    }
    EXPECT_GT(balls, 0);
    EXPECT_LE(balls, kSeconds / 2 + 1) << "the game shows a ball every two seconds";
}

TEST_F(BingoTest, ALateBuyerNeverSeesTheEndOfTheRoundBeforeHisOwn)
{
    playWith({});
    const Session late = signIn("device-2");
    EXPECT_EQ(buy(late, 2)["gamestat"]["btype"], 2);
    const int earlierEvent = status(late)["lastbingo"]["events"][0]["id"].asInt();

    // Even after a silence that outlasts the whole count-down.
    advance(160s);
    EXPECT_EQ(status(late)["btype"], 1);
    EXPECT_EQ(status(late)["btype"], 2);
    EXPECT_GT(status(late)["lastbingo"]["events"][0]["id"].asInt(), earlierEvent);

    for (int poll = 0; poll < 2; ++poll) {
        EXPECT_EQ(status(me)["btype"], 3);
        EXPECT_EQ(status(me)["lastbingo"]["totalbingocnt"], 0);
        EXPECT_EQ(status(me)["lastbingo"]["end"]["user"]["actchip"].asInt64(), server->coins());
    }
}

TEST_F(BingoTest, NothingIsHadWithoutATokenASeatOrThePrice)
{
    EXPECT_EQ(send(me, "status")["msg"]["code"], 3101);
    EXPECT_THAT(send({me.id, "guessed"}, "selectcards", "&c=1"), IsRefused());
    server->player()->gems = 2 * kGemsPerCard - 1;
    server->player()->coins = kStorePacks[0].price - 1;
    EXPECT_THAT(send(me, "selectcards", "&c=2"), IsRefused());
    EXPECT_THAT(send(me, "buypropsitem", "&i=pouch"), IsRefused());

    const Json::Value card = buy(me, 1)["gamestat"]["bingopreopen"]["cards"][0];
    cardId = card["id"].asString();
    EXPECT_EQ(daub(card["data"][0][0].asInt())["oknums"].size(), 0u) << "it has not been called";
    EXPECT_THAT(send(me, "daub", "&f=0&n=1&c=999"), IsRefused());
    advance(5min);
    EXPECT_THAT(send(me, "bingo", "&c=" + cardId), IsRefused());
    restart();
    EXPECT_EQ(send(me, "status")["msg"]["code"], 3101);
}

} // namespace
} // namespace server::bingo
