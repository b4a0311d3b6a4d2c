/*
 * Plays the client against an in-process server to check the tournament board, its ticker of wins
 * and the dialog with the last round's result. The fixture's helpers press what a player would
 * press, while scores and round changes are made straight in the server's Tournaments service, so
 * the client learns of them through its next requests. Amounts are in hundredths of a dollar:
 * 5'000'000'000 is shown as "$50.0M". The last test needs no game at all and checks how a ticker
 * message is cut into coloured pieces.
 */
#include "journeys/slots/AladdinJourney.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "lobby/ranking/LastResultCheck.h"
#include "lobby/ranking/TopRankCell.h"
#include "lobby/ranking/TopRankView.h"
#include "lobby/ranking/TournamentNotices.h"
#include "server/services/Tournaments.h"
#include "ui/ColorLabels.h"

using engine::colors::kRed;
using engine::colors::kWhite;
using ranking::kGold;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

class Tournament : public AladdinJourney {
protected:
    // The same arrow opens and closes the board, so a test must know which state it is in. Playing
    // 0.6 seconds lets the movement pass before the next check.
    void toggleBoard()
    {
        tap("top_rank_left_arrow.png");
        play(0.6f);
    }

    // The picture names the tab that is open now, not the one wanted: to reach the satellite page,
    // the global picture is found and the point 100 to the right of its centre is tapped. The
    // other tab must therefore be showing, or the wait for the picture fails.
    void tapTab(bool satellite)
    {
        const char* tab = satellite ? "tournament_tab_global.png" : "tournament_tab_satellite.png";
        tapAt(centreOf(tab) + engine::Vec2(satellite ? 100 : -100, 0));
        play(0.5f);
    }

    void turnPage(const char* arrow)
    {
        tap(arrow);
        play(0.5f);
    }

    /// From left to right.
    std::vector<std::string> topRow() { return textsIn(ofType<TopRankCell>().nth(0)); }
    std::vector<std::string> pageTexts() { return textsIn(ofType<RankingPage>()); }

    // Credits the winnings to the player on machine "1", the one whose lobby tile is
    // item_aladdin.png, without a spin.
    void score(server::Money winnings)
    {
        server.service<server::Tournaments>()->addScore(*server.player(), "1", winnings);
    }

    // Moves on in steps of 10 until the server counts another round, so a test need not know a
    // round's length and stops shortly after the change.
    void skipToNextRound()
    {
        const int round = server.service<server::Tournaments>()->currentRound();
        while (server.service<server::Tournaments>()->currentRound() == round)
            skipTime(10);
    }

    // Messages take turns in the ticker, hence the long limit of 90. The text may be just one
    // piece of a message, as each colour has its own part.
    void waitForTicker(const std::string& piece)
    {
        waitFor(textWith(piece).in(ofType<ColorTTFLabel>()), 90);
        play(0.3f);
    }
};

TEST_F(Tournament, SpinLeadsToTheOwnRowOnEveryPage)
{
    openAladdin();
    toggleBoard();
    EXPECT_THAT(pageTexts(), IsSupersetOf({"--", "$0.0", "$46.0K"}));
    tapTab(true);
    waitForText("Spin to join");
    screenshot("ranking_satellite_empty");

    // The score is put 500 short of $50.0M, and the winning spin then gives the client a reason to
    // show a row of its own.
    score(5'000'000'000 - 500);
    spinTo(smallWin);
    EXPECT_FALSE(find<TopRankView>()->isOpen());

    // The spin has closed the board, so this press opens it again, now on the satellite page.
    toggleBoard();
    EXPECT_THAT(topRow(), ElementsAre("#1", "Guest100001", "$50.0M", "$2.5K"));
    EXPECT_FALSE(shows(textWith("Spin to join")));
    screenshot("ranking_satellite");
    tapTab(false);
    EXPECT_THAT(topRow(), ElementsAre("#1", "Guest100001", "$50.0M", "JPx25%"));
    EXPECT_EQ(find("Guest100001")->color(), kGold);
    EXPECT_EQ(find("JPx12.5%")->color(), kWhite);
    screenshot("ranking_global");

    // The times are compared as text, which works while the digits keep their places: "09" sorts
    // before "10", but "9" would not.
    const std::string timeLeft = pageTexts().at(0);
    play(1);
    EXPECT_LT(pageTexts().at(0), timeLeft);
    drag("#5", {0, 500});
    waitFor("#13");

    // Once the round is over, the left arrow leads to its final table, where the global row shows
    // a sum in place of the jackpot share: $11.6K, from a prize of 11'625.
    skipToNextRound();
    turnPage("rank_arrow_left.png");
    EXPECT_THAT(topRow(), ElementsAre("#1", "Guest100001", "$50.0M", "$11.6K"));
    EXPECT_EQ(count("$50.0M"), 2) << "in the row and below the table";
    screenshot("ranking_previous");
    tapTab(true);
    turnPage("rank_arrow_left.png");
    EXPECT_THAT(topRow(), ElementsAre("#1", "Guest100001", "$50.0M", "$2.5K"));
    turnPage("rank_arrow_right.png");
    waitForText("Spin to join");
}

// After the unreadable answer the board stays open without rows or a loading picture. The second
// press closes it and the third opens it, which sends the request again.
TEST_F(Tournament, FailedPageIsAskedAgainAtTheNextPress)
{
    openAladdin();
    server.garbleNextAnswer("leaderboards/tournament");
    toggleBoard();
    EXPECT_FALSE(shows(ofType<TopRankCell>()));
    EXPECT_FALSE(shows("loading_icon.png"));
    toggleBoard();
    toggleBoard();
    EXPECT_EQ(topRow().at(0), "#1");
}

TEST_F(Tournament, TickerAnnouncesAndTheResultShowsOnce)
{
    openAladdin();
    spinTo(bigWin);
    // 100'000 coins are enough for the first rank, so the ticker can tell of both the win and the
    // rank.
    score(100'000 * server::kCoin);
    waitForTicker("$450.0");
    screenshot("ticker_win");
    waitForTicker("Your Global Rank is");
    EXPECT_TRUE(shows("#1"));
    screenshot("ticker_rank");

    skipToNextRound();
    const server::Money before = server.coins();
    spinTo(loss);
    // The prizes of both tables, 11'625 global and 2'500 satellite, are paid along with the first
    // spin after the round, which still costs its stake.
    EXPECT_EQ(server.coins(), before - kStake + (11'625 + 2'500) * server::kCoin);
    waitFor<LastRankDialog>(90);
    EXPECT_THAT(textsIn(ofType<LastRankDialog>()), IsSupersetOf({"#1", "$11.6K"}));
    screenshot("ranking_result");
    tap("OK");

    // A new start must not bring the result back; 5 seconds leave time for a dialog that would
    // wrongly appear.
    restart();
    openMachine(kAladdin);
    play(5);
    EXPECT_FALSE(shows(ofType<LastRankDialog>()));
    expectCoinsSettled();
}

TEST_F(Tournament, PrizeThatASeriesReportWinsReachesTheCoinsShown)
{
    openAladdin();
    spinTo(bigWin);
    score(100'000 * server::kCoin);
    land(threeLamps);
    tapSpin();
    waitForEntry();
    // The round ends during the series, so that its report is the first to be paid the prize.
    skipToNextRound();
    land(loss);
    // Taken after the round's end but before the report. The remaining spins are losses and cost
    // no stake, so the two prizes are the whole difference.
    const server::Money before = server.coins();
    const std::string won = waitForSummary();
    waitUntilIdle();
    play(2);
    EXPECT_EQ(server.coins(), before + (11'625 + 2'500) * server::kCoin) << "summary " << won;
    EXPECT_EQ(paneCoins(), server.coins());
    expectCoinsSettled();

    // Entering the machine again makes the client load its coins anew, which must give the same
    // sum.
    backToLobby();
    openMachine(kAladdin);
    play(5);
    EXPECT_EQ(paneCoins(), server.coins());
    expectCoinsSettled();
}

TEST_F(Tournament, TickerFollowsTheServersPaceUnlessItIsTooQuick)
{
    // The first answer asks for the next poll after 3 seconds, which is too quick and becomes 30;
    // the second asks for 8, which is kept.
    server.replaceNextAnswer("notification/latest",
                             R"({"status": "ok", "notification": {"notificationId": 1}, "next": 3})");
    server.replaceNextAnswer("notification/latest",
                             R"({"status": "ok", "notification": {"notificationId": 2}, "next": 8})");
    server.recordRequests();
    openAladdin();
    const auto timeOfPoll = [&](std::size_t number) {
        waitUntil(
            "a poll", [&] { return server.requests("notification/latest").size() == number; }, 40);
        return now();
    };
    // The declarators are evaluated from left to right, so each wait starts after the poll before
    // it. Recording starts before the machine opens, or the first poll would be missed.
    const double first = timeOfPoll(1), second = timeOfPoll(2), third = timeOfPoll(3);
    EXPECT_NEAR(second - first, 30, 0.5);
    EXPECT_NEAR(third - second, 8, 0.5);
}

TEST_F(Tournament, TickerKeepsTheServersPaceWhileTheMachineHurriesThroughASeries)
{
    openAladdin();
    server.recordRequests();
    // With 16 steps to a frame the game runs faster, but the number of polls in 61 seconds must
    // stay at two.
    engine::Director::get().setStepsPerFrame(16);
    play(61);
    EXPECT_EQ(server.requests("notification/latest").size(), 2u);
}

TEST_F(Tournament, LastResultIsAskedThreeTimesAndKeepsAllItsBits)
{
    server.recordRequests();
    for (int failure = 0; failure < 3; ++failure)
        server.refuseNextRequest("lastrank");
    // The three refusals use up the attempts of the first visit, so this answer waits for the
    // second. Cut to 32 bits, the prize of 5000000000 would be 705032704, or about $7.0M.
    server.replaceNextAnswer("lastrank",
                             R"({"status": "ok", "rank": {"rank": 2, "tournamentId": 7, "prize": 5000000000}})");
    openAladdin();
    play(10);
    EXPECT_EQ(server.requests("lastrank").size(), 3u);

    backToLobby();
    openMachine(kAladdin);
    waitFor("$50.0M");
}

TEST_F(Tournament, TickerTellsOfWinsBeyondThirtyTwoBits)
{
    // 6000000000 does not fit into 32 bits; cut down, it would read as about $17.0M.
    server.replaceNextAnswer("notification/latest", R"({"status": "ok", "notification": {"notificationId": 1,
        "template": "$player won $coins", "playerName": "Ann", "winning": 6000000000}})");
    openAladdin();
    waitForTicker("$60.0M");
}

TEST_F(Tournament, LeaderStandsOnTheTile)
{
    startInLobby();
    const std::string leader = server.service<server::Tournaments>()->leaderOf("1").name;
    EXPECT_THAT(textsIn("item_aladdin.png"), Contains(leader));
    EXPECT_THAT(textsIn("item_cowboy.png"), ElementsAre());

    // The name and score change on the server alone, and the tile shows them after a restart has
    // loaded the lobby again.
    server.player()->name = "Ann";
    score(100'000 * server::kCoin);
    restart();
    waitForLobby();
    EXPECT_THAT(textsIn("item_aladdin.png"), Contains("Ann"));
}

TEST_F(Tournament, BoardFollowsTheLobbyEntry)
{
    openMachine(kFruit);
    toggleBoard();
    server.recordRequests();
    // This machine's board has a picture for a lone global tab. A tap where the satellite tab
    // would be must send nothing.
    tapAt(centreOf("tournament_tab_global_only.png") + engine::Vec2(100, 0));
    play(1);
    EXPECT_THAT(server.requests("satellite"), ElementsAre());
}

TEST(TickerTemplate, FillsWhatIsThere)
{
    using Message = TournamentTicker::Message;
    // Colours go by position, not by meaning: the first filled place is gold and the second red,
    // whichever of name and sum it holds. The player is called "$coins" to show that a filled-in
    // name is not searched for places again. Text around a place is kept even when empty.
    const std::pair<const char*, Message> cases[] = {
        {"$player won $coins!", {{kWhite, ""}, {kGold, "$coins"}, {kWhite, " won "}, {kRed, "$50.0M"}, {kWhite, "!"}}},
        {"A $coins to $player", {{kWhite, "A "}, {kGold, "$50.0M"}, {kWhite, " to "}, {kRed, "$coins"}, {kWhite, ""}}},
        {"Only $coins.", {{kWhite, "Only "}, {kGold, "$50.0M"}, {kWhite, "."}}},
        {"Nothing", {{kWhite, "Nothing"}}},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(TournamentTicker::fillTemplate(text, "$coins", 5'000'000'000), message) << text;
}

} // namespace
