#include "journeys/slots/MachineJourney.h"

#include "core/Games.h"
#include "journeys/GameList.h"
#include "server/services/Machines.h"
#include "slotmath/Rigging.h"
#include "slots/Arthur/Rules.h"
#include "slots/Candy/Rules.h"
#include "slots/Egypt/Rules.h"
#include "slots/RedHat/Rules.h"
#include "slots/TheJurassic/Rules.h"
#include "slots/UFO/Rules.h"
#include "slots/Zombie/Rules.h"
#include "slots/aladdin/Rules.h"
#include "slots/cowboy/Rules.h"

#include <json/value.h>

using namespace tollvane::slots;

namespace {

/// Five reels of one name each.
StripTexts allOf(std::string_view name)
{
    return StripTexts(kReelCount, name);
}

/// Strips on which a chain could never stop: a cascade that always wins again, or a series of free spins that always
/// wins more. The machine must not open on them, or its player could never leave it.
class EndlessStrips : public MachineJourney {
protected:
    /// Taps into the machine as a player does, and finds it refused: the error box, and no machine behind it. Its OK
    /// ends the game, which starts again in the lobby with the coins untouched.
    void expectRefused(int gameId, Here here = Here::current())
    {
        if (gameId != kAladdin)
            installPack(machineWithId(gameId).name);
        if (hasEnded())
            restart();
        waitForLobby(here);
        const std::int64_t coins = server.coins();
        startMachine(gameId);
        waitForText("Unable to reach game server", kPatience, here);
        play(2);
        screenshot(std::string("endless-strips-") + machineWithId(gameId).name);
        EXPECT_EQ(find<SlotMachine>(), nullptr) << machineWithId(gameId).name;
        tap("OK", here);
        EXPECT_TRUE(hasEnded());
        restart();
        waitForLobby(here);
        EXPECT_EQ(server.coins(), coins);
        EXPECT_EQ(shownCoins(here), coins);
    }
};

TEST_F(EndlessStrips, CowboyWhoseFreeSpinNamesAreGarbledIsRefusedBeforeTheFirstBet)
{
    // Every cell of a free spin would become a sheriff, and every cascade step would win again.
    for (Json::Value& strip : server.service<server::Machines>()->configuration(kCowboy)["free_spin_columns"])
        for (Json::Value& name : strip)
            name = "2147483647";
    expectRefused(kCowboy);
}

TEST_F(EndlessStrips, CowboyWhoseEveryCascadeWinsMoreFreeSpinsIsRefused)
{
    // Each cascade stops once three MILK have gathered on reel 3, but not before nine steps, worth 40 free spins.
    const server::Machines::Strips strips = columnsOf(
        cowboy::kRules.prefix, {"FARM", "FARM", "FARM FARM FARM FARM FARM FARM FARM FARM FARM MILK", "FARM", "FARM"});
    server.service<server::Machines>()->setStrips(kCowboy, strips, strips);
    expectRefused(kCowboy);
}

TEST_F(EndlessStrips, CowboyWhoseSecondReelIsAllWildIsRefusedBeforeTheFirstBet)
{
    // The machine's own strips, but for a second reel of wilds alone: from a few stops in a hundred the cascade comes
    // back round to a window it showed before, and wins again for ever.
    Json::Value& second = server.service<server::Machines>()->configuration(kCowboy)["normal_columns"][1];
    for (Json::Value& name : second)
        name = std::string(cowboy::kRules.prefix) + "WILD_A";
    expectRefused(kCowboy);
}

TEST_F(EndlessStrips, RedHatOfOneSymbolIsRefusedBeforeTheFirstBet)
{
    server.service<server::Machines>()->setStrips(kRedHat, columnsOf(RedHat::kRules.prefix, allOf("3")));
    expectRefused(kRedHat);
}

TEST_F(EndlessStrips, SeriesThatWouldWinMoreFreeSpinsOnEverySpinAreRefused)
{
    // Each strip starts a series on every paid spin, and then wins more free spins on every free spin.
    const struct {
        int gameId;
        const Rules& rules;
        StripTexts strips;
    } cases[] = {
        // Exactly three BONUS in aladdin's four rows.
        {kAladdin, aladdin::kRules, {"BONUS BONUS BONUS HARP", "VASE", "HARP", "VASE", "HARP"}},
        // One scatter in every three rows of Candy's first three reels.
        {kCandy, Candy::kRules, {"SCATTER 1 2", "SCATTER 1 2", "SCATTER 4 5", "4 5 6", "7 8 0"}},
        // Arthur's tall figures fill the first two reels, and win free spins on every line.
        {kArthur,
         Arthur::kRules,
         {"CAESAR_TOP CAESAR_MIDDLE CAESAR_BOTTOM", "CLEOPATRA_TOP", "PLUM", "GRAPES", "PLUM"}},
    };
    for (const auto& [gameId, rules, strips] : cases) {
        const std::string_view freePrefix = rules.freePrefix.empty() ? rules.prefix : rules.freePrefix;
        server.service<server::Machines>()->setStrips(gameId, columnsOf(rules.prefix, strips),
                                                      columnsOf(freePrefix, strips));
        expectRefused(gameId);
    }
}
TEST_F(EndlessStrips, JurassicWhoseEveryFreeSpinBreaksAnEggOfFreeSpinsIsRefused)
{
    // An egg after every spin, each of seven free spins, and a wild on the fifth reel of every spin to break it.
    const Rules& rules = TheJurassic::kRules;
    const server::Machines::Strips strips = columnsOf(rules.prefix, {"1 2 3", "4 5 6", "1 2 3", "4 5 6", "WILD 7 8"});
    server.service<server::Machines>()->setStrips(kJurassic, strips, strips);
    Json::Value& special = server.service<server::Machines>()->configuration(kJurassic)["special"];
    special["egg_probability"] = 100;
    special["eggs_in_pool"] = Json::Value(Json::arrayValue);
    special["eggs_in_pool"].append("EGG_FREE_7");
    expectRefused(kJurassic);
}

TEST_F(EndlessStrips, EgyptWhoseRightWindowAlwaysShowsFourScattersIsRefused)
{
    // Halves one above the other fill the first reel's nine right rows, which free spins keep: every spin would win
    // twenty free spins, and every free spin twenty more.
    const server::Machines::Strips strips = columnsOf(
        Egypt::kRules.prefix, {"1 2", "3 4", "5 6", "7 8", "1 3", "SCATTER_0 SCATTER_1", "3 4", "5 6", "7 8", "1 3"});
    server.service<server::Machines>()->setStrips(kEgypt, strips);
    expectRefused(kEgypt);
}

TEST_F(EndlessStrips, UfoWhoseWildAlwaysSlidesOntoThreeScattersIsRefused)
{
    // Two scatters below each wild show together only while the wild is cut off; once it has slid into full view,
    // each of the first three reels shows one, and every free spin would win five more.
    const StripTexts wildAndScatters(3, "ITEM_10 ITEM_11 ITEM_12 ITEM_13 ITEM_13");
    StripTexts strips = wildAndScatters;
    strips.insert(strips.end(), {"ITEM_4", "ITEM_5"});
    server.service<server::Machines>()->setStrips(kUfo, columnsOf(UFO::kRules.prefix, strips));
    expectRefused(kUfo);
}

TEST_F(EndlessStrips, OddStripsWhoseCascadesStopStillPlay)
{
    // Every spin wins, and goes on winning until three MILK have gathered on reel 3.
    const server::Machines::Strips odd =
        columnsOf(cowboy::kRules.prefix, {"FARM", "FARM", "FARM MILK", "FARM", "FARM"});
    server.service<server::Machines>()->setStrips(kCowboy, odd, odd);
    server.recordRequests();
    openMachine(kCowboy);
    tapSpin();
    waitUntilIdle();
    EXPECT_EQ(reports().size(), 1u);
    EXPECT_GT(reports().front().creditWon, 0);
    expectCoinsSettled();
}

TEST_F(EndlessStrips, ZombieWhoseHeldWildCanCoverAScatterStillPlays)
{
    // Every free spin shows three scatters, but a wild held on the first reel covers its scatter whenever the next
    // stop brings it under the wild, and that free spin wins no more.
    const Rules& rules = Zombie::kRules;
    server.service<server::Machines>()->setStrips(
        kZombie, columnsOf(rules.prefix, {"1 2 3", "1 2 3", "4 5 6", "4 5 6", "7 8 0"}),
        columnsOf(rules.prefix, {"SCATTER WILD 1", "SCATTER 1 2", "SCATTER 4 5", "4 5 6", "7 8 0"}));
    server.recordRequests();
    openMachine(kZombie);
    tapSpin();
    waitUntilIdle();
    EXPECT_EQ(reports().size(), 1u);
    expectCoinsSettled();
}

} // namespace
