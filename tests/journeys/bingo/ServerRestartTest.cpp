// A restart of the server ends the bingo rounds that it held: the player is told, is back in the bingo lobby with the
// balances that the server holds, and has back what the round took and did not play, once.

#include "bingo/BingoRooms.h"
#include "core/DataCenter.h"
#include "journeys/bingo/BingoJourney.h"

// Order below takes this class by reference and the class takes Order as its test parameter, so
// one must be named first. The declaration stays outside the unnamed namespace, since inside it
// would name a different class from the one defined below.
class AServerRestart;

namespace {

constexpr const char* kRoundGone = "This bingo round is no longer running.";

/// How far the player has come in a round of two cards when the server restarts, and the gems that come back.
struct Order {
    const char* name;
    // Runs after two cards are bought and before the restart. The lambdas of the table capture
    // nothing, which lets them convert to this plain function pointer.
    void (*playUpTo)(AServerRestart& journey);
    int gemsBack;
};

} // namespace

// Serves both TEST_P and TEST_F. GetParam() has a value only in TEST_P, so the TEST_F cases must
// not call it. The using lines make these helpers public, because the lambdas of the table are not
// members.
class AServerRestart : public BingoJourney, public testing::WithParamInterface<Order> {
public:
    // For the table of orders.
    using BingoJourney::daub;
    using BingoJourney::plainNumbers;
    using BingoJourney::waitForStart;
    using BingoJourney::winningNumbers;

    // Looks only inside the view of the given card, so a bingo on the other card does not end the
    // wait.
    void waitForBingo(int card) { waitFor(Target(named("bingo_*_good_bingo.png")).in(view(card))); }

protected:
    // Waits for the lobby title first, because the comparisons are made once and do not wait for
    // the client to catch up.
    void expectTheLobbyShowsTheServersWallet()
    {
        waitFor("bingo_title.png");
        EXPECT_EQ(dataCenter().getCoin(), server.coins());
        EXPECT_EQ(dataCenter().getGem(), server.player()->gems);
        EXPECT_EQ(bingoData().powerupCount, ownedPowerups());
    }

    /// The message, then OK, and nothing more happens that the player has not asked for.
    void expectThePlayerIsToldAndBackInTheLobby(const std::string& shot)
    {
        waitForText(kRoundGone);
        screenshot("bingo-restart-" + shot);
        tap("OK");
        expectTheLobbyShowsTheServersWallet();
        screenshot("bingo-restart-" + shot + "-lobby");
    }
};

// A card costs 5 gems and comes back unless it had its bingo: two cards without one give 10, one
// gives 5, none gives 0. Daubing alone does not use a card up, as MidRound shows.
const Order kOrders[] = {
    {"AfterThePurchaseBeforeTheRoundStarts", [](AServerRestart&) {}, 10},
    {"MidRound",
     [](AServerRestart& self) {
         self.waitForStart();
         self.daub(0, self.plainNumbers(0, 2));
     },
     10},
    {"AfterABingoOfOneCard",
     [](AServerRestart& self) {
         self.waitForStart();
         self.daub(0, self.winningNumbers(0));
         self.waitForBingo(0);
     },
     5},
    {"AfterABingoOfEachCard",
     [](AServerRestart& self) {
         self.waitForStart();
         self.daub(0, self.winningNumbers(0));
         self.waitForBingo(0);
         self.daub(1, self.winningNumbers(1));
         self.waitForBingo(1);
     },
     0},
};

// GoogleTest wants each name unique and made of letters, digits and underscores, so names in the
// table take no spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(Orders, AServerRestart, testing::ValuesIn(kOrders),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(AServerRestart, GivesBackWhatTheRoundTookAndDidNotPlayOnceAndLeavesForTheBingoLobby)
{
    enterShop(kPirateBingo);
    buyCards(2);
    GetParam().playUpTo(*this);
    // Read after the purchase and the play, so the price of the cards is already off.
    const int played = gems();
    const server::Money coins = server.coins();
    server.restart();
    expectThePlayerIsToldAndBackInTheLobby(GetParam().name);
    EXPECT_EQ(gems(), played + GetParam().gemsBack);
    EXPECT_EQ(server.coins(), coins) << "what the round paid is kept";

    tap(named("card_*_bingo.png"));
    waitFor<BingoBuyCardScene>();
    buyCards(1);
    // With P gems at the restart, MidRound goes to P + 10, then P + 5 after this purchase, then P
    // + 10 again. Giving the first round back twice would end higher.
    EXPECT_EQ(gems(), played + GetParam().gemsBack - 5) << "a new purchase is charged once";
    waitForStart();
    server.restart();
    expectThePlayerIsToldAndBackInTheLobby(std::string(GetParam().name) + "-again");
    EXPECT_EQ(gems(), played + GetParam().gemsBack) << "each round given back once";
}

TEST_F(AServerRestart, UsedPowerUpsOfARoundThatItEndsComeBackWithItsCards)
{
    enterShop(kPirateBingo);
    server::bingo::Stock stock{};
    stock[static_cast<int>(Powerup::OneDaub)] = 2;
    own(stock);
    // Read before startRound, so equality at the end means that the price of the card came back
    // too.
    const int before = gems();
    startRound(1);
    daub(0, plainNumbers(0, 3));
    waitFor(Target(named("*_prop_daub.png")).in(ofType<BingoNumberPowerupView>()));
    tapMeter();
    // The restart must come after the server has counted the use, from 2 down to 1; otherwise the
    // 2 at the end would prove nothing.
    waitUntil("the use", [&] { return ownedPowerups() == 1; });
    play(1);
    server.restart();
    expectThePlayerIsToldAndBackInTheLobby("powerup-used");
    EXPECT_EQ(gems(), before);
    EXPECT_EQ(ownedPowerups(), 2);
}

TEST_F(AServerRestart, APurchaseSentAgainAfterItChargesNothingMoreAndOpensNoRoom)
{
    enterShop(kEgyptBingo);
    const int before = gems();
    server.dropNextAnswer("selectcards");
    server.silenceNextRequest("selectcards", std::chrono::minutes(1));
    tap("bingo_egypt_cards_2.png");
    // The answer is dropped, so the charge is watched on the server: two cards, 10 gems.
    waitUntil("the purchase", [&] { return gems() == before - 10; });
    server.restart(); // before the resend is answered
    expectThePlayerIsToldAndBackInTheLobby("resend");
    EXPECT_EQ(gems(), before) << "given back, and not charged again";

    tap(named("card_*_bingo.png"));
    waitFor<BingoBuyCardScene>();
    buyCards(2);
    EXPECT_EQ(gems(), before - 10) << "a new purchase under a new key";
    waitForStart();
    EXPECT_EQ(std::ssize(seat()->cards), 2);
}

TEST_F(AServerRestart, GivesNothingBackForARoundThatThePlayerLeftAndThatRanOutBeforeIt)
{
    enterShop(kPirateBingo);
    buyCards(2);
    waitForStart();
    tap(named("bingo_*_homeback_btn.png"));
    tap("Leave");
    waitFor("bingo_title.png");
    skipTime(600); // the round runs out in a room that nobody asks any more
    // The player goes on in the other theme, so the fixture's theme is switched and its pack
    // installed before the card is tapped.
    theme = &kEgyptBingo;
    installPack(named("*_bingo"));
    tap(named("card_*_bingo.png"));
    waitFor<BingoBuyCardScene>();
    const int played = gems();
    server.restart();
    // Leaves time for a message or a refund to turn up; neither may. The player then still leaves
    // by the button.
    play(3);
    EXPECT_EQ(gems(), played) << "the forfeited cards stay paid";
    tap(named("bingo_*_homeback_btn.png"));
    expectTheLobbyShowsTheServersWallet();
    screenshot("bingo-restart-after-a-forfeit");
}

TEST_F(AServerRestart, HeardByARoomWhosePollIsOnItsWayAsTheServerRestarts)
{
    enterShop(kEgyptBingo);
    buyCards(2);
    waitForStart();
    server.holdNextRequest("status");
    play(2);
    server.restart();
    // Proves that a poll really was held across the restart; with 0 the message would have come by
    // an ordinary poll.
    EXPECT_EQ(server.serveHeldRequests(), 1);
    expectThePlayerIsToldAndBackInTheLobby("poll-on-its-way");
}

TEST_F(AServerRestart, HeardByARoomWhileThePlayerBuysGems)
{
    enterShop(kEgyptBingo);
    buyCards(2);
    waitForStart();
    tap(named("bingo_*_shop_btn.png"));
    tap(Target("min_btn.png").nth(0));
    waitForText("Purchase Success");
    server.restart();
    // Gives the room time to hear of the restart while the purchase message is still open.
    play(3);
    tap("OK"); // the message that the round has gone waits behind it
    expectThePlayerIsToldAndBackInTheLobby("buying-gems");
}

TEST_F(AServerRestart, HeardByARoomWhoseUseIsOnItsWayAsTheServerRestarts)
{
    enterShop(kPirateBingo);
    server::bingo::Stock stock{};
    stock[static_cast<int>(Powerup::OneDaub)] = 2;
    own(stock);
    startRound(1);
    daub(0, plainNumbers(0, 3));
    waitFor(Target(named("*_prop_daub.png")).in(ofType<BingoNumberPowerupView>()));
    server.holdNextRequest("usepowerup");
    tapMeter();
    // Lets the request leave the client and be held. The stock is not watched here, since the use
    // does not reach the server before it restarts.
    play(1);
    server.restart();
    EXPECT_EQ(server.serveHeldRequests(), 1);
    expectThePlayerIsToldAndBackInTheLobby("use-on-its-way");
}
