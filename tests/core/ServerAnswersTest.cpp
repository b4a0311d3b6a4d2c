/*
 * Feeds server answers to the update functions of Util and reads back what they leave in the data
 * center: clock, totals, spin results, lists and kept receipts. The first tests hand the JSON text
 * straight to the functions, so no request is involved. The receipt tests go through the scripted
 * server, where settle lets requests finish and runFrames lets the waits between checks pass.
 * State carries over from one answer to the next within a test, so the order of the answers is
 * part of what is checked.
 */
#include "core/DataCenter.h"
#include "core/IosReceipts.h"
#include "core/Util.h"
#include "net/AnswerStamp.h"
#include "support/LibraryTest.h"

using namespace testing;

using ServerAnswersTest = LibraryTest;

namespace {

// The members are pasted in as raw JSON text after a comma, so pass at least one, without a comma
// at either end.
std::string ok(const std::string& members)
{
    return R"({"status":"ok",)" + members + "}";
}

} // namespace

TEST_F(ServerAnswersTest, BonusAnswersSetTheServerClock)
{
    // The time may come as a string, as here, or as a number, as in the collect answer below.
    // Timestamps are compared with the device's own time, so 1700000500 reads as 500 seconds
    // ahead.
    Util::updateForGetTimeUntilBonus(ok(R"("server_time":"1700000500","seconds":61,"bonus_level":2,"msg_count":3)"));
    EXPECT_EQ(Util::timeNow(), kDeviceTime + 500);
    EXPECT_EQ(dataCenter().getSpecialBonusTimeout(), 61);

    // A failed answer must not touch the clock, even though it carries a time: it stays 500 ahead
    // instead of jumping to 5.
    EXPECT_FALSE(Util::updateForCollectBonus(R"({"status":"fail","server_time":5})"));
    EXPECT_EQ(Util::timeNow(), kDeviceTime + 500);

    // The credits exceed 32 bits on purpose. Tickets end at 4, the new total: tickets_to_award is
    // not added on top.
    EXPECT_TRUE(Util::updateForCollectBonus(ok(
        R"("server_time":1699999000,"secondsLeft":90,"newCredits":5000000000,"newTickets":4,"tickets_to_award":1)")));
    EXPECT_EQ(Util::timeNow(), kDeviceTime - 1000);
    EXPECT_EQ(std::tuple(dataCenter().getSpecialBonusTimeout(), dataCenter().getCoin(), dataCenter().tickets),
              std::tuple(90, 5'000'000'000, 4));

    // An answer without a time puts the clock back on the device's time instead of keeping the
    // last offset of -1000.
    Util::updateForGetTimeUntilBonus(ok(R"("seconds":60)"));
    EXPECT_EQ(Util::timeNow(), kDeviceTime);
    // Only the first answer, with 61 seconds, leads to a notification. The 60 here is too short
    // for one, the 90 came from collecting, and the 600 arrives with the switch off.
    dataCenter().setNotify(false);
    Util::updateForGetTimeUntilBonus(ok(R"("seconds":600)"));
    EXPECT_THAT(java.calls("bonusNotify"), ElementsAre("61"));
}

TEST_F(ServerAnswersTest, EachTotalIsTakenOnlyFromAnAnswerNoOlderThanTheNewestThatToldIt)
{
    // The Handling object needs a name so that it lives until the update returns. The stamp it
    // reads from the body then applies to the totals set meanwhile.
    const auto handle = [](const std::string& body, auto update) {
        const AnswerStamp::Handling handling(body);
        update(body);
    };
    const DataCenter& player = dataCenter();
    const auto totals = [&] { return std::tuple(player.getCoin(), player.tickets, player.level); };

    // Credits and level now carry stamp 12, while the tickets have none yet. Each total is judged
    // by its own stamp, which is why the collect answer with stamp 11 can still set the tickets
    // but not the credits.
    handle(ok(R"("stamp":12,"credits":900,"level":4)"), Util::updateForSpin);
    // Served before the spin, as a repeat that is answered with its first answer is.
    handle(ok(R"("stamp":10,"credits":500,"level":3)"), Util::updateForSpin);
    EXPECT_EQ(totals(), std::tuple(900, 0, 4));
    // Older than the spin, but the newest that tells the tickets.
    handle(ok(R"("stamp":11,"newCredits":700,"newTickets":4,"secondsLeft":9)"), Util::updateForCollectBonus);
    EXPECT_EQ(totals(), std::tuple(900, 4, 4)) << "and the wait it tells is taken all the same";
    EXPECT_EQ(player.getSpecialBonusTimeout(), 9);
    // Only a smaller stamp is refused, so a second answer with 12 replaces 900 by 800.
    handle(ok(R"("stamp":12,"credits":800,"level":4)"), Util::updateForSpin);
    EXPECT_EQ(totals(), std::tuple(800, 4, 4)) << "the same stamp is as new";
    handle(ok(R"("credits":300,"level":5)"), Util::updateForSpin);
    EXPECT_EQ(totals(), std::tuple(300, 4, 5)) << "from a server that stamps nothing";
    dataCenter().setCoin(250);
    EXPECT_EQ(player.getCoin(), 250) << "a move of the game's own";
    // This forgets the stamps but not the values: stamp 3 is accepted after 12, and the tickets
    // stay at 4 because the answer does not tell them.
    dataCenter().startTotalsAfresh();
    handle(ok(R"("stamp":3,"credits":600,"level":2)"), Util::updateForSpin);
    EXPECT_EQ(totals(), std::tuple(600, 4, 2)) << "after a sign-in, as from a server started on another folder";
}

TEST_F(ServerAnswersTest, OnlyALevellingSpinChangesTheDenominations)
{
    Util::updateForPlayerinfo(ok(R"("credits":100,"gems":2,"level":3,"denominations":[1,5],"default_denomination":5)"));
    // Without leveled_up the spin's denominations and unlock_slot are ignored, while its credits
    // and lifetime count are taken. The list from the player info therefore stays 1, 5.
    Util::updateForSpin(
        ok(R"("credits":90,"level":3,"total_lifetime_spins":8,"denominations":[9],"unlock_slot":true)"));
    const DataCenter& player = dataCenter();
    EXPECT_EQ(std::tuple(player.getCoin(), player.lifetime_spins, player.level_up, player.unlock_slot),
              std::tuple(90, 8, false, false));
    EXPECT_THAT(player.denominations, ElementsAre(1, 5));

    Util::updateForSpin(ok(R"("leveled_up":true,"leveled_up_bonus":700,"denominations":[1,5,9],"unlock_slot":true)"));
    EXPECT_EQ(std::tuple(player.level_up, player.leveled_up_bonus, player.unlock_slot), std::tuple(true, 700, true));
    EXPECT_THAT(player.denominations, ElementsAre(1, 5, 9));
}

TEST_F(ServerAnswersTest, TheFeatureGamesGoalIsThatOfItsStage)
{
    // The stage is a zero-based index into the list: stage 1 of 5, 10, 15 gives 10. Stage 1 of a
    // single entry and stage -1 fall outside and give 0. A plain number is the goal itself, and
    // with two matching games the later one counts, so 3 and then 7 gives 7. Other types and
    // entries that are no objects are skipped.
    const struct {
        const char* games;
        int max;
        std::vector<int> maxList;
    } kCases[] = {
        {R"([{"type":"FREE_SPIN","max":[5,10,15],"stage":1}])", 10, {5, 10, 15}},
        {R"([{"type":"star_collect","max":[5],"stage":1}])", 0, {5}},
        {R"([{"type":"star_collect","max":[5],"stage":-1}])", 0, {5}},
        {R"([{"type":"free_spin","max":3},{"type":"free_spin","max":7},{"type":"other","max":9},4])", 7, {}},
        {R"("none")", 0, {}},
    };
    for (const auto& [games, max, maxList] : kCases) {
        // The cases share one data center without a reset, so each answer also has to clear the
        // goal and list left by the case before.
        Util::updateForSpin(ok(std::string(R"("games":)") + games));
        EXPECT_EQ(dataCenter().free_spin_game.max, max) << games;
        EXPECT_EQ(dataCenter().free_spin_game.maxList, maxList) << games;
    }

    Util::updateForSpin(ok(R"("games":[{"type":"free_spin","count":4,"left_time":30}])"));
    // A player info that cannot be parsed leaves the count at 0, but the time left from the spin
    // before it survives.
    Util::updateForPlayerinfo("<html>");
    EXPECT_EQ(dataCenter().free_spin_game.count, 0);
    EXPECT_EQ(dataCenter().free_spin_game.left_time, 30);
}

TEST_F(ServerAnswersTest, ListsAreReplacedAndAFailureEmptiesThem)
{
    // Both entries have id 3 and the first one is kept. Members that the answer leaves out come
    // out as empty strings or zeros.
    EXPECT_TRUE(Util::updateForGetLobbyGamesList(
        ok(R"("games":[{"id":3,"name":"first","tour":1,"satellite":2,"zip_version":4},{"id":3,"name":"second"}])")));
    EXPECT_THAT(dataCenter().games, ElementsAre(Pair(3, FieldsAre(3, "first", "", "", 0, 0, "", 4, true, false, ""))));
    EXPECT_TRUE(
        Util::updateForGetGooglepaylist(ok(R"("pays":[{"id":"p","coin":1,"bonus":2,"ticket":3,"cost":"$4"}])")));
    EXPECT_THAT(dataCenter().pays, ElementsAre(FieldsAre("p", 1, 2, 3, "$4")));

    // An array is valid JSON but not an answer object, so it counts as a failure. The failed pay
    // list still carries an entry, which must not be taken.
    EXPECT_FALSE(Util::updateForGetLobbyGamesList("[]"));
    EXPECT_FALSE(Util::updateForGetGooglepaylist(R"({"status":"fail","pays":[{}]})"));
    EXPECT_THAT(dataCenter().games, IsEmpty());
    EXPECT_THAT(dataCenter().pays, IsEmpty());
}

TEST_F(ServerAnswersTest, AnIosReceiptIsKeptAndCheckedAgainUntilAnAnswerSettlesIt)
{
    dataCenter().token = "t";
    // A refusal of the receipt itself is final: the receipt is dropped, and the credits in the
    // failed answer are ignored.
    server().answer("pay/verifyIosPay", R"({"status":"fail","msg":"invalid receipt","newCredits":1})");
    Util::verifyIosPay("forged");
    settle();
    EXPECT_EQ(dataCenter().getCoin(), 0);
    EXPECT_THAT(dataCenter().iosReceipts, IsEmpty());

    // Neither a gateway error nor a refused token says anything about the receipt, so both must
    // leave it kept.
    for (const auto& [body, status] :
         {std::pair("<html>Bad Gateway</html>", 502), std::pair(R"({"status":"fail","msg":"invalid token"})", 200)}) {
        SCOPED_TRACE(body);
        server().answer("pay/verifyIosPay", body, status);
        // The receipt is handed in only in the first round. In the second it is already kept, and
        // passing time alone must bring the next check; 150 frames are 2.5 seconds.
        if (dataCenter().iosReceipts.empty())
            Util::verifyIosPay("receipt");
        else
            runFrames(150); // past the wait before the next check
        settle();
        EXPECT_THAT(dataCenter().iosReceipts, ElementsAre("receipt"));
    }
    server().answer("pay/verifyIosPay", ok(R"("newCredits":900,"newTickets":2)"));
    runFrames(150);
    settle();
    EXPECT_EQ(std::tuple(dataCenter().getCoin(), dataCenter().getGem(), dataCenter().tickets), std::tuple(900, 10, 2));
    EXPECT_THAT(dataCenter().iosReceipts, IsEmpty());
    // One request for the forged receipt and three for the real one: bad gateway, refused token,
    // ok.
    EXPECT_EQ(server().targets().size(), 4u);
}

TEST_F(ServerAnswersTest, AnIosReceiptHandedInWhileAnEarlierOneWaitsToBeCheckedAgainIsCheckedAtOnce)
{
    dataCenter().token = "t";
    server().answer("pay/verifyIosPay", "<html>Bad Gateway</html>", 502);
    Util::verifyIosPay("first");
    settle();
    // The first check has already failed, and each round adds one more, which makes 3. The 2.5
    // seconds of a round cover either wait but would not cover the 4 seconds that follow.
    for (int wait = 0; wait < 2; ++wait) {
        runFrames(150); // past the waits of 1 and 2 s
        settle();
    }
    ASSERT_EQ(server().targets().size(), 3u); // the next would wait 4 s

    server().answer("pay/verifyIosPay", ok(R"("newCredits":900,"newTickets":2)"));
    // Handing in the second receipt also sends the first again without waiting: 3 requests become
    // 5 although no frames are run. Both answers tell the total of 900, which is set and not added
    // up.
    Util::verifyIosPay("second");
    settle();
    EXPECT_EQ(dataCenter().getCoin(), 900);
    EXPECT_THAT(dataCenter().iosReceipts, IsEmpty());
    EXPECT_EQ(server().targets().size(), 5u);
}

TEST_F(ServerAnswersTest, AnIosReceiptHandedInBeforeTheSignInIsCheckedAfterTheNextOne)
{
    server().answer("pay/verifyIosPay", ok(R"("newCredits":900,"newTickets":2)"));
    // There is no token yet, so the receipt is stored and nothing is sent.
    Util::verifyIosPay("receipt");
    settle();
    EXPECT_THAT(server().targets(), IsEmpty());

    // After the restart the receipt can only come from saved data, which loadData reads back.
    restart();
    dataCenter().loadData();
    EXPECT_THAT(dataCenter().iosReceipts, ElementsAre("receipt"));
    // The token has to be set before checkKept, since a check is not sent without one.
    dataCenter().token = "t";
    IosReceipts::getInstance()->checkKept();
    settle();
    EXPECT_EQ(dataCenter().getCoin(), 900);
    EXPECT_THAT(dataCenter().iosReceipts, IsEmpty());
}
