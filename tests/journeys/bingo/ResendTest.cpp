// Cards, packs, power-ups and daubs whose requests and answers go astray: each is settled once, and the room shows
// what the server holds.

#include "bingo/BingoRooms.h"
#include "core/DataCenter.h"
#include "core/Util.h"
#include "journeys/bingo/BingoJourney.h"

#include <numeric>
#include <set>

using namespace std::chrono_literals;
using server::kCoin;

namespace {

/// What becomes of the next request on `path`. Those held are served when the journey says.
struct Mishap {
    const char* name;
    void (*plan)(server::Server& server, const std::string& path);
};

// The first copy never reaches the server, so the resend is the only one that can be charged.
const Mishap kLostBeforeServing{"LostBeforeServing",
                                [](server::Server& server, const std::string& path) { server.dropNextRequest(path); }};
// Here the server acts on the first copy and only the answer disappears. The resend then asks for
// something already done and must not be charged again.
const Mishap kLostAfterServing{"LostAfterServing",
                               [](server::Server& server, const std::string& path) { server.dropNextAnswer(path); }};
// One minute is longer than the game waits, so it sends the request again although the first copy
// was served.
const Mishap kTimedOut{"TimedOut",
                       [](server::Server& server, const std::string& path) { server.delayNextAnswer(path, 1min); }};
// The first copy stays out until serveHeldRequests() is called. A journey can thus let the resend
// be served first and the original after it.
const Mishap kServedLate{"ServedLateAfterItsResend",
                         [](server::Server& server, const std::string& path) { server.holdNextRequest(path); }};

// Gives googletest the suffix of each parameterised test, which may hold only letters, digits and
// underscores.
std::string nameOf(const testing::TestParamInfo<Mishap>& test)
{
    return test.param.name;
}

} // namespace

// Shared steps for the journeys below. A plan such as holdNextRequest() applies to a request still
// to come, so the helpers and tests make it before the tap that sends the request.
class Resends : public BingoJourney {
protected:
    /// The cards in play are those that the server sold, and a daub on one of them earns.
    void expectTheRoomShowsTheCardsSold(int count)
    {
        // The cards are compared, and the daub made, only once the round has started.
        waitForStart();
        std::set<int> shown;
        // Sets of IDs compare which cards are there, whatever their order. Callers buy one or two
        // cards: with four, only the pair inside the window counts as shown, and the sets would
        // differ.
        for (const BingoCardView* card : findAll<BingoCardView>())
            shown.insert(card->getCardID());
        std::set<int> sold;
        for (const server::bingo::Card& card : seat()->cards)
            sold.insert(card.id);
        EXPECT_EQ(shown, sold);
        // Equal sets alone would also pass if the wrong number of cards had been sold and shown,
        // so the number is checked by itself.
        EXPECT_EQ(std::ssize(sold), count);
        // One plain number earns 10 experience. The exact total holds only if nothing was daubed
        // earlier in the round, so call this once per round.
        daub(0, plainNumbers(0, 1));
        EXPECT_EQ(seat()->winnings.experience, 10);
    }

    /// Starts a round without power-ups, fills the meter and buys the basket's first pack, whose request the server
    /// holds; the game gives up on it and sends it again. Answers the coins before.
    server::Money buyAPackHeldOnItsWay(const BingoTheme& room)
    {
        // The coins are those from just before the purchase, so callers can expect exactly one
        // pack price less.
        const auto coins = offerTheBasket(room);
        server.holdNextRequest("ingame");
        tapMeter();
        tap(named("*_bingo_buy_prop_btn_0.png"));
        // The held copy gets no answer, so the basket can go only once a resend has been answered.
        // On return the pack is bought and its first copy is still waiting.
        waitUntilGone(named("*_prop_shopping_basket.png"));
        return coins;
    }

    /// Starts a round without power-ups and daubs until the meter offers the basket of packs. Answers the coins.
    server::Money offerTheBasket(const BingoTheme& room)
    {
        enterShop(room);
        // With no power-ups in stock, the meter offers the basket instead of a power-up to use.
        own({});
        startRound(1);
        daub(0, plainNumbers(0, 3));
        waitFor(Target(named("*_prop_shopping_basket.png")).in(ofType<BingoNumberPowerupView>()));
        // Read after the three daubs and before any purchase, so that a later difference comes
        // from the pack alone.
        return server.coins();
    }

    /// Fills the meter with the power-up that it offers next, as three daubs on the first card do.
    void fillTheMeter()
    {
        // Needs a one-daub power-up in stock, since the wait is for its picture. With an empty
        // stock the basket would come instead.
        daub(0, plainNumbers(0, 3));
        waitFor(Target(named("*_prop_daub.png")).in(ofType<BingoNumberPowerupView>()));
    }

    /// Enters Pirate's room owning two one-daub power-ups, starts a round and fills its meter.
    void startARoundWithTwoPowerupsAndTheMeterFull()
    {
        enterShop(kPirateBingo);
        // The braces set every count to zero, so the one-daub power-up is the only kind that the
        // meter can offer.
        server::bingo::Stock stock{};
        stock[static_cast<int>(Powerup::OneDaub)] = 2;
        own(stock);
        startRound(1);
        fillTheMeter();
    }

    /// Forfeits the cards in play for the bingo lobby, before the answers on their way have come.
    void leaveTheRoom()
    {
        // The room asks before it lets the player go, hence the second tap. The wait for the title
        // proves that the bingo lobby is open.
        tap(named("bingo_*_homeback_btn.png"));
        tap("Leave");
        waitFor("bingo_title.png");
    }

    // Compares the game's own copies of coins, gems and power-ups with the server's. It doesn't
    // look at the screen; expectTopBarShowsTheWallet() is there for that.
    void expectTheWalletIsTheServers()
    {
        EXPECT_EQ(dataCenter().getCoin(), server.coins());
        EXPECT_EQ(dataCenter().getGem(), server.player()->gems);
        EXPECT_EQ(bingoData().powerupCount, ownedPowerups());
    }
};

class ACardPurchase : public Resends, public testing::WithParamInterface<Mishap> {};

INSTANTIATE_TEST_SUITE_P(Ways, ACardPurchase,
                         testing::Values(kLostBeforeServing, kLostAfterServing, kTimedOut, kServedLate,
                                         Mishap{"ServedLateBeforeTheRoomsFirstPoll",
                                                [](server::Server& server, const std::string& path) {
                                                    // The request arrives by itself after 5.5 seconds,
                                                    // so serveHeldRequests() has nothing to do with it.
                                                    server.delayNextRequest(path, 5500ms);
                                                }}),
                         nameOf);

TEST_P(ACardPurchase, IsChargedOnceForTheCardsThatTheRoomShows)
{
    enterShop(kEgyptBingo);
    const int before = gems();
    // Must come before buyCards(), whose first request is the one to go astray.
    GetParam().plan(server, "selectcards");
    buyCards(2);
    play(2); // the room polls
    // Matters only to the way that holds its request. The others hold nothing, so the number
    // served isn't checked here.
    server.serveHeldRequests();
    play(1);
    // A card costs 5 gems, so two cost 10. A resend charged as a new purchase would make it 20.
    EXPECT_EQ(gems(), before - 10);
    expectTheRoomShowsTheCardsSold(2);
    expectTheWalletIsTheServers();
}

// The parameter is the number of cards that the player asks for on coming back: 2 repeats the lost
// purchase, 1 differs from it.
class APurchaseLostEveryTime : public Resends, public testing::WithParamInterface<int> {
protected:
    /// Buys two cards in Egypt's shop; the server charges for them, and their answer and every resend are lost.
    void buyTwoCardsAndLoseEveryAnswer()
    {
        enterShop(kEgyptBingo);
        before = gems();
        // Plans for one path are used up in the order made, one for each request. The first
        // request is served without an answer, and the three after it never arrive.
        server.dropNextAnswer("selectcards");
        for (int resend = 0; resend < 3; ++resend)
            server.dropNextRequest("selectcards");
        tap("bingo_egypt_cards_2.png");
        play(2.5f);
        // The gems are the server's, so they have dropped by 10 although the game has heard
        // nothing.
        ASSERT_EQ(gems(), before - 10) << "the first purchase was served";
    }

    /// From the bingo lobby, back to Egypt's shop, and the offer of the journey's cards bought there.
    void comeBackAndBuy()
    {
        tap(named("card_*_bingo.png"));
        waitFor<BingoBuyCardScene>();
        // Even when one card is asked for, the room must open with the two already paid for. The
        // earlier purchase is settled in place of the new one.
        buyCards(GetParam());
        EXPECT_EQ(gems(), before - 10) << "for the cards of the first purchase, which the room shows";
        expectTheRoomShowsTheCardsSold(2);
        expectTheWalletIsTheServers();
    }

    // The gems before the lost purchase. It is a member because ASSERT_EQ can't be used in a
    // function that returns a value.
    int before = 0;
};

INSTANTIATE_TEST_SUITE_P(ThenBuying, APurchaseLostEveryTime, testing::Values(2, 1),
                         [](const auto& test) { return test.param == 2 ? "TheSame" : "Another"; });

// The plain case: the game keeps running, and the unsettled purchase is still known when the shop
// opens again.
TEST_P(APurchaseLostEveryTime, IsSettledWhenThePlayerComesBackAndBuys)
{
    buyTwoCardsAndLoseEveryAnswer();
    tap("bingo_egypt_homeback_btn.png");
    comeBackAndBuy();
}

// The restart means that the unsettled purchase has to outlive the running game. The new start
// opens the main lobby, so the way back leads through the bingo button.
TEST_P(APurchaseLostEveryTime, IsSettledWhenTheGameIsStartedAgainAndThePlayerBuys)
{
    buyTwoCardsAndLoseEveryAnswer();
    restart();
    waitForLobby();
    tap("bingo_btn.png");
    comeBackAndBuy();
}

// Follows one purchase through many copies: requests 1 to 4 are lost, the fifth is held after
// leaving and the sixth after the restart. The player's own tap then settles it before the two
// held copies are served.
TEST_P(APurchaseLostEveryTime, IsSettledOnceWhenThePlayerBuysWhileTheResendOfTheNextSignInIsOnItsWay)
{
    buyTwoCardsAndLoseEveryAnswer();
    // Planned before leaving, because the next request after the four lost ones is the one to be
    // held.
    server.holdNextRequest("selectcards");
    tap("bingo_egypt_homeback_btn.png"); // the purchase goes on without its shop
    waitUntil(
        "the purchase held on its way", [this] { return server.requests("selectcards").size() == 5; }, 10);
    server.holdNextRequest("selectcards");
    restart();
    waitForLobby();
    waitUntil(
        "the purchase sent again", [this] { return server.requests("selectcards").size() == 6; }, 10);
    tap("bingo_btn.png");
    comeBackAndBuy();
    // Both copies reach the server after the purchase is settled. Neither may charge again, and
    // their answers may not close or replace the room.
    EXPECT_EQ(server.serveHeldRequests(), 2);
    play(2);
    EXPECT_EQ(gems(), before - 10);
    EXPECT_TRUE(find<BingoScene>()) << "the room stays open";
    expectTheWalletIsTheServers();
}

// The store changes the wallet between the purchase and its settlement. If the game took over the
// wallet as it stood when the cards were sold, the last check would fail.
TEST_P(APurchaseLostEveryTime, IsSettledWithTheWalletOfNowThoughThePlayerHasBoughtPowerUpsSince)
{
    buyTwoCardsAndLoseEveryAnswer();
    tap("bingo_egypt_homeback_btn.png");
    tap(named("card_*_bingo.png"));
    waitFor<BingoBuyCardScene>();
    tap("bingo_egypt_store_btn.png");
    tap("6600");
    waitUntilGone("Loading...");
    tap("egypt_bingo_buy_prop_close.png");
    buyCards(GetParam());
    EXPECT_EQ(gems(), before - 10);
    expectTheWalletIsTheServers();
}

// The answer comes when no shop is open to receive it, and the game's gems must still follow the
// server's.
TEST_F(Resends, ACardPurchaseServedOnlyOnceThePlayerHasLeftTheShopShowsTheServersGems)
{
    enterShop(kEgyptBingo);
    const int before = gems();
    server.holdNextRequest("selectcards");
    tap("bingo_egypt_cards_2.png");
    play(1);
    tap("bingo_egypt_homeback_btn.png");
    waitFor("bingo_title.png");
    play(1);
    EXPECT_EQ(server.serveHeldRequests(), 1);
    play(8);
    EXPECT_EQ(gems(), before - 10);
    // gems() reads the server, getGem() the game. They agree only if the game learnt of the charge
    // after leaving the shop.
    EXPECT_EQ(dataCenter().getGem(), gems());

    tap(named("card_*_bingo.png"));
    waitFor<BingoBuyCardScene>();
    // Still no second charge: the two cards already paid for are the ones that open the room.
    buyCards(2);
    EXPECT_EQ(gems(), before - 10) << "for the cards of the first purchase, which the room shows";
    expectTheRoomShowsTheCardsSold(2);
    expectTheWalletIsTheServers();
}

// The first copy is held and the second refused, so the refusal says nothing about the first.
// Giving up the key here would let the held copy and a new purchase both be charged.
TEST_F(Resends, ACardPurchaseWhoseResendIsRefusedWhileItIsHeldIsChargedOnceForTheCardsThatTheRoomShows)
{
    enterShop(kEgyptBingo);
    const int before = gems();
    server.holdNextRequest("selectcards");
    server.refuseNextRequest("selectcards", "refused", 0);
    tap("bingo_egypt_cards_2.png");
    waitUntil(
        "the resend refused", [this] { return server.requests("selectcards").size() == 2; }, 10);
    waitFor<BingoScene>(); // the purchase goes on with its key, as after a lost answer
    // The held copy arrives when the room is already open and must find the purchase settled.
    EXPECT_EQ(server.serveHeldRequests(), 1);
    play(1);
    EXPECT_EQ(gems(), before - 10) << "for the cards of the first purchase, which the room shows";
    expectTheRoomShowsTheCardsSold(2);
    expectTheWalletIsTheServers();
    play(8);
    EXPECT_TRUE(find<BingoScene>()) << "the room stays open";
}

// The refusal has to cover every copy of the purchase. Otherwise the held one would be charged as
// soon as the gems are back.
TEST_F(Resends, ACardPurchaseRefusedForGemsShortWhileItIsHeldIsNeverChargedThoughThePlayerHasTheGemsByThen)
{
    enterShop(kEgyptBingo);
    const int before = gems();
    server.holdNextRequest("selectcards");
    tap("bingo_egypt_cards_2.png");
    // Changed only on the server and only after the tap. Two cards cost 10, so the resend is
    // refused with 5 gems left.
    server.player()->gems = 5; // spent on another device while the purchase is on its way
    waitUntil(
        "the resend refused", [this] { return server.requests("selectcards").size() == 2; }, 10);
    waitUntilGone("Loading...");
    server.player()->gems = before; // and bought back
    EXPECT_EQ(server.serveHeldRequests(), 1);
    EXPECT_EQ(gems(), before) << "the purchase was refused, its held copy too";

    // The refused purchase is over, so this is a new one: one card for 5 gems, not the two chosen
    // before.
    buyCards(1);
    EXPECT_EQ(gems(), before - 5) << "for the one card chosen now";
    expectTheRoomShowsTheCardsSold(1);
    expectTheWalletIsTheServers();
}

/// A purchase refused for gems short only once the player has left the shop: the shop's next tap buys what it offers.
class ACardPurchaseRefusedOnceThePlayerHasLeftTheShop : public Resends, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Where, ACardPurchaseRefusedOnceThePlayerHasLeftTheShop, testing::Bool(),
                         [](const auto& test) { return test.param ? "AfterARestart" : "WhileTheGameRuns"; });

// Without a restart the first copy is held and the second refused. With one, two copies are held
// and the third, sent after the new start, is refused. Either way the held copies come last, when
// the gems would suffice.
TEST_P(ACardPurchaseRefusedOnceThePlayerHasLeftTheShop, LetsTheNextTapThereBuy)
{
    const bool restarts = GetParam();
    enterShop(kEgyptBingo);
    const int before = gems();
    server.holdNextRequest("selectcards");
    if (restarts)
        server.holdNextRequest("selectcards"); // the copy carried on too: the next start sends it again
    tap("bingo_egypt_cards_2.png");
    play(1);
    server.player()->gems = 5; // spent on another device while the purchase is on its way
    tap("bingo_egypt_homeback_btn.png");
    waitFor("bingo_title.png");
    if (restarts) {
        waitUntil(
            "the copy carried on", [this] { return server.requests("selectcards").size() == 2; }, 10);
        restart();
        waitForLobby();
    }
    waitUntil(
        "the copy refused", [this, restarts] { return server.requests("selectcards").size() == (restarts ? 3 : 2); },
        10);
    play(1);
    // Restored only after the refusal, so that the held copies would succeed if the server judged
    // them afresh.
    server.player()->gems = before; // and bought back
    EXPECT_EQ(server.serveHeldRequests(), restarts ? 2 : 1);
    play(1);
    EXPECT_EQ(gems(), before) << "the purchase was refused, its held copies too";

    if (restarts)
        tap("bingo_btn.png");
    tap(named("card_*_bingo.png"));
    waitFor<BingoBuyCardScene>();
    // If the game still carried the refused purchase, this tap would settle that one instead of
    // buying a single card.
    buyCards(1);
    EXPECT_EQ(gems(), before - 5) << "for the one card chosen now";
    expectTheRoomShowsTheCardsSold(1);
    expectTheWalletIsTheServers();
}

// The pack is bought by the resend and its power-up used before the first copy arrives.
TEST_F(Resends, APackServedLateAfterItsResendIsPaidOnceThoughItsPowerUpHasBeenUsed)
{
    const auto coins = buyAPackHeldOnItsWay(kMagicBingo);
    tapMeter();
    play(9);
    // A second delivery of the pack would leave a power-up in stock, which the wallet check after
    // the late copy would show.
    EXPECT_EQ(ownedPowerups(), 0);
    EXPECT_EQ(server.serveHeldRequests(), 1);
    play(1);
    EXPECT_EQ(server.coins(), coins - 700 * kCoin);
    expectTheWalletIsTheServers();
    expectTopBarShowsTheWallet();
}

// Here the late copy meets a round that is over, and the summary must show the wallet with one
// pack paid.
TEST_F(Resends, APackServedLateAfterTheRoundHasEndedIsPaidOnce)
{
    const auto coins = buyAPackHeldOnItsWay(kEgyptBingo);
    skipToTheEnd();
    EXPECT_EQ(server.serveHeldRequests(), 1);
    waitFor<BingoRoundSummaryDialog>();
    play(1);
    EXPECT_EQ(server.coins(), coins - 700 * kCoin);
    expectTopBarShowsTheWallet();
}

TEST_F(Resends, APackWhoseAnswerIsLostAsTheRoundEndsShowsThePowerUpsThatItBrought)
{
    const auto coins = offerTheBasket(kEgyptBingo);
    // The first copy is served and its answer lost, then the resend is lost. The game can learn of
    // the pack only from a later request, after the round has been skipped to its end.
    server.dropNextAnswer("ingame");
    server.dropNextRequest("ingame");
    tapMeter();
    tap(named("*_bingo_buy_prop_btn_0.png"));
    skipToTheEnd();
    waitFor<BingoRoundSummaryDialog>();
    play(3);
    EXPECT_EQ(server.coins(), coins - 700 * kCoin);
    expectTheWalletIsTheServers();
}

// The second filling loads the remaining power-up. A late copy taken for a new tap would use it
// and leave 0 instead of 1.
TEST_F(Resends, AUseServedLateAfterItsResendUsesOnePowerUpThoughTheMeterHasFilledAgain)
{
    startARoundWithTwoPowerupsAndTheMeterFull();
    server.holdNextRequest("usepowerup");
    tapMeter();
    play(15); // answered after a resend, and the meter counts down
    EXPECT_EQ(ownedPowerups(), 1);
    fillTheMeter();
    EXPECT_EQ(server.serveHeldRequests(), 1);
    play(1);
    EXPECT_EQ(ownedPowerups(), 1);
    expectTheWalletIsTheServers();
}

// The pack is settled with the room closed. The bingo lobby's coins must change too, not just the
// game's data.
TEST_F(Resends, APackOnItsWayWhenThePlayerLeavesTheRoomIsPaidOnceAndTheBingoLobbyShowsTheServersCoins)
{
    const auto coins = offerTheBasket(kEgyptBingo);
    server.holdNextRequest("ingame");
    tapMeter();
    tap(named("*_bingo_buy_prop_btn_0.png"));
    leaveTheRoom();
    EXPECT_EQ(server.serveHeldRequests(), 1);
    play(1);
    EXPECT_EQ(server.coins(), coins - 700 * kCoin);
    waitForText(Util::smartFormatCoins(server.coins()));
    expectTheWalletIsTheServers();
}

// Two power-ups less one use leave 1, whether or not a resend was also served.
TEST_F(Resends, AUseOnItsWayWhenThePlayerLeavesTheRoomUsesOnePowerUpAndTheGameCountsIt)
{
    startARoundWithTwoPowerupsAndTheMeterFull();
    server.holdNextRequest("usepowerup");
    tapMeter();
    leaveTheRoom();
    EXPECT_EQ(server.serveHeldRequests(), 1);
    play(2);
    EXPECT_EQ(ownedPowerups(), 1);
    expectTheWalletIsTheServers();
}

TEST_F(Resends, APackSentAgainAsTheRoundEndsIsPaidOnceThoughThePlayerGoesOnToTheShopAtOnce)
{
    const auto coins = offerTheBasket(kEgyptBingo);
    server.dropNextAnswer("ingame");
    server.holdNextRequest("ingame");
    tapMeter();
    tap(named("*_bingo_buy_prop_btn_0.png"));
    // A change in the server's coins shows that the first copy was served. Only then is the round
    // ended, with the resend held.
    waitUntil(
        "the pack served", [this, coins] { return server.coins() != coins; }, 2);
    skipToTheEnd();
    waitFor<BingoRoundSummaryDialog>();
    tap("OK");
    waitFor<BingoBuyCardScene>();
    EXPECT_EQ(server.serveHeldRequests(), 1) << "the resend was on its way as the room closed";
    play(2);
    EXPECT_EQ(server.coins(), coins - 700 * kCoin);
    expectTheWalletIsTheServers();
}

class ADaubWhoseAnswerIsLost : public Resends, public testing::WithParamInterface<const BingoTheme*> {};

INSTANTIATE_TEST_SUITE_P(Themes, ADaubWhoseAnswerIsLost, testing::Values(&kEgyptBingo, &kPirateBingo, &kMagicBingo),
                         [](const auto& test) { return test.param->word; });

TEST_P(ADaubWhoseAnswerIsLost, LosesNothingThatItFound)
{
    enterShop(*GetParam());
    startRound(1);
    Numbers numbers = winningNumbers(0);
    // The last number completes the win and is daubed alone, so the lost answer is the one to the
    // decisive daub.
    const int last = numbers.back();
    numbers.pop_back();
    daub(0, numbers);
    server.dropNextAnswer("daub");
    daub(0, {last});
    // Under the bags rule the player claims nothing: the win follows from the daubs.
    if (theme->rule != BingoTheme::Rule::Bags)
        claim(0);
    waitFor(Target(named("bingo_*_good_bingo.png")).in(view(0)));
    EXPECT_EQ(seat()->winnings.bingos, 1);
    if (theme->rule == BingoTheme::Rule::Bags) {
        // The bags found must all be on show, including what the unanswered daub found.
        EXPECT_EQ(count("pirate_bingo_bag.png"), 6);
    }
    skipToTheEnd();
    waitFor<BingoRoundSummaryDialog>();
    expectTopBarShowsTheWallet();
}

// The second round starts with its meter full of the same kind of power-up. That is when a use
// left over from the first round could do harm.
TEST_F(Resends, AUseHeldPastTheEndOfItsRoundUsesNothingInTheNext)
{
    startARoundWithTwoPowerupsAndTheMeterFull();
    server.holdNextRequest("usepowerup");
    tapMeter();
    skipToTheEnd();
    waitFor<BingoRoundSummaryDialog>();
    tap("OK");
    waitFor<BingoBuyCardScene>();

    startRound(1);
    fillTheMeter();
    EXPECT_EQ(server.serveHeldRequests(), 1);
    play(1);
    EXPECT_EQ(ownedPowerups(), 2) << "the tap belonged to a round that had ended";
    expectTheWalletIsTheServers();
    // A tap that belongs to this round does use one, so 2 becomes 1.
    tapMeter();
    play(1);
    EXPECT_EQ(ownedPowerups(), 1) << "the power-up that the meter shows is the one that the server loaded";
}

// Two cards in Egypt cost 10 gems and one in Pirate's room 5, so 15 are gone. Settling the first
// purchase must not charge again, nor set the game back to the 10 spent at that time.
TEST_P(APurchaseLostEveryTime, IsSettledWithTheGemsOfNowAfterAPurchaseInAnotherRoom)
{
    buyTwoCardsAndLoseEveryAnswer();
    tap("bingo_egypt_homeback_btn.png");
    tap("card_pirate_bingo.png");
    waitFor<BingoBuyCardScene>();
    tap("bingo_pirate_cards_1.png");
    waitFor<BingoScene>();
    ASSERT_EQ(gems(), before - 15);
    tap("bingo_pirate_homeback_btn.png");
    tap("Leave");
    tap(named("card_*_bingo.png"));
    waitFor<BingoBuyCardScene>();
    buyCards(GetParam());
    waitForStart();
    EXPECT_EQ(gems(), before - 15);
    EXPECT_EQ(dataCenter().getGem(), before - 15) << "the answer to the resend tells the gems of now";
    expectTopBarShowsTheWallet();
}
