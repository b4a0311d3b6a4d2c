// Whole rounds of bingo, and what can go wrong in one.

#include "bingo/BingoRooms.h"
#include "bingo/NumberBoard.h"
#include "bingo/WinnerTicker.h"
#include "core/DataCenter.h"
#include "engine/Renderer.h"
#include "journeys/bingo/BingoJourney.h"
#include "lobby/ZLPayDialog.h"
#include "ui/AvatarView.h"

using namespace std::chrono_literals;
using std::to_string;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Builds the answer to a status poll. Text in `more` goes straight after the btype value, inside
// gamestat, so it must begin with a comma. With btype 3 and nothing more, gamestat is {"btype":
// 3}.
std::string statusOf(int btype, const std::string& more = "")
{
    return R"({"status": "ok", "room": {"gamestat": {"btype": )" + to_string(btype) + more + "}}}";
}

} // namespace

class EveryBingoRoom : public BingoJourney, public testing::WithParamInterface<const BingoTheme*> {};

// The themes are passed by address, and the word of each one names its test.
INSTANTIATE_TEST_SUITE_P(Themes, EveryBingoRoom, testing::Values(&kEgyptBingo, &kPirateBingo, &kMagicBingo),
                         [](const auto& test) { return test.param->word; });

// One journey through shop, count-down, round, summary and a second round, run for each theme. The
// steps build on each other, so a new one must leave the screen as the next expects it.
TEST_P(EveryBingoRoom, FourCardsAreBoughtOneWinsAndASecondRoundFollows)
{
    enterShop(*GetParam());
    const auto gems = server.player()->gems;
    play(1);
    shoot("shop");
    buyCards(4);
    // Four cards at 5 gems each.
    EXPECT_EQ(server.player()->gems, gems - 20);
    expectTopBarShowsTheWallet();
    EXPECT_TRUE(shows(textWith("Please wait a few seconds")));
    EXPECT_TRUE(shows("You have bought 4 cards"));

    // The win is prepared on the third card, which is out of view at first, and the plain numbers
    // on the first card.
    const Numbers winning = winningNumbers(2);
    const Numbers other = plainNumbers(0, 2);
    waitFor("00:03");
    shoot("count-down");
    waitForStart();
    EXPECT_EQ(count(ofType<BingoCardView>()), 2) << "the third and fourth wait below the window";
    EXPECT_EQ(timesPlayed("321_go"), 1);
    EXPECT_FALSE(shows(named("bingo_*_store_btn.png")));

    daub(0, other);
    // One label for each of the two numbers daubed.
    EXPECT_EQ(count("+ 10 XP"), 2);
    EXPECT_EQ(timesPlayed("_" + to_string(other[0]) + ".mp3"), 1);
    // The third card lies below the window and has to be brought into view before it can be
    // touched.
    swipeTo(2);
    EXPECT_EQ(count(ofType<BingoCardView>()), 2) << "the first pair does not peek out under the top bar";
    daub(2, winning);
    shoot("round");
    // Only the rules without bags need the player to claim.
    if (theme->rule != BingoTheme::Rule::Bags)
        claim(2);
    waitFor(Target(named("bingo_*_good_bingo.png")).in(view(2)));
    waitFor(named("bingo_*_winner_mark.png"));
    tap(named("*_number_board_up.png"));
    play(3);
    shoot("bingo");
    EXPECT_LE(drawCallsOf(*find<NumberBoard>()), 4)
        << "its picture, its arrow, all its numbers, and the pirates' chains";
    EXPECT_LE(engine::Renderer::get().statistics().drawCalls, 60) << "a frame of the round with the board open";

    skipToTheEnd();
    play(1.5f);
    shoot("round-over");
    // The winnings are copied here to compare them with the summary that opens later.
    const auto won = seat()->winnings;
    EXPECT_EQ(won.bingos, 1);
    waitFor<BingoRoundSummaryDialog>();
    play(5);
    shoot("summary");
    // The texts are matched in order and in full, so an extra or missing one fails too. The dialog
    // shows coins divided by 100.
    EXPECT_THAT(textsIn(ofType<BingoRoundSummaryDialog>()),
                ElementsAre(to_string(won.experience), "1", to_string(won.gems), to_string(won.coins / 100), "OK"));
    expectTopBarShowsTheWallet();
    EXPECT_EQ(dataCenter().getCoin(), server.coins());
    play(8);
    EXPECT_EQ(count(ofType<AvatarView>().in(ofType<WinnerTicker>())), 3) << "the window has room for the newest three";
    EXPECT_LE(drawCallsOf(*find<WinnerTicker>()), 10) << "one draw call for all squares, one for all badges, one for "
                                                         "each avatar and place, and none for the boxes out "
                                                         "of view";

    tap("OK");
    waitFor<BingoBuyCardScene>();
    startRound(1);
    daub(0, plainNumbers(0, 1));
    // Exactly 10 for one number shows that the second round didn't carry on the winnings of the
    // first.
    EXPECT_EQ(seat()->winnings.experience, 10);

    tap(named("bingo_*_homeback_btn.png"));
    shoot("question");
    // Cancel must keep the player in the round, and the button must ask again afterwards.
    tap("Cancel");
    tap(named("bingo_*_homeback_btn.png"));
    tap("Leave");
    waitFor("bingo_title.png");
}

TEST_F(BingoJourney, ALateBuyerWatchesTheRunningRoundAndPlaysTheNext)
{
    enterShop(kPirateBingo);
    startRound(1);
    tap("bingo_pirate_homeback_btn.png");
    tap("Leave");
    // Moves the running round on while the player is away, so that he comes back to one with many
    // balls called.
    skipTime(60);
    tap("card_pirate_bingo.png");
    waitFor<BingoBuyCardScene>();
    // Forgets the sounds of the first visit, so the count below covers only the return.
    sounds().clear();
    buyCards(2);
    play(2.5f);
    // The search for "/bingo_" also finds the background music, which is taken off again.
    EXPECT_EQ(timesPlayed("/bingo_") - timesPlayed("background"), 1) << "only the newest of twenty balls";
    EXPECT_TRUE(shows("Bingos"));
    tapAt({341, 270});
    EXPECT_EQ(timesLogged("SELECT"), 0) << "the hidden cards take no touches";
    play(20);
    shoot("watching");

    // Watching lasts until the running round is over, hence the long limit of 90 seconds.
    waitFor("count_down_timer.png", 90);
    waitForStart();
    EXPECT_FALSE(shows("pirate_round_over.png"));
    daub(1, plainNumbers(1, 1));
    // The cards bought while watching earn in the next round.
    EXPECT_EQ(seat()->winnings.experience, 10);
}

TEST_F(BingoJourney, OnlyATapThatStaysOnOneVisibleCellMarksIt)
{
    enterShop(kEgyptBingo);
    startRound(4);
    // The last of ten plain numbers, one not yet called. Marking it is a matter for the screen
    // alone, so no daub request may go out.
    const int uncalled = plainNumbers(0, 10).back();
    const engine::Vec2 cell = centreOf(number(0, uncalled));
    mark(0, {uncalled});
    EXPECT_EQ(count("select_ball.png"), 1);
    // A second tap on a marked cell clears it.
    mark(0, {uncalled});
    EXPECT_EQ(count("select_ball.png"), 0);
    EXPECT_TRUE(server.requests("daub").empty());

    dragFrom({530, cell.y}, cell - engine::Vec2(530, cell.y)); // from between the cards onto the cell touched before
    dragFrom(cell, {379, 0});                                  // to the same cell of the other card
    dragFrom(cell, {0, 32});                                   // a swipe that ends on the same cell of the card below
    play(0.3f);
    tapAt({341, 632}); // the top bar, behind which the first card's last row now lies
    // Both come from the two calls of mark(). The three drags and the tap on the top bar add none.
    EXPECT_EQ(timesLogged("SELECT"), 2);
    // The third card now stands at the top of the window, so the swipe did scroll and wasn't
    // simply ignored.
    EXPECT_EQ(view(2)->worldPosition().y, 270);
}

// The first card shows a claim that the server has judged, which can't be repeated. The second
// shows claims that got no verdict and may be repeated until one comes.
TEST_F(BingoJourney, AFalseClaimIsFinalButALostOrRefusedOneFreesItsCard)
{
    enterShop(kEgyptBingo);
    startRound(2);
    claim(0);
    waitForText("You haven't got any winning");
    shoot("claim-question");
    // Cancelling the question sends no claim, so the card can still ask again.
    tap("Cancel");
    claim(0);
    tap("Bingo");
    waitFor(Target("bingo_egypt_bad_bingo.png").in(view(0)));
    shoot("bad-bingo");
    // After the false claim neither a new claim nor a mark has any effect on this card.
    claim(0);
    mark(0, plainNumbers(0, 1));
    EXPECT_FALSE(shows("Bingo"));
    EXPECT_EQ(timesLogged("SELECT"), 0);

    // The claim makes up for a daub that has not arrived yet.
    const Numbers line = winningNumbers(1);
    // Eight lost requests for each number of the line leave room for the resends, so none of its
    // daubs reaches the server before the claim.
    for (int attempt = 0; attempt < 8 * std::ssize(line); ++attempt)
        server.dropNextRequest("daub");
    daub(1, line);
    // Three claims in a row fail in different ways: one is lost, one refused and one answered
    // without a verdict. The next can be judged, and each failure must have freed the card for it.
    server.dropNextRequest("bingoegypt/bingo");
    server.refuseNextRequest("bingoegypt/bingo");
    server.replaceNextAnswer("bingoegypt/bingo", R"({"status": "ok"})");
    for (int attempt = 0; attempt < 4; ++attempt) {
        claim(1);
        play(1); // a claim that never arrived is made again by itself
    }
    waitFor(Target("bingo_egypt_good_bingo.png").in(view(1)));
    // %2C is an encoded comma. The claim lists several numbers, beginning with the first of the
    // line whose daub was lost, and so the server can judge the card without those daubs.
    EXPECT_THAT(server.requests("bingoegypt/bingo").back(), HasSubstr("&n=" + to_string(line[0]) + "%2C"));
}

// Pirate cards claim by themselves, so the journey never calls claim(). It counts requests to tell
// a claim made again from one that waits.
TEST_F(BingoJourney, APirateClaimLostOnItsWayIsMadeAgainButARefusedOneWaitsForTheCardsNextNumber)
{
    enterShop(kPirateBingo);
    startRound(2);
    // The first claim never arrives, the second is judged but its answer is lost, and the third
    // brings the verdict: three requests and one win.
    server.dropNextRequest("bingopira/bingo");
    server.dropNextAnswer("bingopira/bingo");
    daub(0, winningNumbers(0));
    waitFor(Target("bingo_pirate_good_bingo.png").in(view(0)));
    shoot("claimed-again");
    EXPECT_EQ(seat()->winnings.bingos, 1) << "paid once, though judged twice";
    EXPECT_EQ(server.requests("bingopira/bingo").size(), 3u);

    server.refuseNextRequest("bingopira/bingo");
    daub(1, winningNumbers(1));
    // Five seconds without a fifth request show that a refusal isn't followed by a claim on its
    // own.
    play(5);
    EXPECT_EQ(server.requests("bingopira/bingo").size(), 4u);
    EXPECT_FALSE(shows(Target("bingo_pirate_good_bingo.png").in(view(1))));
    // Any further number on the card sets off the next claim, even one that isn't part of the win.
    daub(1, plainNumbers(1, 1));
    waitFor(Target("bingo_pirate_good_bingo.png").in(view(1)));
    EXPECT_EQ(seat()->winnings.bingos, 2);
    EXPECT_EQ(server.requests("bingopira/bingo").size(), 5u);
}

TEST_F(BingoJourney, APirateClaimThatIsLostEveryTimeIsMadeAgainUntilTheRoundEnds)
{
    enterShop(kPirateBingo);
    startRound(1);
    // A hundred is meant to outlast the round: no claim gets through, and the game keeps trying.
    for (int claim = 0; claim < 100; ++claim)
        server.dropNextRequest("bingopira/bingo");
    daub(0, winningNumbers(0));
    play(3);
    EXPECT_GE(server.requests("bingopira/bingo").size(), 3u);
    skipToTheEnd();
    // Counted after the end of the round. The number must then stand still, or the game would
    // claim for a round that is over.
    const auto claims = server.requests("bingopira/bingo").size();
    play(5);
    EXPECT_EQ(server.requests("bingopira/bingo").size(), claims);
}

TEST_F(BingoJourney, ThePlayerKnowsHisOwnWinByTheValueOfHisId)
{
    enterShop(kEgyptBingo);
    // An id such as 42 becomes 0042: a different string with the same value. Comparing the ids as
    // text would miss the player's own win and leave out the mark.
    dataCenter().playerId = "00" + dataCenter().playerId;
    startRound(1);
    daub(0, winningNumbers(0));
    claim(0);
    waitFor(Target("bingo_egypt_good_bingo.png").in(view(0)));
    waitFor("bingo_egypt_winner_mark.png");
}

TEST_F(BingoJourney, RequestsThatTimeOutAreSentAgainAndCountOnce)
{
    enterShop(kPirateBingo);
    const auto gems = server.player()->gems;
    // The server sells the cards at once, but the answer comes long after the game has sent the
    // request again.
    server.delayNextAnswer("selectcards", 1min);
    tap("bingo_pirate_cards_2.png");
    waitFor("Loading...");
    shoot("buying");
    // A tap on another offer while the purchase is loading must do nothing. Both requests
    // therefore ask for two cards.
    tapAt(centreOf("bingo_pirate_cards_1.png"));
    waitFor<BingoScene>();
    EXPECT_THAT(server.requests("selectcards"), testing::AllOf(testing::SizeIs(2), Each(HasSubstr("c=2"))));
    EXPECT_EQ(server.player()->gems, gems - 10);

    // Marked, cleared and marked again while the answer is out: three requests for one bag.
    waitForStart();
    const int bag = winningNumbers(0)[0];
    server.delayNextAnswer("daub", 1min);
    daub(0, {bag, bag, bag});
    play(9);
    EXPECT_THAT(server.requests("daub"),
                testing::AllOf(testing::SizeIs(3), Each(HasSubstr("&n=" + to_string(bag) + "&"))));
    EXPECT_EQ(count("pirate_bingo_bag.png"), 1);
    // Had each of the three requests counted, the experience would be above 10.
    EXPECT_EQ(seat()->winnings.experience, 10);
}

TEST_F(BingoJourney, ThePollSurvivesFailuresButNotTheLossOfTheSeatOrTheRoom)
{
    enterShop(kMagicBingo);
    buyCards(1);
    // Three polls fail one after the other: lost, unreadable and refused with 500. The round must
    // still start.
    server.dropNextRequest("status");
    server.garbleNextAnswer("status");
    server.refuseNextRequest("status", "busy", 500);
    waitForStart();

    // Unlike the 500 above, a refusal with 3101 ends the stay in the room with a message.
    server.refuseNextRequest("status", "no seat", 3101);
    waitForText("This bingo round is no longer running.");
    tap("OK");
    // Both values send the player back to the bingo lobby, but only 7 shows an error.
    for (const int btype : {4, 7}) {
        tap("card_magic_bingo.png");
        waitFor<BingoBuyCardScene>();
        // Planned before the purchase, so that the room's first poll gets this answer.
        server.replaceNextAnswer("status", statusOf(btype));
        buyCards(1);
        waitFor("bingo_title.png");
        EXPECT_EQ(shows("STATUS ERROR"), btype == 7);
    }
    const auto polls = server.requests("status").size();
    // Nothing may poll for a room that has been left.
    play(5);
    EXPECT_EQ(server.requests("status").size(), polls);
}

TEST_F(BingoJourney, ACountDownThatIsCalledOffStopsAndAnEndWithoutTotalsKeepsTheWallet)
{
    enterShop(kEgyptBingo);
    buyCards(1);
    waitFor("00:05");
    // Twenty polls report btype 0 during the count-down. The one after them reports btype 3 and
    // brings no totals for the game to take over.
    for (int poll = 0; poll < 20; ++poll)
        server.replaceNextAnswer("status", statusOf(0));
    server.replaceNextAnswer("status", statusOf(3));
    // Eight seconds are more than the five left on the clock. A count-down that ran on would be
    // through by now, yet the room still asks the player to wait.
    play(8);
    EXPECT_TRUE(shows(textWith("Please wait a few seconds")));

    waitFor<BingoRoundSummaryDialog>();
    expectTopBarShowsTheWallet();
    EXPECT_EQ(dataCenter().level, server.player()->level);
}

TEST_F(BingoJourney, ARefusedRoomIsAnErrorAndTheShopSurvivesARefusalAndShortGems)
{
    server.refuseNextRequest("roombaseinfo");
    choose(kMagicBingo);
    waitForText("Unable to reach game server");
    play(2);
    EXPECT_FALSE(find<BingoBuyCardScene>());
    // The failure isn't final: after going back, the same room can be chosen again.
    tap("LOBBY");
    tap("card_magic_bingo.png");
    waitFor<BingoBuyCardScene>();

    // Only the game's own copy is lowered. Three cards cost 15, so the shop offers gems and sends
    // no request.
    dataCenter().setGem(10);
    tap("bingo_magic_cards_3.png");
    waitFor<ZLPayGemsDialog>();
    EXPECT_EQ(timesPlayed("need_gems"), 1);
    EXPECT_TRUE(server.requests("selectcards").empty());
    tap("pop_close.png");

    // Used up by the first tap below. The plans for loss and delay are made after that tap and so
    // meet the second purchase.
    server.refuseNextRequest("selectcards");
    tap("bingo_magic_cards_2.png");
    server.dropNextRequest("selectcards");
    server.delayNextAnswer("selectcards", 2s);
    tap("bingo_magic_cards_2.png");
    // Long enough for the lost request to be made again, but the delayed answer is still out when
    // the player leaves.
    play(1.5f);
    tap("bingo_magic_homeback_btn.png");
    play(4);
    EXPECT_EQ(server.requests("selectcards").size(), 4u)
        << "refused, lost, made again, and sent once more with its key for the gems that it moved";
    EXPECT_TRUE(shows("bingo_title.png")) << "an answer that comes after leaving opens no room";
}

TEST_F(BingoJourney, ACardPurchaseWhoseAnswerIsLostIsMadeAgainAndChargedOnce)
{
    enterShop(kEgyptBingo);
    const auto gems = server.player()->gems;
    // The server serves the first two copies, but one answer is lost and the other unreadable.
    // Only the third opens the room, still for 10 gems in all.
    server.dropNextAnswer("selectcards");
    server.garbleNextAnswer("selectcards");
    tap("bingo_egypt_cards_2.png");
    waitFor<BingoScene>();
    EXPECT_THAT(server.requests("selectcards"), testing::AllOf(testing::SizeIs(3), Each(HasSubstr("c=2"))));
    EXPECT_EQ(server.player()->gems, gems - 10);
    waitForStart();
    daub(1, plainNumbers(1, 1));
    EXPECT_EQ(seat()->winnings.experience, 10) << "the cards in play are those sold";
}
