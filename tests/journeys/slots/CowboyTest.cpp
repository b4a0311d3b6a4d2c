// The cowboy machine, which also stands for the cascades that it shares with RedHat.

#include "journeys/slots/CascadeJourney.h"

#include "server/services/Collections.h"
#include "slots/Popups.h"
#include "slots/cowboy/CowboyBadge.h"
#include "slots/cowboy/CowboyCollectionIntroDlg.h"
#include "slots/cowboy/Rules.h"

using namespace tollvane::slots;
using cowboy::CowboyCollectionIntroDlg;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

using Row = Rows::value_type;

constexpr int W = cowboy::kWild;
constexpr std::int64_t kStake = 3000;

// clang-format off
constexpr Row kNoWin     {8,  1, 10,  2,  3};
constexpr Row kBoots     {8,  8,  8,  2,  3}; // 5.00
constexpr Row kWildBoots {8,  8,  W,  2,  3}; // 5.00
constexpr Row kMiddle    {2,  3,  4,  1,  1};
constexpr Row kBottom    {5,  6,  7, 10, 10};

const Rows kLoss{kNoWin, kMiddle, kBottom};
// These three chains land with the same top and middle rows. The last cell of the bottom row (2, 4
// or 5) tells the landings apart, and with them the rows that drop in afterwards.
const Chain kTwoSteps  {{kBoots, kMiddle, {5, 6, 7, 10, 2}}, {kWildBoots, kNoWin}};
const Chain kFourSteps {{kBoots, kMiddle, {5, 6, 7, 10, 4}}, {kBoots, kBoots, kBoots, kNoWin}};
// The landing wins, and so do the nine tops after it, which makes ten steps; kNoWin ends the
// chain.
const Chain kTenSteps  {{kBoots, kMiddle, {5, 6, 7, 10, 5}},
                        {kBoots, kBoots, kBoots, kBoots, kBoots, kBoots, kBoots, kBoots, kBoots, kNoWin}};
/// 250.00 and then 200.00, neither of which is a big win by itself.
const Chain kBigChain  {{{2, 2, 2, 2, 2}, {4, 7, 6, 4, 4}, kBottom}, {{3, 3, 3, 3, 3}, kNoWin}};
// clang-format on

class Cowboy : public MachineJourney {
protected:
    Cowboy() { checksRest = true; }

    void openCowboy(int emblems = 1)
    {
        startInLobby();
        // With one emblem to begin with, a chain of two stars reads 3/40. The test that wants the
        // introduction asks for 0.
        server.service<server::Collections>()->setCount(*server.player(), kCowboy, emblems);
        // What drops in first must lie directly above its landing, so boardsOf reverses the tops
        // and fills them up to three rows: above the landing of kTwoSteps stand kNoWin, kNoWin
        // and, lowest, kWildBoots.
        open(kCowboy, cowboy::kRules, boardsOf(kLoss, {kTwoSteps, kFourSteps, kTenSteps, kBigChain}));
    }

    int litStars()
    {
        const Target lit("a lit star", [](engine::Node& node) {
            // A star is known as lit by its picture alone, and the z-order keeps out copies drawn
            // at another depth.
            const std::string name = node.pictureName();
            return name.starts_with("cowboy_star") && !name.ends_with("_.png") && node.zOrder() == 0;
        });
        return count(lit);
    }

    /// Reads the topmost notice of the collection, and taps it away.
    std::string closeNotice()
    {
        const std::string text = textsIn(ofType<CowboyCollectionIntroDlg>()).at(0);
        tapAt({20, 320});
        return text;
    }
};

TEST_F(Cowboy, EachStepPaysAtOnceAndTheChainIsReportedOnceWithItsStars)
{
    openCowboy();
    play(2);
    screenshot("cowboy");
    readPayTable(3, "cowboy_pay_table");

    const std::int64_t coins = paneCoins();
    land(kTwoSteps.landing);
    tapSpin();
    // In this chain only the second top row has a wild, so the second step is under way here: 500
    // + 500 is on the pane already, while one star is lit and no report has gone out.
    waitFor("wild_3.png");
    play(1.1f);
    screenshot("cowboy_win");
    EXPECT_EQ(paneCoins(), coins - kStake + 1000);
    EXPECT_EQ(litStars(), 1);
    EXPECT_THAT(reports(), SizeIs(0));

    waitFor<cowboy::CowboyBadge>();
    EXPECT_EQ(findAll<cowboy::CowboyBadge>().size(), 3);
    play(0.4f);
    screenshot("cowboy_cascade");
    waitUntilIdle();
    // The first three reels end with 8, 1, 10 from kNoWin, while the last two never won and keep
    // the 2, 3 they landed with.
    expectBoard(kTwoSteps.last());
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 1000, 2}));
    EXPECT_EQ(shownWin(), 1000);
    EXPECT_EQ(litStars(), 2);
    EXPECT_TRUE(shows("3/40"));

    spinTo(kLoss);
    expectBoard(kLoss);
    EXPECT_EQ(reports().back(), (Report{kStake, 0, 0}));
    EXPECT_EQ(litStars(), 0);
    EXPECT_FALSE(find<cowboy::CowboyBadge>());
    expectCoinsSettled();
    backToLobby();
}

TEST_F(Cowboy, FourStarsStartASeriesThatReportsAllItsStars)
{
    openCowboy();
    land(kFourSteps.landing);
    tapSpin();
    EXPECT_EQ(waitForEntry(), "7");
    screenshot("cowboy_entry");

    // Only nine stars are counted, and they add 40 spins without a dialog.
    land(kTenSteps.landing);
    // The first free spin leaves 7 - 1 = 6. Its chain adds 40 and the second spin takes one, hence
    // 45 below. Each board is set as soon as the counter shows that the spin before it is under
    // way.
    waitForFreeSpinsLeft(6);
    land(kTwoSteps.landing);
    const std::int64_t coins = paneCoins();
    waitUntil(
        "all stars are lit", [&] { return litStars() == 8; }, 60);
    screenshot("cowboy_free_spins");
    waitForFreeSpinsLeft(45);
    land(kLoss);
    // Unlike the steps of a paid chain, those of a free spin leave the pane alone until the series
    // ends.
    EXPECT_EQ(paneCoins(), coins);

    EXPECT_EQ(waitForSummary(), "$60.00");
    screenshot("cowboy_summary");
    waitUntilIdle();
    expectBoard(kFourSteps.last());
    // Four steps of 500 make the paid spin's 2000. The series has ten and two such steps, 6000 in
    // all, but names 9 + 2 stars because the ten-step chain counts only nine.
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 2000, 4}, Report{0, 6000, 9 + 2}));
    expectCoinsSettled();
    backToLobby();
}

TEST_F(Cowboy, AutoSpinWaitsForTheAnswerAndForABigWinOfSeveralSteps)
{
    openCowboy();
    // The late answer opens a gap between the report's sending and its settling, in which the
    // turbo button is tapped. No bet may be taken in it.
    server.delayNextAnswer("player/spin", std::chrono::seconds(4));
    land(kBigChain.landing);
    startAutoSpin(5);
    land(kLoss);
    waitUntil("the chain is reported", [&] { return !reports().empty(); });

    const std::int64_t coins = paneCoins();
    tap("turbo_btn.png");
    waitFor<BigWinPopup>();
    EXPECT_EQ(paneCoins(), coins) << "Turbo has taken a bet while the report was pending";

    waitUntilIdle();
    const Report lost{kStake, 0, 0};
    // The two steps are judged as one win, 25000 + 20000, and the five reports are the five
    // automatic spins: the tap on turbo has added none.
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 45000, 2}, lost, lost, lost, lost));
    expectCoinsSettled();
}

TEST_F(Cowboy, EmblemsCompleteEachStageAndThenStartAgain)
{
    openCowboy(0);
    waitFor("2 Days,23:59:50");
    spinTo(kTwoSteps.landing);
    screenshot("cowboy_collection_intro");
    EXPECT_EQ(closeNotice(), "Glory Emblem Collection \n Collect 40 Glory Emblems, \nyou will win the Bull Bonus.");

    const auto completeStage = [&](int target) {
        // The chain brings two stars, so starting two short lands exactly on the target: 38 + 2 =
        // 40.
        server.service<server::Collections>()->setCount(*server.player(), kCowboy, target - 2);
        spinTo(kTwoSteps.landing);
        expectCoinsSettled();
        screenshot("cowboy_collection_complete");
        return closeNotice();
    };
    EXPECT_EQ(completeStage(40),
              "Congratulations! \nYou collected 40 Glory Emblems \nand won the Bull Bonus! \nCredits won: 100");
    EXPECT_THAT(closeNotice(), HasSubstr("Collect 120 Glory Emblems, \nyou will win the Aurochs Bonus."));
    // The count carries over into the next stage; only the target changes.
    EXPECT_TRUE(shows("cow.png") && shows("40/120"));

    EXPECT_THAT(completeStage(120), HasSubstr("won the Aurochs Bonus"));
    EXPECT_THAT(closeNotice(), HasSubstr("win the Deer Bonus"));
    EXPECT_THAT(completeStage(250), HasSubstr("won the Deer Bonus"));
    EXPECT_TRUE(shows("sheep.png") && shows("250/250"));
    EXPECT_EQ(timesPlayed("collection_complete"), 3);

    // After the last stage the count stays full, and the first stage is offered again only on this
    // tap.
    tap("250/250");
    EXPECT_THAT(closeNotice(), HasSubstr("win the Bull Bonus"));
    backToLobby();
}

TEST_F(Cowboy, TargetsThatTheServerLeavesOutReadAsZero)
{
    // The answer below is written by hand, so the coins it names need not agree with the server's
    // own count.
    coinsFollowTheServer = false;
    openCowboy();
    server.replaceNextAnswer("player/spin", R"({"status": "ok", "games": [
        {"type": "star_collect", "count": 5, "max": [], "stage": 7, "credits_to_award": 100}]})");
    spinTo(kLoss);
    EXPECT_TRUE(shows("5/0"));
    EXPECT_THAT(closeNotice(), HasSubstr("You collected 0 Glory Emblems"));
}

TEST_F(Cowboy, ImpatientPlayerCannotLockTheMachine)
{
    open(kCowboy, cowboy::kRules, boardsOf(kLoss, {kTwoSteps, kFourSteps, kBigChain}));
    playImpatiently(900);
    // More than one summary proves that series were won and played to their end in spite of the
    // taps.
    EXPECT_GT(timesPlayed("hot/summary"), 1);
    expectBoardIsResult();
}

} // namespace
