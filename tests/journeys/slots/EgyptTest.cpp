/*
 * Checks the Egypt machine, whose thirteen rows form two windows side by side: the left one has
 * the first rows of a board and the right one the rest. Each test lands a board made by changing a
 * few rows of a losing one, waits for the pictures of the feature under test, and compares board
 * and reports once the machine is idle. Wilds that fill a reel of the left window turn the same
 * reel of the right one wild, which is where that win is paid.
 */
#include "journeys/slots/MachineJourney.h"

#include "core/Games.h"
#include "engine/ClippingNode.h"
#include "server/services/Machines.h"
#include "slots/Egypt/Rules.h"

#include <json/value.h>

using namespace tollvane::slots;
using testing::ElementsAre;

namespace {

// A whole scatter takes two cells, T with B on the next row of the same reel.
constexpr int W = Egypt::kWild, T = Egypt::kScatterTop, B = Egypt::kScatterBottom;
constexpr std::int64_t kStake = 10000;

/// Thirteen rows on which neighbouring reels share no symbol, with some of them replaced.
Rows board(const std::map<int, PerReel<int>>& changes = {})
{
    Rows rows;
    for (int row = 0; row < Egypt::kRules.rowCount; ++row) {
        const int n = row % 2;
        rows.push_back(changes.contains(row) ? changes.at(row) : PerReel<int>{1 + n, 3 + n, 5 + n, 1 + n, 3 + n});
    }
    return rows;
}

// clang-format off
const Rows kLoss = board();
/// Two lines of the right window have an 8 on the first and third reels.
const Rows kTransfer = board({{0, {1, W, 5, 1, 3}}, {1, {2, W, 6, 2, 4}}, {2, {1, W, 5, 1, 3}}, {3, {2, W, 6, 2, 4}},
                              {4, {8, 3, 8, 1, 3}}});
// Parts 9 to 12 make one tall figure: whole on the first reel, only 11 and 12 on the second, 9 to
// 11 on the third. Another begins with 13 on the last rows and runs out of the window below.
const Rows kFigures = board({{0, {9, 11, 5, 1, 3}}, {1, {10, 12, 9, 2, 4}}, {2, {11, 3, 10, 1, 3}},
                             {3, {12, 4, 11, 2, 4}}, {11, {2, 4, 13, 2, 4}}, {12, {13, 13, 14, 1, 3}}});
const Rows kScatters = board({{1, {T, 4, 6, 2, 4}}, {2, {B, 3, 5, 1, 3}},
                              {6, {1, 3, T, 1, T}}, {7, {2, 4, B, 2, B}}});
// clang-format on

class AncientEgypt : public MachineJourney {
protected:
    void openEgypt() { open(kEgypt, Egypt::kRules, {kLoss, kTransfer, kFigures, kScatters}); }
};

TEST_F(AncientEgypt, FourWildsFlyOverAndPayTheRightWindow)
{
    openEgypt();
    screenshot("egypt");
    readPayTable(5, "egypt_pay_table");

    land(kTransfer);
    const engine::Vec2 spinButton = centreOf("spin_btn.png");
    tapSpin();
    waitFor("short_column_light_anim_0.png");
    // Tapped during the transfer, the button must neither cut it short nor start a spin: the whole
    // reel is wild below, and one report is sent.
    tapAt(spinButton);
    play(0.7f);
    screenshot("egypt_transfer");
    waitUntilIdle();

    Rows transferred = kTransfer;
    for (auto& row : transferred)
        row[1] = W;
    expectBoard(transferred);
    play(0.5f);
    screenshot("egypt_line");
    EXPECT_GT(centreOf("classic_egypt_item_wild_anim_5.png").x, engine::windowCenter().x + 100);
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 2 * 2500}));
    expectCoinsSettled();
    backToLobby();
}

TEST_F(AncientEgypt, BothWindowsFitAWindowOfAnotherShape)
{
    // The size is set before the machine opens, so that it is laid out for this window from the
    // start.
    setWindowSize(1280, 720);
    openEgypt();
    spinTo(kTransfer);
    play(0.5f);
    screenshot("egypt_line");
    const engine::Rect frame = find("classic_egypt_frame.png")->worldBounds();
    EXPECT_GE(frame.x, 0);
    EXPECT_LE(frame.x + frame.width, engine::windowSize().width);
    EXPECT_GT(frame.y, centreOf("spin_btn.png").y) << "The panel leaves the reels free";
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 2 * 2500}));
}

TEST_F(AncientEgypt, TallFiguresPlayCutOffByTheirColumns)
{
    openEgypt();
    spinTo(kFigures);
    for (const std::string figure : {"9", "10"}) {
        const std::string picture = "classic_egypt_item_" + figure + "_anim_3.png";
        waitFor(picture);
        // One for each of the first three reels. The number in the picture's name counts figures,
        // not cells: 10 is the figure that begins with symbol 13.
        EXPECT_EQ(count(Target(picture).in(ofType<engine::ClippingNode>())), 3);
        screenshot("egypt_figure_" + figure);
    }
    expectCoinsSettled();
}

TEST_F(AncientEgypt, ScattersOfBothWindowsStartASeries)
{
    openEgypt();
    land(kScatters);
    tapSpin();
    waitFor("classic_egypt_item_scatter.png");
    play(0.1f);
    screenshot("egypt_scatter");
    waitFor("classic_egypt_item_scatter_anim_5.png");
    EXPECT_EQ(count("classic_egypt_item_scatter_anim_5.png"), 1) << "Only the left window's is animated";
    EXPECT_EQ(timesPlayed("special"), 1);
    EXPECT_EQ(waitForEntry(), "10");
    screenshot("egypt_entry");
    tapEntry();

    // The first scatter holds the later columns back by one second.
    waitForFreeSpinsLeft(9);
    const double started = now();
    // kScatters is still the board to land, so the first free spin wins ten more: 10 - 1 + 10 =
    // 19.
    waitForFreeSpinsLeft(19);
    EXPECT_NEAR(now() - started, 1 + 3.0 + 0.5, 0.1);

    // The free-spin button cannot cut a transfer short.
    land(kTransfer);
    waitUntilReelsTurn();
    waitUntilReelsRest();
    land(kLoss);
    play(1);
    tap("free_spin_btn.png");
    play(1.8f);
    screenshot("egypt_free_spins");

    // Both lines of the transfer, 2 x 2500. Had the tap cut the flight short, the right window
    // would have paid nothing.
    EXPECT_EQ(waitForSummary(), "$50.00");
    screenshot("egypt_summary");
    waitUntilIdle();
    expectBoard(kScatters);
    EXPECT_THAT(reports(), ElementsAre(Report{kStake, 0}, Report{0, 5000}));
    expectCoinsSettled();
}

TEST_F(AncientEgypt, ConfigurationWithoutTheRightWindowsStripsIsRefused)
{
    // The machine takes ten strips, five for each window, so nine leave the last reel of the right
    // window without one.
    server.service<server::Machines>()->configuration(kEgypt)["normal_columns"].resize(9);
    installPack("egypt");
    startInLobby();
    startMachine(kEgypt);
    waitForText("Unable to reach game server");
    play(2);
    EXPECT_EQ(find<SlotMachine>(), nullptr);
}

} // namespace
