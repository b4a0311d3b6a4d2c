/*
 * Plays the machine on which eggs lie above the reels, move one reel to the left with each spin
 * and take effect when a wild stops beneath them. Testing such an effect takes two spins: the roll
 * of the first lays an egg above the fifth reel, and the board of the next decides whether a wild
 * meets it above the fourth. The fixture replaces the pool of eggs with a short known one, so that
 * a roll names an egg. Payouts are then read from the reports to the server, at 1.00 a line.
 */
#include "journeys/slots/MachineJourney.h"

#include "core/Games.h"
#include "server/services/Machines.h"
#include "slots/TheJurassic/Rules.h"
#include "ui/GraySprite.h"

#include <json/value.h>

using namespace tollvane::slots;
using testing::ElementsAre;

namespace {

constexpr int W = TheJurassic::kWild;
constexpr std::int64_t kStake = 3000;

// clang-format off
const Rows kLoss     = {{0, 3, 6, 1, 4}, {1, 4, 7, 2, 5}, {2, 5, 8, 3, 9}};
const Rows kLastWild = {{0, 3, 6, 1, 4}, {1, 4, 7, 2, W}, {2, 5, 8, 3, 9}};
const Rows kOneWild  = {{0, 3, 6, 1, 4}, {1, 4, 7, W, 5}, {2, 5, 8, 3, 9}};
const Rows kTwoWilds = {{0, 3, 6, W, 4}, {1, 4, 7, W, 5}, {2, 5, 8, 3, 9}};
const Rows kNearMiss = {{0, 3, 6, W, 4}, {7, 7, 7, 2, 5}, {2, 5, 8, 3, 9}}; // 20.00, and 120.00 on a wild fourth reel
const Rows kNextDoor = {{0, 3, W, W, 4}, {1, 4, 7, 2, 5}, {2, 5, 8, 3, 9}};
// clang-format on

/// The rolls that place each egg of the pool below, and one that places none.
enum Roll { kCoinEgg, kFreeEgg, kWildEgg, kRandomEgg, kNoEgg = 12 };

class DinoIsland : public MachineJourney {
protected:
    void openJurassic()
    {
        // The settings have to be changed before `open`, so that the machine starts with them.
        Json::Value& special = server.service<server::Machines>()->configuration(kJurassic)["special"];
        special["egg_probability"] = 10;
        special["eggs_in_pool"].clear();
        for (const char* name : {"EGG_COIN_200", "EGG_FRIED", "EGG_FREE_7", "EGG_W", "EGG_RANDOM"})
            special["eggs_in_pool"].append(name);
        open(kJurassic, TheJurassic::kRules, {kLoss, kLastWild, kOneWild, kTwoWilds, kNearMiss, kNextDoor});
    }

    /// The reel above which the egg lies, from 0.
    float reelUnder(const char* egg) { return (centreOf(egg).x - (engine::windowCenter().x - 480) - 92) / 150; }
};

TEST_F(DinoIsland, EggIsPlacedTravelsAndRollsOff)
{
    openJurassic();
    screenshot("jurassic");
    readPayTable(7, "jurassic_pay_table");

    // The wild under the new egg does not break it.
    land(kLastWild, kCoinEgg);
    tapSpin();
    waitFor("machine_hand_egg_coin_7.png");
    screenshot("jurassic_hand");
    waitUntilIdle();
    EXPECT_TRUE(shows("200"));
    for (int reel = 4; reel >= 0; --reel) {
        EXPECT_EQ(reelUnder("jurassic_egg_coin.png"), reel);
        spinTo(kLoss, kNoEgg);
    }
    EXPECT_FALSE(shows("jurassic_egg_coin.png"));
    EXPECT_EQ(timesPlayed("break_egg"), 0);
    EXPECT_THAT(reports(), testing::Each(Report{kStake, 0}));
    expectCoinsSettled();
    backToLobby();
}

TEST_F(DinoIsland, CoinEggsAndWildEggsPayWithTheirSpin)
{
    openJurassic();
    spinTo(kLoss, kCoinEgg);
    // The coin egg has moved above the fourth reel, where two wilds stop: twice 200 line bets of
    // 1.00 make the 40000 reported. The same spin lays the wild egg for the next one.
    land(kTwoWilds, kWildEgg);
    tapSpin();
    waitFor("jurassic_bet_x_200.png");
    play(0.6f);
    screenshot("jurassic_coin_egg");
    EXPECT_EQ(count("jurassic_bet_x_200.png"), 2);
    waitUntilIdle();

    spinTo(kNearMiss, kRandomEgg);
    play(0.5f);
    expectBoard({{0, 3, 6, W, 4}, {7, 7, 7, W, 5}, {2, 5, 8, W, 9}});
    EXPECT_EQ(count("jurassic_item_frame.png"), 4);
    EXPECT_EQ(count(ofType<GraySprite>().in(ofType<SlotMachine>())), 10);
    screenshot("jurassic_line");

    // A random egg is drawn once for both wilds: after the five stops, 12 makes it 1000 line bets, whereas the 14
    // that follows would make it free spins.
    tapSpin();
    // Stop 9 is the top of kTwoWilds, the fourth board at three rows each. Two wilds at 1000 line
    // bets make 200000.
    queueDraws({9, 9, 9, 9, 9, 12, 14});
    waitFor("jurassic_bet_x_1000.png");
    EXPECT_EQ(count("jurassic_bet_x_1000.png"), 2);
    waitUntilIdle();

    EXPECT_THAT(reports(),
                ElementsAre(Report{kStake, 0}, Report{kStake, 40000}, Report{kStake, 12000}, Report{kStake, 200000}));
    expectCoinsSettled();
}

TEST_F(DinoIsland, AWildEggLeavesNoBlankCellUnderTheEggBesideIt)
{
    openJurassic();
    spinTo(kLoss, kCoinEgg);
    spinTo(kLoss, kWildEgg);
    // Two spins have brought the coin egg above the third reel and the wild egg above the fourth.
    // The single wild on the third pays 20000, and the fourth turns wild throughout.
    land(kNextDoor, kNoEgg);
    tapSpin();
    waitFor("jurassic_bet_x_200.png");
    waitUntilIdle();
    expectBoard({{0, 3, W, W, 4}, {1, 4, 7, W, 5}, {2, 5, 8, W, 9}});
    EXPECT_EQ(count("jurassic_item_wild.png"), 4);
    EXPECT_EQ(reports().back(), (Report{kStake, 20000}));
    expectCoinsSettled();
}

TEST_F(DinoIsland, FreeSpinEggsStartAndLengthenASeries)
{
    openJurassic();
    spinTo(kLoss, kFreeEgg);
    land(kTwoWilds, kFreeEgg);
    tapSpin();
    waitFor("jurassic_free_7.png");
    play(0.6f);
    screenshot("jurassic_free_egg");
    EXPECT_EQ(waitForEntry(), "14");
    screenshot("jurassic_entry");

    // The egg laid by the paid spin carries over into the series and meets one wild on the first
    // free spin, hence 13 + 7. That spin lays the wild egg which turns kNearMiss into 120.00.
    land(kOneWild, kWildEgg);
    tapEntry();
    waitForFreeSpinsLeft(13 + 7);
    land(kNearMiss, kNoEgg);
    waitFor("jurassic_item_frame.png");
    screenshot("jurassic_free_spins");
    land(kLoss, kNoEgg);

    EXPECT_EQ(waitForSummary(), "$120");
    screenshot("jurassic_summary");
    waitUntilIdle();
    expectBoard(kTwoWilds);
    EXPECT_EQ(reports().back(), (Report{0, 12000}));
    expectCoinsSettled();
}

TEST_F(DinoIsland, RaisingTheBetAboveThatOfTheEggsAsksFirst)
{
    openJurassic();
    spinTo(kLoss, kFreeEgg);
    tap("add_bet_btn.png");
    play(1);
    screenshot("jurassic_change_bet");
    tap("change_bet_no.png");
    play(0.5f);
    EXPECT_EQ(shownBet(), kStake);
    EXPECT_TRUE(shows("jurassic_egg_free.png"));

    tap("add_bet_btn.png");
    tap("change_bet_yes.png");
    play(0.5f);
    const std::int64_t raised = shownBet();
    EXPECT_GT(raised, kStake);
    EXPECT_FALSE(shows("jurassic_egg_free.png"));

    // Down and up again to the bet at which the egg was laid needs no question.
    spinTo(kLoss, kCoinEgg);
    tap("reduce_bet_btn.png");
    tap("add_bet_btn.png");
    EXPECT_EQ(shownBet(), raised);
    EXPECT_TRUE(shows("jurassic_egg_coin.png"));
    expectCoinsSettled();
}

TEST_F(DinoIsland, EmptyStripIsRefused)
{
    server.service<server::Machines>()->configuration(kJurassic)["free_spin_columns"][2].clear();
    installPack("jurassic");
    startInLobby();
    startMachine(kJurassic);
    waitForText("Unable to reach game server");
    // Leaves time for a scene to appear in spite of the message, before its absence is checked.
    play(2);
    EXPECT_EQ(find<SlotMachine>(), nullptr);
}

TEST_F(DinoIsland, ImpatientPlayerCannotLockTheMachine)
{
    // Opened without `openJurassic`, so the server's own egg settings apply. kLoss is listed twice
    // to make it twice as likely to be picked.
    open(kJurassic, TheJurassic::kRules, {kLoss, kOneWild, kNearMiss, kLoss, kLastWild});
    playImpatiently(600);
}

} // namespace
