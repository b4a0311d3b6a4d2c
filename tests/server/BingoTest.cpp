/*
 * Plays bingo through the server's requests while advance() moves the clock. The usual path is to
 * buy cards, have chosen numbers called, daub them and claim. The fixture keeps the game's root,
 * the room and the card that the request helpers send, so a purchase has to come before a daub or
 * a claim. Keys in "req" mark a request as a copy of an earlier one, and restart() shows which
 * outcomes were stored.
 */
#include "server/bingo/Bingo.h"
#include "server/ServerTest.h"

#include <functional>
#include <numeric>
#include <set>
#include <span>

namespace server::bingo {
namespace {

using std::to_string;
using Shape = std::set<std::string>;

/// Each value of an answer as "path:type", with "[]" for the elements of an array, so that answers of one build have
/// one shape. Empty lists and objects carry no keys and leave nothing.
void addShape(const Json::Value& value, const std::string& path, Shape& shape)
{
    switch (value.type()) {
    case Json::objectValue:
        for (const std::string& key : value.getMemberNames())
            addShape(value[key], path.empty() ? key : path + "." + key, shape);
        return;
    case Json::arrayValue:
        for (const Json::Value& element : value)
            addShape(element, path + "[]", shape);
        return;
    case Json::intValue:
    // Signed and unsigned whole numbers count as one type, since the same field may be held as
    // either.
    case Json::uintValue: shape.insert(path + ":int"); return;
    case Json::stringValue: shape.insert(path + ":text"); return;
    // Null, booleans and fractions end up here. None of the shapes expected below contains
    // "other", so such a value makes the comparison fail.
    default: shape.insert(path + ":other"); return;
    }
}

// Takes the first shape by value and returns the union, so the constants it is called with stay as
// they are.
Shape with(Shape shape, const Shape& more)
{
    shape.insert(more.begin(), more.end());
    return shape;
}

// What the game is promised of each answer, beside "status":
const Shape kCard = {"id:int", "data[][]:int", "initprops[].cp[]:int", "initprops[].pe:text"};
const Shape kItem = {"id:text", "price.ctype:int", "price.amount:int"};
const Shape kOwned = {"addchips:int", "add1daub:int", "add1gem:int", "dblpayout:int", "add2daubs:int", "instbingo:int"};

// The path is put in front as it stands, so it has to bring its own dot: "itemsonsale[]." and
// "id:text" give "itemsonsale[].id:text".
Shape under(const std::string& path, const Shape& shape)
{
    Shape placed;
    for (const std::string& each : shape)
        placed.insert(path + each);
    return placed;
}

class BingoTest : public ServerTest {
protected:
    /// Buys one card and has the round begin with these of its cells, by column and row.
    std::vector<int> playWith(const std::vector<std::pair<int, int>>& cells)
    {
        // buy() also sets the room, and the card's id is kept for daub() and claim().
        const Json::Value card = buy(me, 1)["gamestat"]["bingopreopen"]["cards"][0];
        cardId = to_string(card["id"].asInt());
        std::vector<int> numbers;
        for (const auto& [col, row] : cells)
            numbers.push_back(card["data"][col][row].asInt());
        const Player player = *server->player();
        // The numbers are put next in line before the clock moves, so that they are the ones
        // called.
        server->service<Bingo>()->seatOf(player, root).round->callNext(numbers);
        // 11 seconds cover the gathering and the count-down, and 3 more are allowed for each
        // number: four cells take 23 seconds. With no cells the round has just begun.
        advance(11s + 3s * numbers.size());
        return numbers;
    }

    Json::Value send(const Session& who, const std::string& name, const std::string& fields = "")
    {
        return post(root + name, "r=" + room + "&u=" + who.id + "&s=" + who.token + fields);
    }

    Json::Value buy(const Session& who, int count)
    {
        // Each purchase gets a key of its own: cards-1, cards-2 and so on. Tests that repeat the
        // first purchase write out "cards-1" and rely on this numbering.
        const std::string key = "&req=cards-" + to_string(++purchases);
        const Json::Value answer = send(who, "selectcards", "&c=" + to_string(count) + key)["room"];
        // The server chooses the room, and requests after this go there. The field is shared, so a
        // purchase by a second player moves the first one's requests as well.
        room = answer["rid"].asString();
        return answer;
    }

    Json::Value status(const Session& who) { return send(who, "status")["room"]["gamestat"]; }
    Json::Value daub(int number) { return send(me, "daub", "&f=0&c=" + cardId + "&n=" + to_string(number)); }
    // Gives -1 when the answer has no count, as a refusal hasn't, so that it can't be mistaken for
    // a claim that found 0 bingos.
    int claim() { return send(me, "bingo", "&c=" + cardId)["bingo"].get("getcnt", -1).asInt(); }

    Locked<Seat> seat()
    {
        const Player player = *server->player();
        // The locked service goes into a shared pointer that is handed over with the seat, so that
        // it can outlast this method. Use the result within one statement, so that it is let go
        // before the next request.
        const auto bingo = std::make_shared<Locked<Bingo>>(server->service<Bingo>());
        return {bingo, (*bingo)->seatOf(player, root)};
    }

    void setStock(const Stock& stock)
    {
        const Player player = *server->player();
        server->service<Bingo>()->setStock(player, stock);
    }

    Session me = signIn();
    std::string root = "bingoegypt/";
    std::string room = "1";
    std::string cardId;
    int purchases = 0;
};

TEST_F(BingoTest, ClaimsAreJudgedByTheCalledNumbersThatWereDaubed)
{
    struct Case {
        const char* root;
        std::vector<std::pair<int, int>> cells;
        int bingos;
    };
    // Cells are given as column and row. The second and third cases leave out the centre, {2, 2},
    // and still count as a line, so the centre needs no daub. Four cells of column 1 with a fifth
    // elsewhere make none. A full column is no bingo in bingopira, and neither are these eight
    // cells in bingomagic.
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
        // Each number has been called and is on the card, so each daub is accepted with exactly
        // one entry.
        for (const int number : playWith(each.cells))
            EXPECT_EQ(daub(number)["oknums"].size(), 1u);
        // A claim that finds nothing isn't refused: the status is "ok" and the count is 0.
        const Json::Value verdict = send(me, "bingo", "&c=" + cardId);
        EXPECT_EQ(verdict["status"], "ok");
        EXPECT_EQ(verdict["bingo"]["cardid"].asString(), cardId);
        EXPECT_EQ(verdict["bingo"]["getcnt"], each.bingos) << root << testing::PrintToString(each.cells);
        // Lets the round run out, so that the next case buys into a new one.
        advance(5min);
    }
}

TEST_F(BingoTest, EachAnswerCarriesTheKeysThatTheGameReadsAndNoOthers)
{
    // Answers to the same request are merged under its name. The status is asked for at several
    // stages, and its shape is the union of what each stage showed.
    std::map<std::string, Shape> shapes;
    const auto answer = [&](const std::string& name, const std::string& fields = "") {
        const Json::Value answer = send(me, name, fields);
        EXPECT_EQ(answer["status"], "ok") << name;
        addShape(answer, "", shapes[name]);
        return answer;
    };

    root = "bingopira/";
    answer("roombaseinfo");
    // One power-up is in stock, so that the card comes with something to use and the answers show
    // its keys.
    setStock(Stock{0, 1, 0, 0, 0, 0});
    const Json::Value seated = answer("selectcards", "&c=1")["room"];
    const Json::Value card = seated["gamestat"]["bingopreopen"]["cards"][0];
    room = seated["rid"].asString();
    cardId = to_string(card["id"].asInt());
    std::vector<int> numbers;
    // The whole card is collected, column by column, so that each of its numbers is called and can
    // be daubed.
    for (const Json::Value& column : card["data"]) {
        for (const Json::Value& number : column)
            numbers.push_back(number.asInt());
    }
    seat()->round->callNext(numbers);
    // For 25 numbers this is 86 seconds.
    advance(11s + 3s * numbers.size());
    answer("status");
    for (int i = 0; i < std::ssize(numbers); ++i) {
        answer("daub", "&f=0&c=" + cardId + "&n=" + to_string(numbers[i]));
        if (i == 2) // with the meter full, and cells left for the power-up
            answer("usepowerup");
    }
    answer("bingo", "&c=" + cardId);
    // Asking from event 0 brings back the events from the start of the round, including those that
    // the status above already gave.
    answer("status", "&f=0");
    answer("store");
    answer("buypropsitem", "&i=pouch");
    // With the stock emptied, the power-up that the next request uses can only come from the pack
    // it buys.
    setStock({});
    answer("buyandtryusepropsitemingame", "&i=single");
    answer("syncaccount");
    // The members under "end" appear once the round is over, so the last status is asked for after
    // it has run out.
    advance(5min);
    answer("status");

    const Shape kGame = {"btype:int", "bingoready.bingocntdowntime:int"};
    const std::string round = "room.gamestat.lastbingo.";
    const Shape kWinner = {"nick:text", "avatid:text", "uid:int", "bingoplace:int"};
    const Shape kEnd = {"getbingocnt:int", "addactchip:int", "addactgems:int", "addexp:int"};
    const Shape kAccount = {"lvl:int", "exp:int", "actchip:int", "actgems:int"};
    const Shape kEffect = {"pe:text", "val:int"};
    const std::map<std::string, Shape> promised = {
        {"roombaseinfo", under("room.type.cardsonsale[].", kItem)},
        {"selectcards", with(under("room.gamestat.", with(kGame, {"lastbingo.totalbingocnt:int"})),
                             with(under("room.gamestat.bingopreopen.cards[].", kCard),
                                  with(under("room.gamestat.itemsonsale[].", kItem),
                                       {"room.rid:int", "room.users[].uid:int", "room.users[].actchip:int",
                                        "room.users[].actgems:int", "room.users[].gamestat.powuptotalcnt:int"})))},
        {"status", with(with(under("room.gamestat.", kGame), under(round + "open.cards[].", kCard)),
                        with(with(under(round + "events[].body.", kWinner), under(round + "end.user.gamestat.", kEnd)),
                             with(under(round + "end.user.", kAccount),
                                  {"room.statffreq:int", round + "totalbingocnt:int", round + "totalusercnt:int",
                                   round + "totalcardcnt:int", round + "events[].type:int", round + "events[].id:int",
                                   round + "events[].body.num:int"})))},
        {"daub",
         with(with(under("user.", kAccount), under("oknums[].getpupeffect.", kEffect)),
              with(under("oknums[].getexteffect.", kEffect),
                   {"cardid:int", "bingo.cardid:int", "bingo.getcnt:int", "oknums[].num:int",
                    "oknums[].getspeffect.pe:text", "powup.cstat:int", "powup.fcstat:int", "powup.effect:text"}))},
        {"usepowerup",
         {"effects.cards[].id:int", "effects.cards[].props[].cp[]:int", "effects.cards[].props[].pe:text",
          "frztime:int", "powup.totalcnt:int"}},
        {"bingo", {"bingo.cardid:int", "bingo.getcnt:int"}},
        {"store", with(under("itemsonsale[].", kItem), under("user.gamestat.powups.", kOwned))},
        {"buypropsitem",
         with(under("user.gamestat.powups.", kOwned), {"user.actchip:int", "user.gamestat.powups.totalcnt:int"})},
        {"buyandtryusepropsitemingame", {"user.actchip:int", "user.gamestat.powups.totalcnt:int", "powup.effect:text"}},
        {"syncaccount", {}},
    };
    // ContainerEq reports the keys that are absent and those that are too many, which holds the
    // answers to the list from both sides. An empty entry, as for syncaccount, means that only the
    // status and the stamp are allowed.
    for (const auto& [name, shape] : promised)
        EXPECT_THAT(shapes[name], testing::ContainerEq(with(shape, {"status:text", "stamp:int"}))) << name;
}

TEST_F(BingoTest, ARepeatedRequestIsAnsweredAsTheFirstWhateverHappenedInBetween)
{
    const auto gems = server->player()->gems;
    // The first four cells are the corners, which make the bingo. The last three fill the meter a
    // second time.
    const auto corners = playWith({{0, 0}, {0, 4}, {4, 0}, {4, 4}, {1, 1}, {1, 2}, {1, 3}});
    // playWith() made its purchase under "cards-1", so this is a copy of it. It must return the
    // same card and charge nothing more.
    const Json::Value cards = send(me, "selectcards", "&c=1&req=cards-1")["room"]["gamestat"]["bingopreopen"]["cards"];
    EXPECT_EQ(cards[0]["id"].asString(), cardId) << "the round has begun, and the seat has been polled";
    EXPECT_EQ(server->player()->gems, gems - kGemsPerCard);
    // Nothing has been daubed yet, so there is no full meter to use.
    EXPECT_THAT(send(me, "usepowerup", "&req=early"), IsRefused());

    // Each number is sent twice and both answers must match. The stamp is left out, since it
    // differs from one answer to the next.
    for (const int number : std::span(corners).first(4))
        EXPECT_EQ(unstamped(daub(number)), unstamped(daub(number)));
    const Json::Value use = send(me, "usepowerup", "&req=use");
    EXPECT_EQ(use["powup"]["totalcnt"], 5);
    advance(7s);
    for (const int number : std::span(corners).last(3))
        daub(number);
    // The meter is full again, so a server that took the copy for a new request would spend
    // another power-up. The next line sends a new key and does spend one: the count goes from 5 to
    // 4.
    EXPECT_EQ(unstamped(send(me, "usepowerup", "&req=use")), unstamped(use)) << "though the meter has filled again";
    EXPECT_EQ(send(me, "usepowerup", "&req=another")["powup"]["totalcnt"], 4);

    const Json::Value pack = send(me, "buyandtryusepropsitemingame", "&i=single&req=pack");
    const auto coins = server->coins();
    setStock({});
    Json::Value packNow = pack;
    // The copy repeats the first answer in all but the count, which is read afresh; the stock has
    // just been emptied, so it is 0.
    packNow["user"]["gamestat"]["powups"]["totalcnt"] = 0;
    EXPECT_EQ(unstamped(send(me, "buyandtryusepropsitemingame", "&i=single&req=pack")), unstamped(packNow))
        << "though its power-up is used, and with the count of now";
    EXPECT_EQ(server->coins(), coins);

    EXPECT_EQ(claim(), 1);
    const Player paid = *server->player();
    // The second claim reports the same bingo, and the comparison of the whole player shows that
    // it pays nothing.
    EXPECT_EQ(claim(), 1);
    EXPECT_EQ(*server->player(), paid);
}

TEST_F(BingoTest, APurchaseIsAnsweredAsTheFirstAfterALongSessionOfOtherRequests)
{
    const auto corners = playWith({{0, 0}, {0, 4}, {4, 0}, {4, 4}});
    const Json::Value first = send(me, "selectcards", "&c=1&req=cards-1");
    const auto gems = server->player()->gems;
    // Each daub has a key of its own, so 300 answers come in after the purchase. If they shared
    // one limited memory with it, the purchase would be forgotten and its copy would charge again.
    for (int i = 0; i < 300; ++i)
        send(me, "daub", "&f=0&c=" + cardId + "&n=" + to_string(corners[i % 4]) + "&req=daub-" + to_string(i));
    EXPECT_EQ(unstamped(send(me, "selectcards", "&c=1&req=cards-1")), unstamped(first)) << "many rounds' daubs later";
    EXPECT_EQ(server->player()->gems, gems);
}

TEST_F(BingoTest, APackOrAUseOfARoundThatHasPassedActsOnNothing)
{
    playWith({});
    // buy() doesn't touch cardId, but the copy makes plain that the requests below name the card
    // of the earlier round.
    const std::string earlier = cardId;
    buy(me, 1);
    const auto coins = server->coins();
    // The player has a seat and cards for the next round by now. The card named in the request is
    // what ties it to the round it was meant for, so it is refused and no coins are taken.
    EXPECT_THAT(send(me, "buyandtryusepropsitemingame", "&i=single&req=pack&c=" + earlier), IsRefused());
    EXPECT_THAT(send(me, "usepowerup", "&req=use&c=" + earlier), IsRefused());
    EXPECT_EQ(server->coins(), coins);
}

TEST_F(BingoTest, ARefusalIsTheOutcomeOfItsKeyForEveryCopyAndNamesIt)
{
    const auto gems = server->player()->gems;
    // One gem short of a single card.
    server->player()->gems = kGemsPerCard - 1;
    Json::Value refused = send(me, "selectcards", "&c=1&req=short");
    ASSERT_THAT(refused, IsRefused());
    EXPECT_EQ(refused["req"], "short");
    // The refusal has to survive the restart, or the copy would be judged anew and succeed with
    // the gems restored below.
    restart();
    server->player()->gems = gems;
    Json::Value again = send(me, "selectcards", "&c=1&req=short");
    again.removeMember("stamp");
    refused.removeMember("stamp");
    EXPECT_EQ(again, refused) << "though the gems are there now";
    EXPECT_EQ(server->player()->gems, gems);

    // The token is checked before the key is looked up. The refusal therefore isn't stored under
    // "other", and the same key buys a card two steps further on, when the right token is sent.
    const Json::Value copyRefused = send({me.id, "guessed"}, "selectcards", "&c=1&req=other");
    ASSERT_THAT(copyRefused, IsRefused());
    EXPECT_FALSE(copyRefused.isMember("req")) << "refused before its key was looked up, so that copy alone";
    send(me, "selectcards", "&c=1&req=other");
    EXPECT_EQ(server->player()->gems, gems - kGemsPerCard);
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
        // Only events after the last one seen are asked for, so an id that doesn't rise means an
        // event that came twice or out of order.
        const Json::Value answer = send(me, "status", "&f=" + to_string(lastId));
        for (const Json::Value& event : answer["room"]["gamestat"]["lastbingo"]["events"]) {
            EXPECT_GT(event["id"].asInt(), lastId);
            lastId = event["id"].asInt();
            balls += event["type"] == 0;
        }
    }
    EXPECT_GT(balls, 0);
    // In 30 seconds that makes at most 16: one for every two seconds, and one more because a ball
    // may fall on the edge of the period.
    EXPECT_LE(balls, kSeconds / 2 + 1) << "the game shows a ball every two seconds";
}

TEST_F(BingoTest, ALateBuyerNeverSeesTheEndOfTheRoundBeforeHisOwn)
{
    playWith({});
    const Session late = signIn("device-2");
    // The first round is already running, so the late buyer watches it while his two cards wait
    // for the next one.
    EXPECT_EQ(buy(late, 2)["gamestat"]["btype"], 2);
    const int earlierEvent = status(late)["lastbingo"]["events"][0]["id"].asInt();

    // Even after a silence that outlasts the whole count-down.
    advance(160s);
    // His round has long begun by the clock, yet the first answer after the silence is the
    // count-down and the second the play. He isn't shown the end of a round he had no cards in.
    EXPECT_EQ(status(late)["btype"], 1);
    EXPECT_EQ(status(late)["btype"], 2);
    EXPECT_GT(status(late)["lastbingo"]["events"][0]["id"].asInt(), earlierEvent);

    // The first player still gets the end of her own round, and gets it at each poll. No one
    // claimed, so the bingos total 0, and the balance shown is the current one.
    for (int poll = 0; poll < 2; ++poll) {
        EXPECT_EQ(status(me)["btype"], 3);
        EXPECT_EQ(status(me)["lastbingo"]["totalbingocnt"], 0);
        EXPECT_EQ(status(me)["lastbingo"]["end"]["user"]["actchip"].asInt64(), server->coins());
    }
}

TEST_F(BingoTest, ARestartGivesBackOnceWhatTheRoundsThatItEndsHaveTakenAndNotPlayed)
{
    const std::vector<std::pair<int, int>> corners = {{0, 0}, {0, 4}, {4, 0}, {4, 4}};
    struct Case {
        const char* name;
        std::function<void()> play;
        int cardsBack;
        int powerupsBack;
    };
    // Cards come back as long as their round isn't over and they haven't won: two that wait for
    // the start, one in mid-round together with the power-up used on it. A card that has had its
    // bingo, or whose round ran out, counts as played.
    const Case cases[] = {
        {"after the purchase, before the round starts", [&] { buy(me, 2); }, 2, 0},
        {"mid-round, after a power-up is used",
         [&] {
             for (const int number : playWith(corners))
                 daub(number);
             ASSERT_EQ(send(me, "usepowerup", "&req=use")["status"], "ok");
         },
         1, 1},
        {"after the bingo of its one card",
         [&] {
             for (const int number : playWith(corners))
                 daub(number);
             ASSERT_EQ(claim(), 1);
         },
         0, 0},
        {"after the round is over",
         [&] {
             playWith({});
             advance(5min);
             status(me);
         },
         0, 0},
        // Nothing caught these rounds up before the restart: the player went elsewhere, the round ran out.
        {"after the round has run out, with nothing asked of its room since",
         [&] {
             playWith({});
             advance(5min);
             post("bingopira/roombaseinfo", "r=1&u=" + me.id + "&s=" + me.token);
         },
         0, 0},
        {"bought for the next round, both rounds run out, nothing asked of the room since",
         [&] {
             // The other player's purchase starts a round, and after 12 seconds it is running. The
             // cards bought then belong to the round after it, and ten minutes are enough for
             // both.
             const Session other = signIn("device-2");
             buy(other, 1);
             advance(12s);
             buy(me, 1);
             advance(10min);
             post("bingopira/roombaseinfo", "r=1&u=" + me.id + "&s=" + me.token);
         },
         0, 0},
    };
    // The cases share one server and one player, so each is measured against the balances right
    // after its own play and not against fixed numbers.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        setStock({0, 1, 0, 0, 0, 0});
        each.play();
        // A copy taken before the restart, which is what the refund is added to.
        const Player played = *server->player();
        const Stock stockPlayed = server->service<Bingo>()->stockOf(played);
        restart();
        EXPECT_EQ(server->player()->gems, played.gems + each.cardsBack * kGemsPerCard);
        EXPECT_EQ(server->coins(), played.coins) << "what the round paid is kept";
        const Stock stock = server->service<Bingo>()->stockOf(played);
        // The sum over the kinds is compared, so the test fixes how many power-ups come back and
        // not which.
        EXPECT_EQ(std::reduce(stock.begin(), stock.end()),
                  std::reduce(stockPlayed.begin(), stockPlayed.end()) + each.powerupsBack);
        const Json::Value gone = send(me, "status");
        // The seat hasn't outlived the restart. The answer says so with a code and brings the
        // account along, refund included.
        EXPECT_EQ(gone["msg"]["code"], 3101);
        EXPECT_EQ(gone["user"]["actgems"], server->player()->gems) << "the game shows the balances of now";
        const auto refunded = server->player()->gems;
        // The refund has to be stored as done, or a second restart would pay it again.
        restart();
        EXPECT_EQ(server->player()->gems, refunded) << "given back once";
    }
}

TEST_F(BingoTest, APurchaseSentAgainAfterARestartHasEndedItsRoundOpensNoRoomAndChargesNothing)
{
    const auto gems = server->player()->gems;
    send(me, "selectcards", "&c=1&req=cards-1");
    ASSERT_EQ(server->player()->gems, gems - kGemsPerCard);
    restart();
    EXPECT_EQ(server->player()->gems, gems) << "the cards' gems have come back";
    // The key is known, so this isn't taken as a new purchase, but the seat it led to no longer
    // exists. The answer is that the seat is gone, and the refunded gems stay with the player.
    const Json::Value again = send(me, "selectcards", "&c=1&req=cards-1");
    EXPECT_EQ(again["msg"]["code"], 3101) << "its seat is gone";
    EXPECT_EQ(again["user"]["actgems"], gems);
    EXPECT_EQ(server->player()->gems, gems);
    restart();
    EXPECT_EQ(server->player()->gems, gems) << "given back once";
    send(me, "selectcards", "&c=1&req=cards-2");
    EXPECT_EQ(server->player()->gems, gems - kGemsPerCard) << "another key is another purchase";
}

TEST_F(BingoTest, NothingIsHadWithoutATokenASeatOrThePrice)
{
    EXPECT_EQ(send(me, "status")["msg"]["code"], 3101);
    EXPECT_THAT(send({me.id, "guessed"}, "selectcards", "&c=1"), IsRefused());
    // One gem short of two cards, and one coin short of the first pack in the store.
    server->player()->gems = 2 * kGemsPerCard - 1;
    server->player()->coins = kStorePacks[0].price - 1;
    EXPECT_THAT(send(me, "selectcards", "&c=2"), IsRefused());
    EXPECT_THAT(send(me, "buypropsitem", "&i=pouch"), IsRefused());

    // The gems that didn't cover two cards still cover one.
    const Json::Value card = buy(me, 1)["gamestat"]["bingopreopen"]["cards"][0];
    cardId = card["id"].asString();
    // A number on the card that hasn't been called is no error: the answer just accepts nothing. A
    // card that the player doesn't have is refused.
    EXPECT_EQ(daub(card["data"][0][0].asInt())["oknums"].size(), 0u) << "it has not been called";
    EXPECT_THAT(send(me, "daub", "&f=0&n=1&c=999"), IsRefused());
    // After five minutes the round is over, and a claim for its card comes too late.
    advance(5min);
    EXPECT_THAT(send(me, "bingo", "&c=" + cardId), IsRefused());
    restart();
    EXPECT_EQ(send(me, "status")["msg"]["code"], 3101);
}

} // namespace
} // namespace server::bingo
