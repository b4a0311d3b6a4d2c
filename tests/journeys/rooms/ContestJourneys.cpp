// What the battle room and the horse room do alike.

#include "journeys/rooms/ContestJourney.h"

#include "core/DataCenter.h"
#include "core/Util.h"
#include "engine/BitmapLabel.h"
#include "lobby/ZLPayDialog.h"
#include "rooms/RoomErrorDialog.h"
#include "ui/GraySprite.h"

using namespace testing;

// Names each instance of the tests after its pack, through PrintToStringParamName. It stands
// outside the unnamed namespace because the lookup goes by the namespace of ContestGame.
void PrintTo(const ContestGame& game, std::ostream* out)
{
    *out << game.pack;
}

namespace {

constexpr const char* kConnectionLost = "Network is not stable";

// Each test runs once for the battle room and once for the horse room. Where the two differ, the
// test asks for the pack.
class Contest : public ContestJourney, public WithParamInterface<ContestGame> {
protected:
    Contest() : ContestJourney(GetParam()) {}

    // Makes the next poll tell a finished spin. The result comes by the poll and not in the answer
    // to the spin itself, so tests first answer the spin with a bare "ok". The answer also names
    // an open round with the player in it, so it serves both the slot room and the round.
    void answerWithSpin(int id, const std::string& spin)
    {
        const std::string round = R"({"open": {"users": [{"uid": OWN}]}})";
        answerNextPollWith(R"({"gamestat": {"lasthorse": )" + round + R"(}, "users": [{"uid": OWN, "actchip": 100000,
            "gamestat": {"lastspinid": )" +
                           std::to_string(id) + R"(, "lastspin": )" + spin + "}}]}");
    }

    /// The statuses go unanswered from now on; `seconds` later a spin goes out, and the round gives up on them.
    void spinWhileTheStatusesFallSilent(float seconds)
    {
        // The handler holds its own share of the flag, but also `this`, so it has to be taken off
        // again with announceRequests(nullptr) before the test ends.
        server.announceRequests([this, silent = silent_](const std::string& path) {
            if (*silent && path.find(game.root + "status") != std::string::npos)
                server.dropNextRequest(path);
        });
        play(seconds);
        startWheels(kBlankWheels);
        waitForText(kConnectionLost, 22);
    }

    int spinsTaken()
    {
        // The id goes up by one with each spin staked, so a difference of ids counts the spins
        // that the server took.
        return onServer([](auto&, Seat& seat) { return seat.lastSpinId; });
    }

    /// A retry sends the spin again with the key of the first, and the server stakes it once, whether it had taken the
    /// spin, was still taking it or never had it.
    void retryOnceTheyAnswer(int spinsBefore, const std::function<void()>& meanwhile = {})
    {
        *silent_ = false;
        // The silence must be over before this tap, or the resend's result would be lost with the
        // polls too. `meanwhile` runs between the resend and the return of the spin button.
        tap("RETRY");
        if (meanwhile)
            meanwhile();
        waitFor(roundButton("spin"), 15);
        const std::vector<std::string> sent = server.requests(game.roundSpin);
        ASSERT_THAT(sent, SizeIs(Ge(1)));
        for (const std::string& request : sent)
            EXPECT_THAT(request, HasSubstr(keyOf(sent.front()))) << "a resend carries the key of the first";
        EXPECT_EQ(spinsTaken(), spinsBefore + 1) << "one spin staked, however often it was sent";
        EXPECT_TRUE(shows("$" + Util::formatCoins(server.coins())));
        EXPECT_EQ(dataCenter().getCoin(), server.coins());
        server.announceRequests(nullptr);
    }

    // The key parameter of a request: "b=200&req=7&x=1" gives "req=7". When no "&" follows, the
    // length is past the end and substr stops at the end of the text. Without a key it gives
    // "req=", which that request does not contain, so the check in retryOnceTheyAnswer fails
    // instead of passing on an empty text.
    static std::string keyOf(const std::string& request)
    {
        const auto key = request.find("req=");
        return key == std::string::npos ? "req=" : request.substr(key, request.find('&', key) - key);
    }

    const std::shared_ptr<std::atomic<bool>> silent_ = std::make_shared<std::atomic<bool>>(true);
};

INSTANTIATE_TEST_SUITE_P(Rooms, Contest, Values(kBattleGame, kHorseGame), PrintToStringParamName());

TEST_P(Contest, ReelsLandOnTheServersResultAndShowItsLines)
{
    enterQuietRoom();
    tap("reduce_bet_btn_multi.png");
    EXPECT_EQ(panel().totalBetLabel->text(), "3.0");
    for (int press = 0; press < 6; ++press)
        tap("add_bet_btn_multi.png");
    // 60.0 is 6000 in the server's units, which makes 200 the bet on each of 30 lines.
    EXPECT_EQ(panel().totalBetLabel->text(), "60.0");

    const server::Money before = server.coins();
    spinTo(kWinningReels);
    const server::Money win = onServer([](auto&, Seat& seat) { return seat.lastSpin["totalWin"].asInt64(); });
    // At least 80 line bets of 200, so 16000. Both checks are lower bounds, so a larger win or
    // further coins do not fail them.
    EXPECT_GE(win, 80 * 200);
    EXPECT_GE(server.coins(), before - 6000 + win);
    EXPECT_EQ(panel().winLabel->text(), Util::formatChips(win));
    expectCoinsSettled();

    play(0.5f);
    EXPECT_EQ(count("select_effect.png"), 3);
    EXPECT_EQ(count("select_back.png"), 10);
    screenshot(game.pack + "_room");
    spinTo(kBlankReels);
    EXPECT_FALSE(shows("select_back.png"));
    const auto* reel = findAll<ContestReel>().at(1);
    // The second blank reel is {3, 4, 5}, so its first row holds symbol 3. The battle room's
    // pictures count from one and the horse room's from zero.
    EXPECT_EQ(reel->getItem(ContestReel::indexOfRow(0))->pictureName(),
              game.pack == "wow" ? "wow4.png" : "horse_item_3.png");

    tap("to_lobby_btn.png");
    // Counted after the tap, so that a poll sent just before it does not matter; from here on the
    // room must not ask again.
    const int pollsSoFar = polls();
    waitForRoomLobby();
    EXPECT_EQ(polls(), pollsSoFar);
    EXPECT_THAT(server.requests("leave"), SizeIs(1));
}

TEST_P(Contest, PayTableTurnsThroughEveryPage)
{
    enterQuietRoom();
    tap("pay_table_btn_multi.png");
    for (int page = 0; page < game.payPages; ++page) {
        waitFor("pt_" + std::to_string(page) + ".png");
        play(0.3f);
        screenshot(game.pack + "_pays_" + std::to_string(page));
        tap("paytable_right.png");
    }
    // The loop has also tapped the right arrow on the last page, which must stay there and not
    // turn back to the first.
    EXPECT_TRUE(shows("pt_" + std::to_string(game.payPages - 1) + ".png"));
    tap("paytable_home.png");
    waitUntilGone("paytable_bg.png");
}

TEST_P(Contest, UnfitResultsLeaveTheReelsToTheWatchdog)
{
    enterQuietRoom();
    server.replaceNextAnswer(game.root + "spin", R"({"status": "ok"})");
    tap("spin_btn.png");
    // The first result has a reel of two symbols, the second only two reels. Neither may land, so
    // the spin stays open until the dialog offers to rejoin.
    answerWithSpin(1, R"({"matrix": [[1, 2, 3], [1, 2], [1, 2, 3], [1, 2, 3], [1, 2, 3]]})");
    answerWithSpin(2, R"({"matrix": [[1, 2, 3], [1, 2, 3]]})");
    play(10);
    EXPECT_FALSE(canSpin());
    tap("REJOIN");
    waitFor("spin_btn.png");

    server.replaceNextAnswer(game.root + "spin", R"({"status": "ok"})");
    tap("spin_btn.png");
    // Symbols out of range are accepted here, as each reel has three. Of the winning lines, the
    // first names row 7 and the second has a single entry; only the third can be drawn, and with
    // one chosen symbol it gives one effect.
    answerWithSpin(3, R"({"matrix": [[-1, 99, 3], [1, 2, 3], [1, 2, 3], [1, 2, 3], [1, 2, 2147483647]], "totalWin": 5,
        "combinations": [{"win": 1, "winLine": [0, 7, 0, 0, 0]}, {"win": 1, "winLine": [1]},
                         {"win": 1, "winLine": [2, 2, 2, 2, 2], "lineChoose": [1]}]})");
    waitFor("select_effect.png");
    EXPECT_EQ(count("select_effect.png"), 1);
    EXPECT_TRUE(canSpin());
}

TEST_P(Contest, ARejoinWithFewerBetsOrNoneIsSafe)
{
    enterQuietRoom();
    for (int press = 0; press < 4; ++press)
        tap("add_bet_btn_multi.png");
    // The refused poll brings up the dialog, and the answer to its rejoin carries the new bets.
    // They stand in two places, under the room and under the user, so that one answer does for
    // both games.
    const auto rejoinWith = [this](const std::string& bets) {
        server.refuseNextRequest(game.root + "status", "moved", 3105);
        server.replaceNextAnswer("reconnect", statusAnswer(R"({"rid": 1, "gamestat": {"horsebetrange": )" + bets +
                                                           R"(}, "users": [{"uid": OWN, "betrange": )" + bets + "}]}"));
        tap("REJOIN");
        play(1);
    };
    rejoinWith("[10, 20]");
    // Four presses had moved the bet past the end of the new, shorter list. The battle room falls
    // back to the first bet, 10 on 30 lines or 3.0, and the horse room to the last, 20 on 30 lines
    // or 6.0.
    EXPECT_EQ(panel().totalBetLabel->text(), game.pack == "wow" ? "3.0" : "6.0");
    // A bet of nothing that wins all the same.
    rejoinWith("[0]");
    server.replaceNextAnswer(game.root + "spin", R"({"status": "ok"})");
    tap("spin_btn.png");
    answerWithSpin(1, R"({"matrix": [[0, 1, 2], [0, 1, 2], [0, 1, 2], [0, 1, 2], [0, 1, 2]], "totalWin": 500})");
    waitFor("spin_btn.png");
    EXPECT_EQ(panel().winLabel->text(), Util::formatChips(500));
    rejoinWith("[]");
    tap("spin_btn.png");
    play(1);
    // The one request is that of the bet of nothing; with no bets at all the button sends none.
    EXPECT_THAT(server.requests(game.root + "spin"), SizeIs(1));
}

TEST_P(Contest, RejoiningDuringASpinStopsItsWatchdog)
{
    enterQuietRoom();
    server.replaceNextAnswer(game.root + "spin", R"({"status": "ok"})");
    tap("spin_btn.png");
    waitFor("spin_btn_disable.png");
    server.refuseNextRequest(game.root + "status", "moved", 3105);
    tap("REJOIN");
    waitFor("spin_btn.png");
    // Long enough for a watchdog left over from the spin before the rejoin to put up its dialog.
    play(25);
    EXPECT_FALSE(shows(ofType<RoomErrorDialog>()));
    spinTo(kBlankReels);
}

TEST_P(Contest, LeavingUnderTheBannerCancelsTheRound)
{
    enterQuietRoom();
    openRound();
    waitFor(game.banner);
    // Still within the banner's time, so the round is announced but not yet on the screen. The
    // five seconds after the tap would be enough for it to open.
    play(2.7f);
    tap("to_lobby_btn.png");
    play(5);
    EXPECT_FALSE(shows(ofType<ContestRound>()));
    waitForRoomLobby();
}

TEST_P(Contest, NoSpinStartsUnderTheBanner)
{
    enterQuietRoom();
    // Taken while the button is still in plain view; later the tap goes to the point, whatever
    // lies over it.
    const engine::Vec2 spinButton = centreOf("spin_btn.png");
    const server::Money before = server.coins();
    openRound();
    waitFor(game.banner);
    EXPECT_FALSE(canSpin());
    tapAt(spinButton);
    waitFor<ContestRound>();
    EXPECT_THAT(server.requests(game.root + "spin"), IsEmpty());
    EXPECT_EQ(server.coins(), before);
}

TEST_P(Contest, ASpinTakenJustAfterTheBannerLandsBeforeTheRound)
{
    enterQuietRoom();
    onServer([](auto& room, Seat&) { room.riggedBoards.push_back(kWinningReels); });
    openRound();
    // Holds back the news of the round for a moment: the server has already seen the poll, but the
    // game does not know of the round yet, so its spin button still works.
    server.delayNextAnswer(game.root + "status", std::chrono::milliseconds(300));
    const int pollsSoFar = polls();
    waitUntil("the poll that finds the round", [&] { return polls() > pollsSoFar; });
    tap("spin_btn.png");
    waitFor(game.banner);
    // The reference keeps the label alive, as the room's panel is to be read after the round has
    // taken its place.
    const engine::Ref<engine::BitmapLabel> winLabel = panel().winLabel;
    const server::Money win = onServer([](auto&, Seat& seat) { return seat.lastSpin["totalWin"].asInt64(); });
    ASSERT_GT(win, 0);

    // Its result comes only when the banner has had its time, and the round waits for the reels.
    for (int poll = 0; poll < 5; ++poll)
        server.dropNextRequest(game.root + "status");
    play(3.6f);
    EXPECT_FALSE(canSpin());
    EXPECT_FALSE(shows(ofType<ContestRound>()));
    waitFor<ContestRound>();
    EXPECT_EQ(winLabel->text(), Util::formatChips(win));
    EXPECT_EQ(dataCenter().getCoin(), server.coins());
}

TEST_P(Contest, ASpinLostBeforeTheBannerHoldsTheRoundBackNoLonger)
{
    enterQuietRoom();
    server.dropNextRequest(game.root + "spin");
    tap("spin_btn.png");
    waitForText("Disconnected from game");
    openRound();
    waitFor(game.banner);
    const double announced = now();
    waitFor<ContestRound>(6);
    // If the lost spin still counted as running, the round would go on waiting for reels that
    // never land.
    EXPECT_LT(now() - announced, 5);
    waitFor(roundButton("spin"), 30);
    spinWheelsTo(kBlankWheels);
}

TEST_P(Contest, ARoundWhoseServerFallsSilentOffersAWayOutWithoutASpin)
{
    enterQuietRound();
    const auto silent = std::make_shared<std::atomic<bool>>(true);
    server.announceRequests([this, silent](const std::string& path) {
        if (*silent && path.find(game.root + "status") != std::string::npos)
            server.dropNextRequest(path);
    });
    // Together with the next wait this puts the moment of giving up between 19 and 22 seconds of
    // silence.
    play(19);
    EXPECT_FALSE(shows(ofType<RoomErrorDialog>()));
    waitForText(kConnectionLost, 3);
    const int pollsSoFar = polls();
    play(2);
    // While the dialog is up the round does not poll; only the retry starts the polls again.
    EXPECT_EQ(polls(), pollsSoFar);

    *silent = false;
    tap("RETRY");
    waitUntilGone(ofType<RoomErrorDialog>());
    play(1);
    EXPECT_GT(polls(), pollsSoFar);
    EXPECT_THAT(server.requests(game.roundSpin), IsEmpty()) << "a retry stakes nothing that the player did not";
    spinWheelsTo(kBlankWheels);

    *silent = true;
    waitForText(kConnectionLost, 22);
    tap("LOBBY");
    waitForRoomLobby();
    server.announceRequests(nullptr);
}

TEST_P(Contest, ARetryStakesNoSpinAgainThatTheServerHasTaken)
{
    enterQuietRound();
    const int spins = spinsTaken();
    // The spin itself goes through and is answered; only the polls that would tell its result are
    // lost.
    spinWhileTheStatusesFallSilent(0);
    retryOnceTheyAnswer(spins);
}

TEST_P(Contest, ARetryStakesNoSpinAgainWhoseAnswerWasLost)
{
    enterQuietRound();
    const int spins = spinsTaken();
    server.dropNextAnswer(game.roundSpin);
    spinWhileTheStatusesFallSilent(0);
    retryOnceTheyAnswer(spins);
    // The first spin, whose answer was dropped, and its resend.
    EXPECT_THAT(server.requests(game.roundSpin), SizeIs(2));
}

TEST_P(Contest, ARetryStakesNoSpinAgainThatTheServerIsStillTaking)
{
    enterQuietRound();
    const int spins = spinsTaken();
    // The round gives up on the statuses while the spin, sent just before, is on its way.
    server.delayNextRequest(game.roundSpin, std::chrono::seconds(10));
    // The round gives up about 20 seconds into the silence. A spin sent at 12 seconds has then
    // been under way for about 8 of its 10, so the retry goes out before the server has it.
    spinWhileTheStatusesFallSilent(12);
    retryOnceTheyAnswer(spins);
}

TEST_P(Contest, ARetryStakesNoSpinAgainThatTheServerTakesOnlyAfterTheResend)
{
    enterQuietRound();
    const int spins = spinsTaken();
    // The spin lingers on its way until the game has given up on it, and reaches the server after the retry's.
    server.holdNextRequest(game.roundSpin);
    spinWhileTheStatusesFallSilent(0);
    retryOnceTheyAnswer(spins, [this] {
        play(1);
        // Exactly one request was held, the first spin. It now arrives after its own resend and
        // must not be staked a second time.
        EXPECT_EQ(server.serveHeldRequests(), 1);
    });
}

TEST_P(Contest, ARoundSpinWhoseResultIsNeverHeardLeavesTheLobbyShowingTheServersCoins)
{
    enterQuietRound();
    const std::int64_t shownBefore = dataCenter().getCoin();
    spinWhileTheStatusesFallSilent(0);
    ASSERT_NE(server.coins(), shownBefore) << "the spin was staked, though no poll has told the game";

    // The server is still silent as the player leaves, and speaks again only in the room chooser.
    server.dropNextRequest("player/playerinfo");
    // With this request for the player lost as well, the right coins can only come from a later
    // answer.
    tap("LOBBY");
    waitForRoomLobby();
    *silent_ = false;
    play(3);
    EXPECT_EQ(dataCenter().getCoin(), server.coins());
    tap("ui/choosers/lobby_btn.png");
    waitForLobby();
    play(1);
    // The record was checked in the room chooser; this checks the label that the lobby draws from
    // it.
    EXPECT_EQ(shownCoins(), server.coins());
    server.announceRequests(nullptr);
}

TEST_P(Contest, ASlotSpinWhoseAnswerIsLostIsNotSentAgainAndTheRejoinShowsTheServersCoins)
{
    enterQuietRoom();
    const int spins = spinsTaken();
    server.dropNextAnswer(game.root + "spin");
    tap("spin_btn.png");
    waitForText("Disconnected from game");
    tap("REJOIN");
    waitFor("spin_btn.png");
    play(1);
    // Unlike a spin of the round, a slot spin is not resent. The server did take it, so the rejoin
    // has to bring the coins after the stake.
    EXPECT_THAT(server.requests(game.root + "spin"), SizeIs(1));
    EXPECT_EQ(spinsTaken(), spins + 1);
    expectCoinsSettled();
}

TEST_P(Contest, FailedPollsAreAskedAgainAtTheRoomsPace)
{
    enterQuietRoom();
    // Queues ten failures by turns, five polls that get lost and five that are refused.
    for (int poll = 0; poll < 5; ++poll) {
        server.dropNextRequest(game.root + "status");
        server.refuseNextRequest(game.root + "status", "busy", 1);
    }
    const int pollsSoFar = polls();
    play(2);
    // About two polls a second: a failure must neither stop the polling nor make the game ask
    // again at once.
    EXPECT_THAT(polls() - pollsSoFar, AllOf(Ge(3), Le(5)));
    play(2);
    spinTo(kBlankReels);
}

TEST_P(Contest, RoundBetsWrapAndAWinShowsItsLine)
{
    enterQuietRound();
    tap(roundButton("reduce_bet"));
    EXPECT_TRUE(shows("18.0"));
    tap(roundButton("add_bet"));
    EXPECT_TRUE(shows("0.9"));

    onServer([](auto& room, Seat&) { room.riggedBoards.push_back(kWinningWheels); });
    tap(roundButton("max_bet"));
    // The rigged board pays 40 line bets, and at 200 a line that is 8000, or 80.00.
    waitFor("80.00");
    EXPECT_THAT(server.requests(game.roundSpin), ElementsAre(HasSubstr("b=200")));
    EXPECT_EQ(count("penqian.png"), 22);
    waitFor(roundButton("spin"));
    // Three wheels of three symbols make nine; without the three on the winning line, six are left
    // to grey out.
    EXPECT_EQ(count(ofType<GraySprite>()), 6);
    EXPECT_TRUE(shows("$" + Util::formatCoins(server.coins())));

    spinWheelsTo(kBlankWheels);
    EXPECT_FALSE(shows(ofType<GraySprite>()));
    EXPECT_THAT(picturesIn(findAll<WowWheel>().at(1)),
                IsSupersetOf({EndsWith("item_3.png"), EndsWith("item_4.png"), EndsWith("item_5.png")}));
}

TEST_P(Contest, UnfitRoundResultsAreSkipped)
{
    enterQuietRound();
    server.replaceNextAnswer(game.roundSpin, R"({"status": "ok"})");
    tap(roundButton("spin"));
    // Five reels are the slot room's shape, not the round's three; the next result has the right
    // number of wheels but one of them is short. The button staying dark shows that the round
    // still waits.
    answerWithSpin(1, R"({"matrix": [[60, 61, 62], [60, 61, 62], [60, 61, 62], [60, 61, 62], [60, 61, 62]]})");
    answerWithSpin(2, R"({"matrix": [[60, 61, 62], [60], [60, 61, 62]]})");
    play(4);
    EXPECT_TRUE(shows(roundButton("spin_dark")));
    // The shape fits, so the result is taken in spite of the symbols 5 and 999. The win is just
    // below the largest 64-bit number, about 9.22 quintillion, so adding to it could easily
    // overflow.
    answerWithSpin(3, R"({"matrix": [[60, 5, 62], [60, 61, 999], [60, 61, 62]], "totalWin": 9000000000000000000})");
    waitFor(roundButton("spin"));
}

TEST_P(Contest, ARoundIsJoinedMidwayAndALostSpinIsRetried)
{
    enterQuietRound();
    spinWheelsTo(kWinningWheels);
    restart();
    waitForLobby();
    tap("rooms_btn.png");
    // The round is still open on the server, so entering the room leads straight into it.
    enterRoom<ContestRound>();
    EXPECT_TRUE(shows(roundButton("spin")));

    server.dropNextRequest(game.roundSpin);
    startWheels(kBlankWheels);
    // The polls are answered here and only the spin is lost, yet the round gives up after the same
    // 19 to 22 seconds.
    play(19);
    EXPECT_FALSE(shows(ofType<RoomErrorDialog>()));
    waitForText(kConnectionLost, 3);
    play(1);
    screenshot(game.pack + "_retry");
    const int pollsSoFar = polls();
    play(2);
    EXPECT_EQ(polls(), pollsSoFar);

    tap("RETRY");
    waitFor(roundButton("spin"));
    EXPECT_TRUE(shows("$" + Util::formatCoins(server.coins())));

    server.dropNextRequest(game.roundSpin);
    startWheels(kBlankWheels);
    tap("LOBBY");
    waitForRoomLobby();
    // Leaving from the round sends no leave request, unlike the lobby button of the slot room.
    EXPECT_THAT(server.requests("leave"), IsEmpty());
}

TEST_P(Contest, ALostSeatLeadsOutOfTheRoundAndARejoinBackIn)
{
    enterQuietRound();
    // One unreadable poll must not throw the player out of the round; only the lost seat below
    // does.
    server.garbleNextAnswer(game.root + "status");
    play(2);
    EXPECT_TRUE(shows(ofType<ContestRound>()));

    onServer([](auto& room, Seat& seat) { room.leave(seat.player.id); });
    waitFor<ContestSlotsScene>();
    tap("REJOIN");
    waitFor<ContestRound>();
    waitFor(roundButton("spin"));
    spinWheelsTo(kBlankWheels);
}

TEST_P(Contest, CoinsAreBoughtDuringARound)
{
    enterQuietRound();
    // One short of 90, the lowest bet of the round, so the spin button opens the shop and sends
    // nothing.
    server.player()->coins = 89;
    waitFor("$0.89");
    tap(roundButton("spin"));
    waitFor<ZLPayDialog>();
    EXPECT_THAT(server.requests(game.roundSpin), IsEmpty());

    tap(Target("min_btn.png").nth(0));
    waitForText("Purchase Success");
    tap("OK");
    screenshot(game.pack + "_round_shop");
    tap("pop_close.png");
    EXPECT_THAT(server.requests("syncaccount"), SizeIs(1));
    EXPECT_TRUE(shows("$" + Util::formatCoins(server.coins())));
    spinWheelsTo(kBlankWheels);
}

TEST_P(Contest, ALonePlayerReachesARoundThatEndsUnaided)
{
    // Not the quiet room: here the room opens its rounds by itself and the computer players take
    // part.
    enterRoom<ContestSlotsScene>();
    spinAndWait();
    skipTime(170);
    tap("spin_btn.png");
    waitFor<ContestRound>();
    play(45);
    screenshot(game.pack + "_round_unaided");
    // The player never spins in the round, which must still come to its result.
    waitFor(game.pack == "wow" ? "report_bg.png" : "racing_result_bg.png", 200);
}

TEST_P(Contest, TheRoomAndTheRoundFillOtherWindows)
{
    const auto restartAt = [this](int width, int height) {
        setWindowSize(width, height);
        restart();
        waitForLobby();
        tap("rooms_btn.png");
    };
    const auto expectReelsCentred = [this] {
        // The third of five reels is the middle one, so its centre should be the window's, within
        // three units.
        EXPECT_NEAR(centreOf(findAll<ContestReel>().at(2)->getItem(ContestReel::indexOfRow(1))).x,
                    engine::windowCenter().x, 3);
    };
    const auto showRound = [this] {
        waitFor(roundButton("spin"));
        spinWheelsTo(kWinningWheels);
        play(0.5f);
        screenshot(game.pack + "_round");
        // The second of three wheels, whose distance from the window's centre is fixed for each
        // game and must be the same in both window sizes.
        EXPECT_NEAR(findAll<WowWheel>().at(1)->worldPosition().x - engine::windowCenter().x,
                    game.pack == "wow" ? 249 : 100, 1);
        tap(roundButton("add_coins"));
        waitFor("min_btn.png");
        play(0.5f);
        screenshot(game.pack + "_round_shop");
        tap("pop_close.png");
    };

    // Set before the game first starts; later sizes need the restart in restartAt.
    setWindowSize(1280, 720);
    enterQuietRoom();
    spinTo(kWinningReels);
    screenshot(game.pack + "_room");
    expectReelsCentred();

    restartAt(2400, 1080);
    enterQuietRoom();
    spinTo(kWinningReels);
    screenshot(game.pack + "_room");
    expectReelsCentred();
    openRound();
    waitFor<ContestRound>();
    showRound();

    restartAt(1280, 720);
    // The round opened in the wide window is still running, so this time the game enters it
    // directly, without the slot room and the banner.
    enterRoom<ContestRound>();
    showRound();
}

} // namespace
