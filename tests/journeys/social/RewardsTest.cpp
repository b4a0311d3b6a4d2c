/*
 * Plays the three ticket games of the reward centre, chests, wheel and hats, and compares the
 * prize shown with the coins the server has added. `open` notes the balance, `prizePaid` measures
 * against it, and `collectWin` closes the game and checks the lobby. The later tests lose, hold or
 * refuse requests on the way. In all of them a play must be charged no more than once, and the
 * lobby must end up with the server's balances.
 */
#include "journeys/social/SocialJourney.h"

#include "core/Util.h"
#include "engine/BitmapLabel.h"
#include "lobby/WinCreditsrDlg.h"
#include "lobby/ZLPayDialog.h"
#include "lobby/rewards/LuckyWheel.h"
#include "lobby/rewards/RewardCenterDlg.h"
#include "server/services/Accounts.h"
#include "server/services/Rewards.h"

using namespace std::chrono_literals;
using testing::Contains;

namespace {

class Rewards : public SocialJourney {
protected:
    void startWith(int tickets)
    {
        // Set before the start, because the player's account is created from these values.
        server.service<server::Accounts>()->newcomer.tickets = tickets;
        startInLobby();
    }

    void open(const char* game)
    {
        // Noted anew for each game, so that `prizePaid` covers only the latest one opened.
        coinsBefore_ = server.coins();
        tap("main_reward_btn.png");
        tap(game);
        waitUntilGone(game);
        play(0.6f);
    }

    std::int64_t prizePaid() { return server.coins() - coinsBefore_; }

    void expectLobbyShowsTheServersBalances()
    {
        EXPECT_EQ(shownCoins(), server.coins());
        EXPECT_THAT(textsIn(ownerOf("main_reward_btn.png")), Contains(std::to_string(server.player()->tickets)));
    }

    void collectWin()
    {
        waitFor<WinCreditsrDlg>();
        // The dialog must name just what the server has paid, so the prize is measured and not
        // assumed.
        EXPECT_THAT(textsIn(ofType<WinCreditsrDlg>()), Contains(Util::formatCoins(prizePaid())));
        tap("AWESOME");
        EXPECT_FALSE(shows(ofType<RewardCenterDlg>()));
        expectLobbyShowsTheServersBalances();
    }

    /// The amounts on the coins that pulse.
    std::vector<std::string> winningCoins()
    {
        std::vector<std::string> amounts;
        for (engine::Node* coin : findAll("coin_item.png")) {
            if (coin->actionCount() > 0)
                amounts.push_back(textsIn(coin).at(0));
        }
        return amounts;
    }

    void pickHatsUntilTwoMatch()
    {
        // Ends only when no closed hat is left to tap, which relies on the game opening the rest
        // after a match.
        while (shows("hat_item.png"))
            tap(Target("hat_item.png").nth(0));
    }

    std::string labelUnderThePointer()
    {
        const engine::Vec2 pointer = centreOf("wheel_bar.png");
        // The wheel is turned as a whole, so the labels are compared by their place in the world.
        // The one nearest the pointer belongs to the winning segment.
        const auto distance = [&](engine::Node* label) { return label->worldPosition().distanceTo(pointer); };
        return textsIn(std::ranges::min(find<LuckyWheel>()->children(), {}, distance)).at(0);
    }

private:
    std::int64_t coinsBefore_ = 0;
};

TEST_F(Rewards, ChosenChestPaysWhatItShows)
{
    startWith(25);
    tap("main_reward_btn.png");
    play(0.5f);
    screenshot("rewards_games");
    closeDialog();

    open("reward_treasure.png");
    screenshot("rewards_chests");
    // The place is kept, since the chest itself is gone once opened. The coin that replaces it
    // must lie within one unit of it.
    const engine::Vec2 chest = centreOf(Target("treasure_item.png").nth(2));
    tapAt(chest);
    waitFor("coin_item.png");
    // Exactly one coin pulses, and it bears the amount paid.
    EXPECT_THAT(winningCoins(), testing::ElementsAre(Util::formatCoins(prizePaid())));
    EXPECT_LT(centreOf(Target("coin_item.png").nth(2)).distanceTo(chest), 1);
    screenshot("rewards_chests_open");
    waitFor<WinCreditsrDlg>();
    play(0.5f);
    screenshot("rewards_win");
    collectWin();
    EXPECT_EQ(server.player()->tickets, 24);
}

TEST_F(Rewards, PointerRestsOnThePrizeOfEverySegment)
{
    // Fourteen spins at 2 tickets each, which leaves none.
    startWith(28);
    for (int segment = 0; segment < 14; ++segment) {
        // Fixes the server's next draw, so that each segment is visited once.
        server.service<server::Rewards>()->dice.rig({segment});
        open("reward_lucky.png");
        tap("SPIN");
        play(2.5f);
        EXPECT_EQ(labelUnderThePointer(), std::to_string(prizePaid() / 100)) << segment;
        if (segment == 3)
            screenshot("rewards_wheel");
        collectWin();
    }
    EXPECT_EQ(server.player()->tickets, 0);
}

TEST_F(Rewards, TwoEqualHatsWin)
{
    startWith(10);
    open("reward_hat.png");
    tap(Target("hat_item.png").nth(4));
    screenshot("rewards_hats");
    pickHatsUntilTwoMatch();
    play(0.3f);
    EXPECT_EQ(winningCoins(), std::vector(2, Util::formatCoins(prizePaid())));
    // Across all the hats the winning amount appears just twice, so no third coin could be taken
    // for a win.
    EXPECT_EQ(count(Util::formatCoins(prizePaid())), 2);
    screenshot("rewards_hats_open");
    collectWin();
    EXPECT_EQ(server.player()->tickets, 0);
}

TEST_F(Rewards, TwoTapsInOneFrameOpenAndChargeOneGame)
{
    startWith(25);
    tap("main_reward_btn.png");
    play(0.5f);
    // The item is activated directly, as two calls to `tap` could let a frame pass between them.
    // One game at 10 tickets leaves 15 of 25.
    auto* hats = dynamic_cast<engine::MenuItem*>(waitFor("reward_hat.png")->parent());
    hats->activate();
    hats->activate();
    play(0.5f);
    pickHatsUntilTwoMatch();
    waitFor<WinCreditsrDlg>();
    EXPECT_EQ(server.player()->tickets, 15);
}

TEST_F(Rewards, GamesOpenOnlyWithEnoughTicketsAndTheShopSellsMore)
{
    startWith(1);
    tap("main_reward_btn.png");
    // One ticket is too few for the wheel at 2 or the hats at 10, so both taps leave the centre
    // open for the button that follows.
    tap("reward_lucky.png");
    tap("reward_hat.png");
    tap("GET TICKETS");
    waitFor<ZLPayDialog>();
    EXPECT_FALSE(shows(ofType<RewardCenterDlg>()));
}

TEST_F(Rewards, ClosingDuringASpinStillUpdatesTheLobby)
{
    startWith(25);
    // Without a delay the answer can arrive before the centre closes. With three seconds it
    // arrives afterwards, when no wheel is left to show it.
    for (const auto delay : {0s, 3s}) {
        open("reward_lucky.png");
        server.delayNextAnswer("wheelSpin", delay);
        tap("SPIN");
        play(0.3f);
        closeDialog();
        play(6);
        EXPECT_GT(prizePaid(), 0);
        expectLobbyShowsTheServersBalances();
        EXPECT_FALSE(shows(ofType<WinCreditsrDlg>()));
    }
}

TEST_F(Rewards, OddAnswersDoNoHarm)
{
    startWith(25);
    server.replaceNextAnswer("startHatGame", R"({"status": "ok", "hats": [500, 500, 500]})");
    open("reward_hat.png");
    pickHatsUntilTwoMatch();
    // The answer has amounts for only three hats, yet six coins are shown.
    EXPECT_EQ(count("5.00"), 6);
    play(0.5f);
    closeDialog();

    server.replaceNextAnswer("getWheelConfig", R"({"status": "ok", "wheels": [100, 200, 300, 400, 500, 600]})");
    open("reward_lucky.png");
    tap("SPIN");
    play(1);
    // Six prizes do not fit a wheel of fourteen segments, so it gets no labels and does not turn.
    EXPECT_EQ(find<LuckyWheel>()->childCount(), 0);
    EXPECT_EQ(find<LuckyWheel>()->rotation(), 0);
    closeDialog();

    // Segments run from 0 to 13, so 14 lies just beyond the last. The win is shown all the same,
    // and the balance, too large for 32 bits, is taken over whole.
    server.replaceNextAnswer("wheelSpin", R"({"status": "ok", "idx": 14, "win": 700, "new_credits": 5000000000})");
    open("reward_lucky.png");
    tap("SPIN");
    waitFor("7.00");
    EXPECT_EQ(shownCoins(), 5'000'000'000);
}

} // namespace

TEST_F(Rewards, AGameLeftUnplayedCostsNothing)
{
    startWith(20);
    open("reward_treasure.png");
    closeDialog();
    play(1);
    // Opening the chests is free. The ticket is taken when one is chosen.
    EXPECT_EQ(server.player()->tickets, 20);
    expectLobbyShowsTheServersBalances();

    server.dropNextRequest("startHatGame");
    open("reward_hat.png");
    closeDialog();
    play(2);
    EXPECT_EQ(server.player()->tickets, 20);
    expectLobbyShowsTheServersBalances();
}

/// What becomes of the deal of a hat game on its way, and what the player does meanwhile.
struct LostDeal {
    const char* name;
    // Called before the game opens, so that it affects the first request for a deal.
    void (*spoil)(server::Server& server);
    bool dealsAgain; ///< closes the centre once the game has given up on the deal, and deals again
};

class AHatDealOnItsWay : public Rewards, public testing::WithParamInterface<LostDeal> {
protected:
    /// Picks hats until two match, or every hat has been tried.
    void pickHats()
    {
        // Six tries at most, so that a deal that never arrives fails the test and does not hang
        // it.
        for (int hat = 0; hat < 6 && shows("hat_item.png"); ++hat)
            tap(Target("hat_item.png").nth(0));
    }
};

INSTANTIATE_TEST_SUITE_P(
    Ways, AHatDealOnItsWay,
    testing::Values(
        LostDeal{"LostBeforeServing", [](server::Server& server) { server.dropNextRequest("startHatGame"); }, false},
        LostDeal{"LostAfterServing", [](server::Server& server) { server.dropNextAnswer("startHatGame"); }, false},
        LostDeal{"ServedLateAfterItsResend", [](server::Server& server) { server.holdNextRequest("startHatGame"); },
                 false},
        LostDeal{"LostBeforeServingAndDealtAgain",
                 [](server::Server& server) { server.dropNextRequest("startHatGame"); }, true},
        LostDeal{"LostAfterServingAndDealtAgain", [](server::Server& server) { server.dropNextAnswer("startHatGame"); },
                 true},
        LostDeal{"ServedLateAfterANewDeal", [](server::Server& server) { server.holdNextRequest("startHatGame"); },
                 true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_P(AHatDealOnItsWay, IsPlayedAndChargedOnce)
{
    startWith(20);
    GetParam().spoil(server);
    open("reward_hat.png");
    play(20.5f); // the game gives up on an answer after 20 seconds
    if (GetParam().dealsAgain) {
        closeDialog();
        play(1);
        open("reward_hat.png");
    }
    play(1);
    // Where the first request was held, it reaches the server only now, after a later copy or a
    // new deal. It must neither charge again nor disturb the hats on show.
    server.serveHeldRequests();
    play(1);
    pickHats();
    collectWin();
    EXPECT_EQ(server.player()->tickets, 10);
}

/// A move whose answer is lost, made by tapping `tap` on the screen that `game` opens.
struct LostMove {
    const char* game;
    const char* path;
    const char* tap;
    // In tickets.
    int price;
};

class AMoveWhoseAnswerIsLostOnceTheCentreHasClosed : public Rewards, public testing::WithParamInterface<LostMove> {};

INSTANTIATE_TEST_SUITE_P(Ways, AMoveWhoseAnswerIsLostOnceTheCentreHasClosed,
                         testing::Values(LostMove{"reward_treasure.png", "chooseTreasure", "treasure_item.png", 1},
                                         LostMove{"reward_lucky.png", "wheelSpin", "SPIN", 2}),
                         [](const auto& test) { return std::string(test.param.path); });

TEST_P(AMoveWhoseAnswerIsLostOnceTheCentreHasClosed, IsSettledAndTheLobbyShowsWhatItBrought)
{
    startWith(20);
    open(GetParam().game);
    server.dropNextAnswer(GetParam().path);
    tap(Target(GetParam().tap).nth(0));
    // Long enough for the move to leave, but the centre closes before its result can be shown.
    play(0.1f);
    closeDialog();
    // Covers the 20 seconds until the game gives up on the answer, and the resend after that.
    play(30);
    EXPECT_EQ(server.player()->tickets, 20 - GetParam().price);
    EXPECT_GT(prizePaid(), 0);
    expectLobbyShowsTheServersBalances();
}

TEST_F(Rewards, APlayWhoseResendAloneIsRefusedIsSentAgainAndShownOnceItsHeldCopyIsServed)
{
    server.recordRequests();
    startWith(20);
    open("reward_lucky.png");
    server.holdNextRequest("wheelSpin");
    // The held request is the first copy, so this refusal meets the second, which is the resend.
    server.refuseNextRequest("wheelSpin", "refused", 0); // that copy alone, before the server has looked at it
    tap("SPIN");
    waitUntil(
        "the resend refused", [this] { return server.requests("wheelSpin").size() == 2; }, 25);
    EXPECT_EQ(server.serveHeldRequests(), 1);
    play(4);
    collectWin();
    // Several copies were sent, but they count as one play: 20 - 2 = 18.
    EXPECT_EQ(server.player()->tickets, 18);
}

TEST_F(Rewards, APlayRefusedWhoseAnswerIsLostEndsAtItsResend)
{
    server.recordRequests();
    startWith(20);
    open("reward_lucky.png");
    // A spin costs 2, so the server turns the play down while the lobby still believes there are
    // 20.
    server.player()->tickets = 1; // spent on another device meanwhile
    server.dropNextAnswer("wheelSpin");
    tap("SPIN");
    waitUntil(
        "the resend answered", [this] { return server.requests("wheelSpin").size() == 2; }, 25);
    play(5);
    EXPECT_EQ(server.requests("wheelSpin").size(), 2) << "the refusal is the play's, for every copy";
    EXPECT_EQ(server.player()->tickets, 1);
    EXPECT_FALSE(shows(ofType<WinCreditsrDlg>()));
}

TEST_F(Rewards, APlayWhoseResendsAreTurnedAwayForLongIsSentAgainLessAndLessOftenAndShownOnceItsHeldCopyIsServed)
{
    server.recordRequests();
    startWith(20);
    open("reward_lucky.png");
    server.holdNextRequest("wheelSpin");
    tap("SPIN");
    // The first copy must have been sent and held before the refusals begin, or it would be turned
    // away with the others.
    waitUntil("the play sent", [this] { return server.requests("wheelSpin").size() == 1; });
    // Every copy that follows is turned away alone, for a long minute, and the centre is closed meanwhile.
    server.announceRequests([this](const std::string& path) {
        if (path.find("wheelSpin") != std::string::npos)
            server.refuseNextRequest("wheelSpin", "refused", 0);
    });
    play(20.5f); // the game gives up on an answer after 20 seconds
    closeDialog();
    // The held copy, the resend after about 20 seconds and one more after each of the six waits
    // make at most 8 requests.
    play(63);
    server.announceRequests(nullptr);
    // Waits of 1, 2, 4, 8, 16 and 32 seconds fill that minute.
    EXPECT_LE(server.requests("wheelSpin").size(), 8u);
    EXPECT_EQ(server.serveHeldRequests(), 1);
    // Has to outlast the wait before the next copy, which is no longer refused and brings the
    // result to the lobby.
    play(33);
    EXPECT_EQ(server.player()->tickets, 18);
    expectLobbyShowsTheServersBalances();
}
