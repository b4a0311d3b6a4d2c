// The bingo rooms' power-ups, their stores and their help.

#include "bingo/BingoRooms.h"
#include "bingo/PowerupMeter.h"
#include "core/DataCenter.h"
#include "core/Util.h"
#include "journeys/bingo/BingoJourney.h"
#include "lobby/ZLPayDialog.h"

#include <numeric>
#include <set>

using namespace std::chrono_literals;
using server::kCoin;
using testing::Contains;
using testing::HasSubstr;

// Leads the meter to a chosen power-up by way of the stock: with one kind owned, it has nothing
// else to offer. The round must have started, because filling the meter takes called numbers.
class BingoPowerups : public BingoJourney {
protected:
    /// With just one power-up of this kind in stock, fills the meter by daubing a card.
    void fillMeter(Powerup kind, int card = 0)
    {
        server::bingo::Stock stock{};
        stock[static_cast<int>(kind)] = 1;
        own(stock);
        // Three daubs fill the meter. Plain numbers are used so that filling it neither wins the
        // card nor collects something that a test counts later.
        daub(card, plainNumbers(card, 3));
        waitForMeter(named(kOwnedPowerups[static_cast<int>(kind)].picture));
    }

    // Looks only inside the meter's view, so the same picture on a card or in a store does not end
    // the wait.
    void waitForMeter(const std::string& picture) { waitFor(Target(picture).in(ofType<BingoNumberPowerupView>())); }

    /// And waits until the meter can fill again.
    void use(Powerup kind, int card)
    {
        fillMeter(kind, card);
        tapMeter();
        play(8);
    }

    /// The first number of a card on which this power-up lies unclaimed.
    int numberUnder(int card, Powerup kind)
    {
        // Goes by the server's card, so a power-up is found even before its picture has landed.
        // Daubed cells are passed over, as theirs has been claimed.
        for (int one = 1; one <= theme->ballCount(); ++one) {
            const auto held = seat();
            if (const auto* cell = held->cards[card].find(one); cell && cell->prop == kind && !cell->daubed)
                return one;
        }
        // Must not return, since no number follows it.
        giveUp("no such power-up on the card");
    }
};

TEST_F(BingoPowerups, DaubsChipsAndGemsFallOnEveryCard)
{
    enterShop(kEgyptBingo);
    startRound(2);
    fillMeter(Powerup::OneDaub);
    play(1);
    shoot("meter-ready");
    tapMeter();
    shoot("flight");
    // The second tap comes while the power-up is still in flight and must not use another, hence
    // the single request counted below.
    tapMeter();
    daub(0, plainNumbers(0, 1));
    EXPECT_EQ(server.requests("usepowerup").size(), 1u);
    EXPECT_THAT(server.requests("daub").back(), HasSubstr("f=1"));
    play(6);
    EXPECT_EQ(count("egypt_tower_leaf.png"), 9);
    EXPECT_EQ(count(Target("prop_daub.png").in(view(1))), 2) << "beside the free centre";

    use(Powerup::TwoDaubs, 1);
    // Rises from 2 to 4, one for each new daub. The three numbers daubed by hand on this card to
    // fill the meter do not add to it.
    EXPECT_EQ(count(Target("prop_daub.png").in(view(1))), 4);

    const int coinsOnCards = count("prop_coins.png");
    use(Powerup::Chips, 0);
    // One pile falls on each of the two cards.
    EXPECT_EQ(count("prop_coins.png"), coinsOnCards + 2);
    use(Powerup::Gem, 1);
    daub(1, {numberUnder(1, Powerup::Chips), numberUnder(1, Powerup::Gem)});
    EXPECT_EQ(seat()->winnings.coins, 250 * kCoin);
    EXPECT_EQ(seat()->winnings.gems, 1);
    EXPECT_EQ(timesPlayed("win_coin_or_gem"), 2);
    EXPECT_EQ(dataCenter().getCoin(), server.coins());
}

TEST_F(BingoPowerups, AnInstantBingoPaysDoubleAfterADoublePayoutAndAFailedUseCanBeRepeated)
{
    enterShop(kPirateBingo);
    startRound(1);
    fillMeter(Powerup::DoublePayout);
    // The first request is lost and the one after it refused, so only a later tap can succeed. The
    // loop taps often enough for that.
    server.dropNextRequest("usepowerup");
    server.refuseNextRequest("usepowerup");
    for (int attempt = 0; attempt < 3; ++attempt) {
        tapMeter();
        play(1); // a use that never arrived is made again by itself
    }
    waitFor(Target("pirate_bingo_card_double_payout.png").in(view(0)));
    play(8);

    use(Powerup::OneDaub, 0);
    // Three numbers daubed for the double payout, three more for the free shot and the shot itself
    // make seven. The bag can only come from the shot, since the plain numbers have none.
    EXPECT_EQ(count("pirate_be_shot.png"), 7);
    EXPECT_EQ(count("pirate_bingo_bag.png"), 1) << "a free shot gives a bag away";
    use(Powerup::InstantBingo, 0);
    shoot("power-ups");
    daub(0, {numberUnder(0, Powerup::InstantBingo)});
    waitFor("bingo_pirate_good_bingo.png");
    const auto coins = seat()->winnings.coins;
    // The test does not fix which prize the bingo takes, so each of the three doubled amounts will
    // do.
    EXPECT_THAT((std::array{5000 * kCoin, 3000 * kCoin, 2000 * kCoin}), Contains(coins));
}

TEST_F(BingoPowerups, AUseThatFailsOffersThePowerUpAgainUntilTheRoundClosesTheMeter)
{
    enterShop(kEgyptBingo);
    startRound(1);
    PowerupMeter& meter = find<BingoNumberPowerupView>()->meter();
    int taps = 0;
    // Replaces the room's own handler, so taps are only counted and no power-up is used. The test
    // can then play the part of the failed use itself with offerAgain.
    meter.onPressed = [&](BingoPowerupType) { ++taps; };
    meter.showPowerup(BingoPowerupType::OneDaub);
    play(3);
    tapMeter();
    tapMeter();
    // The first tap shuts the offer, and the second finds nothing to press until offerAgain.
    EXPECT_EQ(taps, 1);

    meter.offerAgain();
    tapMeter();
    EXPECT_EQ(taps, 2);

    // Egypt's leaves reopen the count-down once they have closed, but the offer stays closed.
    meter.closeProgress();
    play(1);
    meter.offerAgain();
    tapMeter();
    EXPECT_EQ(taps, 2);
}

TEST_F(BingoPowerups, TheBasketSellsAPowerUpThatTakesItsPlace)
{
    enterShop(kMagicBingo);
    // With nothing owned, a full meter shows the basket in place of a power-up.
    own({});
    startRound(1);
    daub(0, plainNumbers(0, 3));
    waitForMeter("magic_prop_shopping_basket.png");

    // Without packs on sale a tap on the basket must not open an empty panel. The packs are kept
    // aside and put back for the purchases below.
    const auto packs = std::exchange(bingoData().itemsOnSale, {});
    tapMeter();
    EXPECT_FALSE(shows("magic_bingo_buy_prop_btn_0.png"));
    bingoData().itemsOnSale = packs;

    // Lowers only the game's own figure, not the server's. The second pack then costs more than
    // the game believes the player has, which leads to the pay dialog without a purchase.
    dataCenter().setCoin(1000 * kCoin);
    tapMeter();
    shoot("buy-panel");
    tap("magic_bingo_buy_prop_btn_1.png");
    waitFor<ZLPayDialog>();
    tap("pop_close.png");

    const auto coins = server.coins();
    server.delayNextAnswer("ingame", 1min);
    server.dropNextAnswer("ingame");
    tapMeter();
    tap("magic_bingo_buy_prop_btn_0.png");
    waitUntilGone("magic_prop_shopping_basket.png");
    EXPECT_EQ(server.requests("ingame").size(), 3u)
        << "timed out, then lost, and sent again each time, but charged once";
    EXPECT_EQ(server.coins(), coins - 700 * kCoin);
    // The purchase's answer brings the server's totals, which replace the 1000 coins set above.
    expectTopBarShowsTheWallet();
    EXPECT_EQ(bingoData().powerupCount, 1);

    // A cell beyond the Magic card's three by three is ignored; the one inside is daubed.
    server.replaceNextAnswer("usepowerup", R"({"status": "ok", "frztime": 6, "effects": {"cards": [{"id": )" +
                                               std::to_string(view(0)->getCardID()) + R"(, "props": [
        {"pe": "add1daub", "cp": [4, 4]}, {"pe": "addchips", "cp": [-1, 99]}, {"pe": "add1daub", "cp": [2, 2]}]}]}})");
    tapMeter();
    play(1);
    // Three numbers were daubed by hand to fill the meter, and the effect inside the grid adds the
    // fourth.
    EXPECT_EQ(count("magic_select_ball.png"), 4);
}

TEST_F(BingoPowerups, APackWhoseAnswerIsLostIsNotBoughtAgainOnceTheMeterOffersWhatItBrought)
{
    enterShop(kMagicBingo);
    own({});
    startRound(1);
    daub(0, plainNumbers(0, 3));
    waitForMeter("magic_prop_shopping_basket.png");

    const auto coins = server.coins();
    // The server sells the pack, but its answer and the next five resends are lost. The purchase
    // is thus still unsettled in the game while the player goes on daubing.
    server.dropNextAnswer("ingame");
    for (int attempt = 0; attempt < 5; ++attempt)
        server.dropNextRequest("ingame");
    tapMeter();
    tap("magic_bingo_buy_prop_btn_0.png");
    // A daub's answer shows on the meter the power-up that the lost purchase brought, and the player uses it.
    daub(0, plainNumbers(0, 1));
    waitUntilGone("magic_prop_shopping_basket.png");
    tapMeter();
    // Leaves time for a resend to get through at last. The power-up has been used by then, and the
    // meter's being empty again must not lead to a second purchase.
    play(10);
    EXPECT_EQ(server.coins(), coins - 700 * kCoin) << "bought once";
    EXPECT_EQ(dataCenter().getCoin(), server.coins());
}

/// The keys that the requests carry: a request sent again carries the key of the first.
std::set<std::string> keysOf(const std::vector<std::string>& requests)
{
    // A set drops repeats, so a size of one means that all the requests belong to one purchase.
    std::set<std::string> keys;
    for (const std::string& request : requests) {
        // Steps over the four characters of "req=", which each request has to contain.
        const auto key = request.find("req=") + 4;
        // For "req=7&n=1" this takes "7". When the key comes last, find returns npos and the
        // length is cut to the end of the string.
        keys.insert(request.substr(key, request.find('&', key) - key));
    }
    return keys;
}

/// A way in which the answer to a purchase in the store goes missing after the server has served it.
struct LostAnswer {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores. One test also puts it into a screenshot's name.
    const char* name;
    // A plain function pointer, so the lambdas given here cannot capture. It has to be called just
    // before the purchase, because it acts on the next matching request or answer.
    void (*plan)(server::Server& server);
};

// The TEST_P cases run once for each way of losing the answer. The TEST_F cases arrange their own
// trouble and have no parameter, so they must not call GetParam().
class AStorePurchaseWhoseAnswerGoesMissing : public BingoPowerups, public testing::WithParamInterface<LostAnswer> {
protected:
    /// What the store and its top bar show after a purchase of the first pack.
    void expectTheStoreShowsOnePurchase(server::Money coinsBefore)
    {
        // The first pack costs 6600 coins. The store must still be open here, as the figures of
        // what is owned are read from its dialog.
        EXPECT_EQ(server.coins(), coinsBefore - 6600 * kCoin);
        EXPECT_EQ(keysOf(server.requests("buypropsitem")).size(), 1u) << "one purchase, however often it was sent";
        EXPECT_EQ(count(Target("3").in(ofType<BingoStoreDialog>())), 6);
        expectTopBarShowsTheWallet();
        EXPECT_EQ(dataCenter().getCoin(), server.coins());
        const server::Player player = *server.player();
        const auto owned = server.service<server::bingo::Bingo>()->stockOf(player);
        // The game keeps a single total, so the server's stock is summed over all kinds.
        EXPECT_EQ(bingoData().powerupCount, std::reduce(owned.begin(), owned.end()));
    }
};

INSTANTIATE_TEST_SUITE_P(
    Ways, AStorePurchaseWhoseAnswerGoesMissing,
    testing::Values(LostAnswer{"TimedOut",
                               [](server::Server& server) { server.delayNextAnswer("buypropsitem", 1min); }},
                    LostAnswer{"Dropped", [](server::Server& server) { server.dropNextAnswer("buypropsitem"); }},
                    LostAnswer{"Cut", [](server::Server& server) { server.garbleNextAnswer("buypropsitem"); }},
                    LostAnswer{"DroppedAndItsResendsLostOnTheirWay",
                               [](server::Server& server) {
                                   // The first sending is served without an answer arriving and
                                   // the next two never reach the server, so the fourth is the
                                   // first that can settle the purchase.
                                   server.dropNextAnswer("buypropsitem");
                                   server.dropNextRequest("buypropsitem");
                                   server.dropNextRequest("buypropsitem");
                               }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_P(AStorePurchaseWhoseAnswerGoesMissing, IsChargedOnceAndStillShows)
{
    enterShop(kEgyptBingo);
    const auto coins = server.coins();
    tap("bingo_egypt_store_btn.png");
    // Planned once the store is open, so that it meets the purchase and nothing earlier.
    GetParam().plan(server);
    tap("6600");
    waitUntilGone("Loading...");
    expectTheStoreShowsOnePurchase(coins);
}

TEST_P(AStorePurchaseWhoseAnswerGoesMissing, GoesOnOnceTheStoreIsClosedAndTheBingoLobbyShowsTheServersCoins)
{
    enterShop(kEgyptBingo);
    const auto coins = server.coins();
    tap("bingo_egypt_store_btn.png");
    // The price shows that the packs have loaded, so the tap below hits a pack that can be bought.
    waitFor("6600");
    GetParam().plan(server);
    tap("6600");
    // Leaves the store with the purchase unsettled, so settling it must not depend on the dialog
    // still being there.
    tap("egypt_bingo_buy_prop_close.png");
    tap("bingo_egypt_homeback_btn.png");
    waitFor("bingo_title.png");
    waitForText(Util::smartFormatCoins(coins - 6600 * kCoin), 15);
    screenshot(std::string("bingo_lobby_after_purchase_") + GetParam().name);
    EXPECT_EQ(server.coins(), coins - 6600 * kCoin);
    EXPECT_EQ(keysOf(server.requests("buypropsitem")).size(), 1u) << "one purchase, however often it was sent";
    EXPECT_EQ(dataCenter().getCoin(), server.coins());
    // The way out asks for the coins, which may come before the answer to the purchase that tells the power-ups.
    const server::Player player = *server.player();
    // The stock is read once, as nothing more is bought. Only the game's total is looked at again
    // until it agrees.
    const auto owned = server.service<server::bingo::Bingo>()->stockOf(player);
    waitUntil(
        "the power-ups that the pack brought",
        [&] { return bingoData().powerupCount == std::reduce(owned.begin(), owned.end()); }, 15);
}

TEST_F(AStorePurchaseWhoseAnswerGoesMissing, ServedOnlyAfterItsResendAndTheStoreClosedIsChargedOnce)
{
    enterShop(kEgyptBingo);
    const auto coins = server.coins();
    tap("bingo_egypt_store_btn.png");
    waitFor("6600");
    // The first copy waits at the server unserved, so it is the resend that gets paid.
    server.holdNextRequest("buypropsitem");
    tap("6600");
    tap("egypt_bingo_buy_prop_close.png");
    waitUntil(
        "the purchase sent again", [this] { return server.requests("buypropsitem").size() == 2; }, 10);
    tap("bingo_egypt_homeback_btn.png");
    waitFor("bingo_title.png");
    waitForText(Util::smartFormatCoins(coins - 6600 * kCoin));
    // The late copy carries the key of the purchase already paid, so serving it must not take
    // another 6600 coins.
    EXPECT_EQ(server.serveHeldRequests(), 1);
    play(1);
    EXPECT_EQ(server.coins(), coins - 6600 * kCoin);
    EXPECT_TRUE(shows(Util::smartFormatCoins(server.coins())));
    EXPECT_EQ(dataCenter().getCoin(), server.coins());
}

TEST_F(AStorePurchaseWhoseAnswerGoesMissing, ServedOnlyOnceTheGameIsStartedAgainShowsTheServersCoins)
{
    enterShop(kEgyptBingo);
    const auto coins = server.coins();
    tap("bingo_egypt_store_btn.png");
    waitFor("6600");
    server.holdNextRequest("buypropsitem");
    tap("6600");
    play(1);
    restart();
    waitForLobby();
    // The purchase was not yet paid when the game started again. The lobby therefore has to learn
    // of the new coins while it is already showing.
    EXPECT_EQ(server.serveHeldRequests(), 1);
    waitForText(Util::smartFormatCoins(coins - 6600 * kCoin), 5);
    EXPECT_EQ(server.coins(), coins - 6600 * kCoin);
    // The game keeps an unsettled purchase across the restart and sends it under its first key. A
    // new key would make it a second purchase.
    EXPECT_EQ(keysOf(server.requests("buypropsitem")).size(), 1u) << "one purchase, however often it was sent";
    EXPECT_EQ(dataCenter().getCoin(), server.coins());
}

TEST_F(AStorePurchaseWhoseAnswerGoesMissing, RefusedWhenSentAgainAfterARestartIsNeverChargedThoughItsHeldCopyIsServed)
{
    enterShop(kEgyptBingo);
    const auto coins = server.coins();
    tap("bingo_egypt_store_btn.png");
    waitFor("6600");
    server.holdNextRequest("buypropsitem");
    tap("6600");
    play(1);
    // A hundred coins do not cover the 6600, so the copy sent after the restart is refused.
    server.player()->coins = 100 * kCoin; // spent on another device meanwhile
    restart();
    waitForLobby();
    waitUntil(
        "the resend refused", [this] { return server.requests("buypropsitem").size() == 2; }, 10);
    play(1);
    // The held copy could now be paid for, so only the server's memory of the refusal under that
    // key keeps it from being charged.
    server.player()->coins = coins; // and won back
    EXPECT_EQ(server.serveHeldRequests(), 1);
    play(3);
    EXPECT_EQ(server.coins(), coins) << "the purchase was refused, its held copy too";
    // A second start would send again whatever purchase the game still kept, so the unchanged two
    // requests show that it kept none.
    restart();
    waitForLobby();
    play(3);
    EXPECT_EQ(server.requests("buypropsitem").size(), 2u) << "a refused purchase is not kept to go again";
    EXPECT_EQ(dataCenter().getCoin(), server.coins());
}

TEST_F(AStorePurchaseWhoseAnswerGoesMissing, WhileTheServerCannotBeReachedIsSentLessAndLessOftenAndIsPaidOnceBack)
{
    enterShop(kEgyptBingo);
    const auto coins = server.coins();
    tap("bingo_egypt_store_btn.png");
    waitFor("6600");
    constexpr int kLost = 8;
    for (int i = 0; i < kLost; ++i)
        server.dropNextRequest("buypropsitem");
    tap("6600");
    play(60);
    // With those waits the sendings fall at about 0, 1, 3, 7, 15 and 31 seconds, and the next at
    // 63. That makes six within the minute, and the limit leaves room for one more.
    EXPECT_LE(server.requests("buypropsitem").size(), 7u) << "waits of 1, 2, 4, 8, 16 and 32 s";
    play(120);
    // Eight are lost and the ninth is served. Were the waits to go on doubling, the ninth would
    // come only after 255 seconds, beyond the 180 played here, so they have to stop growing.
    EXPECT_EQ(server.requests("buypropsitem").size(), kLost + 1u);
    EXPECT_EQ(server.coins(), coins - 6600 * kCoin);
    EXPECT_EQ(dataCenter().getCoin(), server.coins());
}

TEST_F(AStorePurchaseWhoseAnswerGoesMissing, WhoseResendAloneIsRefusedIsSentAgainAndShowsTheServersCoins)
{
    enterShop(kEgyptBingo);
    const auto coins = server.coins();
    tap("bingo_egypt_store_btn.png");
    waitFor("6600");
    // The first sending is paid but its answer comes too late, and the resend is turned away as
    // busy. That refusal says nothing about the first copy, so the game has to ask a third time
    // instead of giving the purchase up.
    server.delayNextAnswer("buypropsitem", 1min);
    server.refuseNextRequest("buypropsitem", "busy", 500);
    tap("6600");
    play(20);
    EXPECT_GE(server.requests("buypropsitem").size(), 3u);
    expectTheStoreShowsOnePurchase(coins);
}

TEST_F(AStorePurchaseWhoseAnswerGoesMissing, ButServedOnlyAfterItsResendIsChargedOnceAndTheCoinsFollowTheServer)
{
    enterShop(kEgyptBingo);
    const auto coins = server.coins();
    tap("bingo_egypt_store_btn.png");
    server.holdNextRequest("buypropsitem");
    tap("6600");
    waitUntilGone("Loading...");
    // Served after the resend has settled the purchase, while the store is still open to show a
    // wrong figure.
    EXPECT_EQ(server.serveHeldRequests(), 1);
    play(0.5f);
    expectTheStoreShowsOnePurchase(coins);

    tap("egypt_bingo_buy_prop_close.png");
    // Buying a card brings fresh totals from the server, and these have to agree with what the
    // game showed after the late copy.
    buyCards(1);
    expectTopBarShowsTheWallet();
    EXPECT_EQ(dataCenter().getCoin(), server.coins());
}

TEST_F(AStorePurchaseWhoseAnswerGoesMissing, ButSettledAfterTheRoundEndedLeavesTheCoinsOfTheRoundsEnd)
{
    enterShop(kEgyptBingo);
    buyCards(1);
    tap("bingo_egypt_store_btn.png");
    waitFor("6600");
    // The round has paid the player, though the game has not heard of it yet. It ends, on the server's word, after
    // the purchase, and the store is asked what is owned only after that.
    const auto coins = server.coins() + 250 * kCoin;
    server.player()->coins = coins;
    const std::string end = R"({"status": "ok", "room": {"gamestat": {"btype": 3, "lastbingo": {"end": {"user": {)";
    // The total at the round's end already has the pack taken off: the coins before the round's
    // pay, plus 250, less 6600.
    const std::string roundOver = end + R"("actchip": )" + std::to_string(coins - 6600 * kCoin) + "}}}}}}";
    server.dropNextAnswer("buypropsitem");
    // Set off by the purchase itself, so the round's end is sure to be served after it. The
    // store's answer is held back three seconds to let the end arrive first.
    server.announceRequests([this, roundOver](const std::string& path) {
        if (path.find("buypropsitem") == std::string::npos)
            return;
        server.replaceNextAnswer("status", roundOver);
        server.delayNextAnswer("/store", 3s);
    });
    tap("6600");
    waitFor(named("*_round_over.png"));
    waitUntilGone("Loading...");
    // Stops the callback before the checks, so that later requests are answered by the server as
    // usual.
    server.announceRequests(nullptr);
    expectTheStoreShowsOnePurchase(coins);
    waitFor<BingoRoundSummaryDialog>();
    expectTopBarShowsTheWallet();
    play(2.5f); // the summary's four figures come one after another
    shoot("store-settled");
}

// Runs each test in three rooms, which differ in their rule as well as their pictures. Names are
// therefore built with named() from the theme, which enterShop sets.
class EveryBingoShop : public BingoJourney, public testing::WithParamInterface<const BingoTheme*> {};

INSTANTIATE_TEST_SUITE_P(Themes, EveryBingoShop, testing::Values(&kEgyptBingo, &kPirateBingo, &kMagicBingo),
                         [](const auto& test) { return test.param->word; });

TEST_P(EveryBingoShop, TheStoreSellsPacksForCoins)
{
    enterShop(*GetParam());
    // The store opens without its figures and shows dashes in ten places. Closing and opening it
    // again has to ask for them anew.
    server.dropNextRequest("/store");
    tap(named("bingo_*_store_btn.png"));
    play(1);
    EXPECT_EQ(count("--"), 10);
    tap(named("*_bingo_buy_prop_close.png"));

    const auto coins = server.coins();
    const Target store = ofType<BingoStoreDialog>();
    tap(named("bingo_*_store_btn.png"));
    // The first tap is refused and the second one pays, which gives one charge and the two
    // requests counted at the end.
    server.refuseNextRequest("buypropsitem");
    tap("6600");
    tap("6600");
    play(0.15f);
    EXPECT_EQ(count(Target(named("*_prop_gem.png")).in(store)), 2);
    play(1);
    shoot("store");
    EXPECT_EQ(count(Target("3").in(store)), 6);
    EXPECT_EQ(server.coins(), coins - 6600 * kCoin);
    expectTopBarShowsTheWallet();

    // One coin short of the 27K pack, and only in the game's own figure. The pay dialog has to
    // come without a request, so the count stays at two.
    dataCenter().setCoin(26'999 * kCoin);
    tap("27K");
    waitFor<ZLPayDialog>();
    EXPECT_FALSE(shows(store));
    EXPECT_EQ(server.requests("buypropsitem").size(), 2u);
}

TEST_P(EveryBingoShop, TheHelpShowsHowToWin)
{
    enterShop(*GetParam());
    // The help is opened by position, reckoned from where the theme puts the lines of its top bar.
    tapAt(engine::windowCenter() + engine::Vec2(theme->topBar.lines.x - 480, 280));
    waitFor(named("bingo_*_pathboard_bg.png"));

    const bool hasBags = theme->rule == BingoTheme::Rule::Bags;
    const std::string mark = hasBags ? "pirate_be_shot.png" : "magic_select_ball.png";
    // The demonstration is watched twice to see that it starts over with its marks gone. Rooms
    // that play for patterns skip this.
    for (int loop = 0; loop < 2 && theme->rule != BingoTheme::Rule::Patterns; ++loop) {
        waitFor(named("bingo_*_good_bingo.png"));
        // A coverall on three by three needs exactly nine marks. With bags it takes six, and up to
        // two shots may hit a cell without one.
        EXPECT_THAT(count(mark), testing::AllOf(testing::Ge(hasBags ? 6 : 9), testing::Le(hasBags ? 8 : 9)));
        EXPECT_EQ(count("pirate_bingo_bag.png"), hasBags ? 6 : 0);
        waitUntilGone(named("bingo_*_good_bingo.png"));
        EXPECT_EQ(count(mark), 0);
    }
    play(8.3f);
    shoot("help");
    tap(named("bingo_*_ok_btn.png"));
    EXPECT_FALSE(shows(named("bingo_*_pathboard_bg.png")));
}
