#include "journeys/Journey.h"

#include "core/Util.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "lobby/ZLPayDialog.h"

#include <json/json.h>

#include <algorithm>

using namespace testing;

namespace {

constexpr const char* kProduct = "com.harrowmede.vellamora.";
constexpr const char* kRowButton = "min_btn.png";
constexpr const char* kStrip = "first_payment_content_bg.png";

/// A list of coin packs whose row n is the product "rowN" at the price "$N".
std::string listOf(int rowCount)
{
    Json::Value answer;
    answer["status"] = "ok";
    for (int row = 0; row < rowCount; ++row) {
        Json::Value& pay = answer["pays"][row];
        pay["id"] = "row" + std::to_string(row);
        pay["cost"] = "$" + std::to_string(row);
        pay["coin"] = 10000;
        pay["bonus"] = 5000;
    }
    return answer.toStyledString();
}

class Shop : public Journey {
protected:
    using Journey::Journey;

    void openShop(const char* button)
    {
        tap(button);
        waitFor(kRowButton);
    }

    /// Taps a price, and closes the store's confirmation.
    void buy(const Target& price)
    {
        tap(price);
        waitForText("Purchase Success");
        tap("OK");
    }

    /// From the open coin shop, to the gem shop and a tap on its pack, without waiting for any check.
    void tapAGemPackToo()
    {
        tap("pop_close.png");
        openShop("gems_bg.png");
        tap("$24.99");
    }

    /// The coin pack and the gem pack were each paid once, and the labels show it.
    void expectBothPacksPaidSince(const server::Player& before)
    {
        EXPECT_EQ(server.coins(), before.coins + 40'000'00);
        EXPECT_EQ(server.player()->gems, before.gems + 450);
        expectLabelsToMatchTheServer();
    }

    void expectLabelsToMatchTheServer()
    {
        const server::Player player = *server.player();
        EXPECT_EQ(shownCoins(), player.coins);
        EXPECT_TRUE(shows(Util::formatNumber(player.gems)));
        EXPECT_TRUE(shows(Util::formatNumber(player.tickets)));
    }
};

TEST_F(Shop, CoinsAndGemsArriveInTheLobbysLabels)
{
    startInLobby();
    const server::Player before = *server.player();

    openShop("credits_bg.png");
    screenshot("shop-coins");
    EXPECT_TRUE(shows("32,000") && shows("+25%") && shows("+4 Tickets") && shows("=40,000"));
    buy("$9.99");
    EXPECT_EQ(count("penqian.png"), 15);
    EXPECT_EQ(count("pay_gem.png"), 0);
    EXPECT_EQ(server.coins(), before.coins + 40'000'00);
    expectLabelsToMatchTheServer();
    tap("pop_close.png");

    openShop("gems_bg.png");
    screenshot("shop-gems");
    const int gemIcons = count("pay_gem.png");
    buy("$24.99");
    EXPECT_EQ(count("pay_gem.png") - gemIcons, 20);
    EXPECT_EQ(server.player()->gems, before.gems + 450);
    expectLabelsToMatchTheServer();
}

TEST_F(Shop, AFailedListLeavesAnEmptyShopThatStillCloses)
{
    startInLobby();
    server.dropNextRequest("pay/getGooglePaylist");
    tap("credits_bg.png");
    play(2);
    EXPECT_FALSE(shows(kRowButton));
    engine::postNotification("PAYMENT");
    tap("pop_close.png");
    EXPECT_FALSE(shows("STORE"));
}

TEST_F(Shop, AProductTheStoreDoesNotSellBringsNothing)
{
    startInLobby();
    const std::int64_t before = server.coins();
    server.replaceNextAnswer("pay/getGooglePaylist", listOf(3));
    openShop("credits_bg.png");
    tap("$1");
    play(3);
    EXPECT_EQ(timesLogged("the purchase failed: no such product"), 1);
    EXPECT_FALSE(shows("Purchase Success"));
    EXPECT_EQ(server.coins(), before);
    EXPECT_EQ(shownCoins(), before);
}

TEST_F(Shop, ATripToTheStoreIsSparedEvenOnASceneThatEndsInTheBackground)
{
    java.storeSellsAtOnce = false;
    startInLobby();
    engine::Director::get().runningScene()->setTag(kSceneEndsInBackground);
    openShop("credits_bg.png");
    tap("$2.99");
    goToBackground();
    comeToForeground();
    ASSERT_FALSE(hasEnded());
    java.completePurchase();
    tap("OK");
    expectLabelsToMatchTheServer();

    goToBackground();
    EXPECT_TRUE(hasEnded());
}

/// A way in which the answer to the server's check of a purchase fails to reach the store.
struct LostCheck {
    std::string name;
    std::function<void(server::Server&)> spoil;
};

void PrintTo(const LostCheck& check, std::ostream* out)
{
    *out << check.name;
}

class LostChecks : public Shop, public WithParamInterface<LostCheck> {};

TEST_P(LostChecks, PayOnceAndTheLabelsShowTheServersTotals)
{
    startInLobby();
    const server::Player before = *server.player();
    openShop("credits_bg.png");
    GetParam().spoil(server);
    buy("$9.99");
    // Long enough for a request held back to have been served.
    play(45);
    EXPECT_EQ(server.coins(), before.coins + 40'000'00);
    EXPECT_EQ(server.player()->tickets, before.tickets + 4);
    expectLabelsToMatchTheServer();
}

using namespace std::chrono_literals;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Shop, LostChecks, Values(
    LostCheck{"not_served",     [](server::Server& server) { server.dropNextRequest("verifyGooglePay"); }},
    LostCheck{"out_of_order",   [](server::Server& server) {
        server.replaceNextAnswer("verifyGooglePay", "<html>Bad Gateway</html>", 502); }},
    LostCheck{"answer_lost",    [](server::Server& server) { server.dropNextAnswer("verifyGooglePay"); }},
    LostCheck{"answer_too_late",[](server::Server& server) { server.delayNextAnswer("verifyGooglePay", 30s); }},
    LostCheck{"served_after_the_check_gave_up",
                                [](server::Server& server) { server.delayNextRequest("verifyGooglePay", 40s); }}),
    [](const auto& test) { return test.param.name; });
// clang-format on

TEST_F(Shop, TheGamePlaysOnWhileTheStoreWaitsForASilentServer)
{
    startInLobby();
    const auto before = server.coins();
    openShop("credits_bg.png");
    server.silenceNextRequest("verifyGooglePay", 48s);
    const auto began = std::chrono::steady_clock::now();
    tap("$9.99");
    waitForText("Purchase Success", 80);
    // The store waits on a thread of its own: a silent server costs the player its time-outs in play, and the frames
    // never stop for them (a single stopped wait would take 20 s).
    EXPECT_LT(std::chrono::steady_clock::now() - began, 10s);
    tap("OK");
    EXPECT_EQ(server.coins(), before + 40'000'00);
    expectLabelsToMatchTheServer();
}

/// A way in which a purchase's check is still unsettled for the game when the game ends.
struct UnsettledCheck {
    std::string name;
    std::function<void(server::Server&)> spoil;
    float secondsBeforeQuitting;
};

void PrintTo(const UnsettledCheck& check, std::ostream* out)
{
    *out << check.name;
}

class ChecksAcrossARestart : public Shop, public WithParamInterface<UnsettledCheck> {};

TEST_P(ChecksAcrossARestart, PayOnceAndTheNextStartShowsTheServersTotals)
{
    startInLobby();
    const server::Player before = *server.player();
    openShop("credits_bg.png");
    GetParam().spoil(server);
    tap("$9.99");
    play(GetParam().secondsBeforeQuitting);
    restart();
    waitForLobby();
    play(40);
    EXPECT_EQ(server.coins(), before.coins + 40'000'00);
    EXPECT_EQ(server.player()->tickets, before.tickets + 4);
    expectLabelsToMatchTheServer();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Shop, ChecksAcrossARestart, Values(
    UnsettledCheck{"served_only_after_the_restart",
                   [](server::Server& server) { server.delayNextRequest("verifyGooglePay", 30s); }, 5},
    UnsettledCheck{"answer_lost_and_the_game_quits_before_the_check_again",
                   [](server::Server& server) { server.dropNextAnswer("verifyGooglePay"); }, 0.5f},
    UnsettledCheck{"answer_lost_and_the_game_quits_while_the_check_again_is_held",
                   [](server::Server& server) {
                       server.dropNextAnswer("verifyGooglePay");
                       server.delayNextRequest("verifyGooglePay", 30s); }, 5},
    UnsettledCheck{"served_during_the_next_starts_sign_in",
                   [](server::Server& server) {
                       server.delayNextRequest("verifyGooglePay", 12s);
                       server.delayNextRequest("player/retrive", 10s); }, 5}),
    [](const auto& test) { return test.param.name; });
// clang-format on

TEST_F(Shop, TwoChecksAnsweredInReverseOrderShowTheServersNewestTotals)
{
    startInLobby();
    const server::Player before = *server.player();
    openShop("credits_bg.png");
    server.delayNextAnswer("verifyGooglePay", 15s);
    tap("$9.99");
    tapAGemPackToo();
    play(40);
    expectBothPacksPaidSince(before);
}

TEST_F(Shop, AStoreOfflineForAWhileChecksLessAndLessOftenAndIsPaidOnceBack)
{
    startInLobby();
    const server::Player before = *server.player();
    openShop("credits_bg.png");
    server.recordRequests();
    for (int lost = 0; lost < 8; ++lost)
        server.dropNextRequest("verifyGooglePay");
    tap("$9.99");
    play(60);
    // Checked again after 1, 2, 4, 8 and 16 s; once a second this would have been eight checks and a purchase paid.
    EXPECT_EQ(server.requests("verifyGooglePay").size(), 6u);
    EXPECT_EQ(server.coins(), before.coins);
    play(120);
    EXPECT_EQ(server.coins(), before.coins + 40'000'00);
    expectLabelsToMatchTheServer();
}

TEST_F(Shop, AReceiptsFileDamagedOnDiskLosesNoReceiptThatItStillHolds)
{
    startInLobby();
    const server::Player before = *server.player();
    openShop("credits_bg.png");
    // The first check is held, and the second receipt waits behind it.
    server.delayNextRequest("verifyGooglePay", 60s);
    tap("$9.99");
    tapAGemPackToo();
    play(2);
    quit();
    const auto kept = engine::files::read(java.keptReceipts().string()).value();
    ASSERT_EQ(std::ranges::count(kept, '\n'), 2);
    // A line garbled at the front, and one cut short at the end.
    engine::files::write(java.keptReceipts().string(), "\xff\xfegarbled\n" + kept + kept.substr(0, 12));
    restart();
    waitForLobby();
    play(70);
    expectBothPacksPaidSince(before);
}

/// Here `spoil` leaves one check of the first receipt unsettled.
class ASaleWhileAReceiptWaits : public Shop, public WithParamInterface<LostCheck> {};

TEST_P(ASaleWhileAReceiptWaits, HasBothReceiptsCheckedAtOnce)
{
    startInLobby();
    const server::Player before = *server.player();
    openShop("credits_bg.png");
    // Checked after 0, 1, 3, 7, 15 and 31 s, none settled: the next check would wait until 63 s, and it fails too.
    for (int check = 0; check < 7; ++check)
        GetParam().spoil(server);
    tap("$9.99");
    play(35);
    EXPECT_EQ(server.coins(), before.coins);
    // The store sells: the server is there again, and the new receipt waits behind no back-off.
    tapAGemPackToo();
    play(6);
    expectBothPacksPaidSince(before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Shop, ASaleWhileAReceiptWaits, Values(
    LostCheck{"checks_lost", [](server::Server& server) { server.dropNextRequest("verifyGooglePay"); }},
    LostCheck{"checks_refused_for_another_reason",
              [](server::Server& server) { server.refuseNextRequest("verifyGooglePay", "stop"); }}),
    [](const auto& test) { return test.param.name; });
// clang-format on

class FirstPurchase : public Shop {
protected:
    FirstPurchase() : Shop({.firstPurchaseOffer = true}) {}

    void startAndDeclinePopup()
    {
        restart();
        waitFor("first_payment_dialog.png");
        tap("pop_close.png");
        waitForLobby();
    }
};

TEST_F(FirstPurchase, ThePopupClimbsOneStepWithEachPurchaseUntilAllFiveAreBought)
{
    for (const char* price : {"$ 2.99", "$ 9.99", "$ 24.99", "$ 49.99", "$ 99.99"}) {
        restart();
        waitFor(price);
        waitForLobby();
        screenshot("first-purchase");
        buy("first_payment_btn.png");
        EXPECT_FALSE(shows("first_payment_dialog.png"));
        expectLabelsToMatchTheServer();
    }
    EXPECT_THAT(java.calls("buyItem").back(), StartsWith(kProduct + std::string("first005||")));

    restart();
    waitForLobby();
    openShop("credits_bg.png");
    EXPECT_FALSE(shows("first_payment_dialog.png") || shows(kStrip));
}

TEST_F(FirstPurchase, TheStripCoversARowOfTheCoinShopUntilItIsBought)
{
    startAndDeclinePopup();
    openShop("gems_bg.png");
    EXPECT_FALSE(shows(kStrip));
    tap("pop_close.png");

    openShop("credits_bg.png");
    screenshot("shop-offer");
    EXPECT_FALSE(shows("$2.99"));
    buy("$9.99");
    EXPECT_TRUE(shows(kStrip)) << "an ordinary pack leaves the offer open";

    const auto coinsBefore = server.coins();
    buy("$ 2.99");
    EXPECT_EQ(server.coins(), coinsBefore + 3 * 10'000'00);
    EXPECT_FALSE(shows(kStrip));
    EXPECT_EQ(count(kRowButton), 5);
}

TEST_F(FirstPurchase, InALongListOnlyTheCoveredRowLacksItsButtonAndOnlyRowsInSightSell)
{
    java.storeSellsAtOnce = false;
    startAndDeclinePopup();
    server.replaceNextAnswer("pay/getGooglePaylist", listOf(14));
    openShop("credits_bg.png");
    const engine::Vec2 topButton = centreOf("$0");

    for (int pull = 0; pull < 3; ++pull)
        dragFrom(topButton - engine::Vec2(0, 180), {0, 200});
    play(2);
    EXPECT_EQ(count(kRowButton), 5);
    tap("$9");
    EXPECT_THAT(java.calls("buyItem"), ElementsAre(StartsWith("row9||")));

    // Half of the top row is cut off by the table's edge, and that half sells nothing.
    press(topButton - engine::Vec2(300, 100));
    moveTo(topButton - engine::Vec2(300, 130));
    play(0.5f);
    lift();
    play(1);
    const engine::Vec2 cutOff = topButton + engine::Vec2(0, 40);
    ASSERT_TRUE(waitFor(Target(kRowButton).nth(0))->containsWorldPoint(cutOff));
    tapAt(cutOff);
    EXPECT_EQ(java.count("buyItem"), 1);
}

} // namespace
