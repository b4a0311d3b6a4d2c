// The fruit machine, which also stands for the scene that the later machines share.

#include "journeys/slots/MachineJourney.h"

#include "server/services/Machines.h"
#include "slots/FRUIT/Rules.h"
#include "slots/Popups.h"

using namespace tollvane::slots;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

// Short for the scatter, so that the boards below keep their columns aligned.
constexpr int S = FRUIT::kScatter;
// In hundredths: 1.00 a line on thirty lines, which the paid spins compared below must report as
// their bet.
constexpr std::int64_t kStake = 3000;
/// The roll that copies the fourth reel onto the fifth, which changes none of these boards.
constexpr int kLastPair = 3;

// clang-format off
const Rows kLoss          = {{0, 3, 6, 1, 1}, {1, 4, 7, 2, 2}, {2, 5, 0, 3, 3}};
const Rows kThreeLemons   = {{0, 0, 0, 1, 1}, {1, 4, 7, 2, 2}, {2, 5, 6, 3, 3}}; // 3.00
const Rows kFiveMelons    = {{7, 7, 7, 7, 7}, {1, 4, 6, 2, 2}, {2, 5, 6, 3, 3}}; // 500.00
const Rows kThreeScatters = {{0, 0, 0, 1, 1}, {S, 4, S, 2, 2}, {2, S, 6, 3, 3}}; // 3.00 and 10 free spins
const Rows kFourScatters  = {{0, 3, 6, 1, 1}, {S, S, 7, S, S}, {2, 5, 0, 3, 3}}; // 20 free spins
const Rows kFiveCherries  = {{4, 4, 4, 4, 4}, {1, 5, 6, 2, 2}, {2, 5, 6, 3, 3}}; // 250.00
// clang-format on

class Fruit : public MachineJourney {
protected:
    void openFruit()
    {
        // The order fixes where each board starts on the strips: at three rows a board, kLoss is
        // at stop 0, kThreeLemons at 3 and kFiveMelons at 6. kLoss has to stay first, because
        // `playImpatiently` falls back on the first board to let a series run out.
        open(kFruit, FRUIT::kRules, {kLoss, kThreeLemons, kFiveMelons, kThreeScatters, kFourScatters, kFiveCherries});
    }

    // Hides the base method, so a test that calls `land` gets the harmless pair. `spinTo` belongs
    // to the base class and calls the base `land`, so there its own roll, 0 by default, chooses
    // the pair.
    void land(const Rows& board) { MachineJourney::land(board, kLastPair); }
};

TEST_F(Fruit, OneReelIsCopiedOntoItsNeighbourAndPaidThatWay)
{
    openFruit();
    screenshot("fruit");
    readPayTable(4, "fruit_pay_table");

    // Roll 2 copies the third reel onto the fourth, so three lemons become four and pay 10.00
    // instead of 3.00.
    spinTo(kThreeLemons, 2);
    expectBoard({{0, 0, 0, 0, 1}, {1, 4, 7, 7, 2}, {2, 5, 6, 6, 3}});
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 1000}));
    expectCoinsSettled();
    screenshot("fruit_line");
    backToLobby();
}

TEST_F(Fruit, ScattersStartASeriesThatPaysThreeTimes)
{
    openFruit();
    land(kThreeScatters);
    tapSpin();
    waitFor("scatter_particle.plist");
    play(0.4f);
    screenshot("fruit_suspense");
    const engine::Vec2 glow = centreOf("glow_01.png");
    EXPECT_EQ(count("glow_01.png"), 3);
    EXPECT_THAT(findAll("fruit_item_scatter.png"),
                testing::Contains(testing::Property(&engine::Node::worldPosition, glow)));
    EXPECT_FALSE(shows("scatter_particle.plist"));
    screenshot("fruit_scatters");

    EXPECT_EQ(waitForEntry(), "10");
    screenshot("fruit_entry");
    const engine::Vec2 panel = centreOf("pop_dlg.png");
    tapAt(panel);
    tapAt(panel);

    // A scatter on the first reel holds each later one back; the award inside the series opens no dialog.
    waitForFreeSpinsLeft(9);
    const double started = now();
    // The board is still kThreeScatters, so the first free spin wins ten more: 9 left become 19,
    // and its 3.00 counts three times, which is the 900 below.
    waitForFreeSpinsLeft(19);
    EXPECT_NEAR(now() - started, 1 + 5.0 + 0.5, 0.1);
    EXPECT_EQ(shownWin(), 900);

    // Three times 250.00 is a big win, which 250.00 is not.
    land(kFiveCherries);
    waitFor<BigWinPopup>();
    land(kLoss);
    waitForFreeSpinsLeft(15);
    waitUntilReelsRest();
    play(0.4f);
    screenshot("fruit_free_spins");

    EXPECT_EQ(waitForSummary(), "$759");
    screenshot("fruit_summary");
    waitUntilIdle();
    // The paid spin's board has to return after the series, in place of the kLoss on which the
    // last free spins stopped.
    expectBoard(kThreeScatters);
    // The series reaches the server as a single report without a bet: 9.00 from the first free
    // spin and 750.00 from the cherries make 75900.
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 300}, Report{0, 75900}));
    expectCoinsSettled();

    // The next series has its own number.
    land(kFourScatters);
    tapSpin();
    EXPECT_EQ(waitForEntry(), "20");
}

TEST_F(Fruit, FreeSpinsRunOnTheirOwnShorterStrips)
{
    startInLobby();
    const std::vector<std::string> lemons(200, "ITEM_0"), pears(200, "ITEM_2"), scatters(200, "ITEM_SCATTER");
    server.service<server::Machines>()->setStrips(kFruit, {lemons, pears, scatters, lemons, lemons},
                                                  {{"ITEM_1"}, {"ITEM_3"}, {"ITEM_4"}, {"ITEM_5"}, {"ITEM_5"}});
    openMachine(kFruit);
    // 199 is the last place on a base strip of 200, while each free strip holds one symbol. A stop
    // that was carried over from the base strips would lie far outside the free ones.
    holdDraw(199);
    tapSpin();
    tapEntry();
    waitForFreeSpinsLeft(8);
    waitUntilReelsRest();
    play(0.4f);
    expectBoard(Rows(3, {1, 3, 4, 5, 5}));

    waitUntilIdle();
    tapSpin();
    EXPECT_EQ(waitForEntry(), "10") << "The base strips are back";
}

TEST_F(Fruit, TurboAutoSpinsGoOnThroughABigWin)
{
    openFruit();
    land(kFiveMelons);
    startAutoSpin(5);
    tap("turbo_btn.png");
    waitFor<BigWinPopup>();
    land(kLoss);
    play(6.5f);
    // The popup still holds back the second spin, even in turbo. The remaining four then land on
    // kLoss, which was set while the first win was on show.
    EXPECT_THAT(reports(), SizeIs(1));
    waitUntilIdle();

    const Report lost{kStake, 0};
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 50000}, lost, lost, lost, lost));
    expectCoinsSettled();
}

TEST_F(Fruit, QuickOkOnALevelUpLosesNoFreeSpins)
{
    openFruit();
    bringLevelUpNear();
    land(kThreeScatters);
    const engine::Vec2 spinButton = centreOf("spin_btn.png");
    tapSpin();
    waitFor<LevelUpPopup>();
    play(0.6f);
    tapAt(centreOf("leveup_ok.png"));
    waitUntilGone(ofType<LevelUpPopup>());
    play(0.1f);
    // This tap comes just after the popup has gone and before the entry dialog. It must not start
    // another paid spin, so one report is expected and the ten free spins are still announced.
    tapAt(spinButton);

    EXPECT_EQ(waitForEntry(), "10");
    EXPECT_THAT(reports(), SizeIs(1));
    expectCoinsSettled();
}

TEST_F(Fruit, ImpatientPlayerCannotLockTheMachine)
{
    openFruit();
    playImpatiently(900);
    // These counts prove that the jabbing got as far as several series and level-ups, and did not
    // merely spin.
    EXPECT_GT(timesPlayed("hot/summary"), 1);
    EXPECT_GT(timesPlayed("level_up"), 1);
    backToLobby();
}

} // namespace
