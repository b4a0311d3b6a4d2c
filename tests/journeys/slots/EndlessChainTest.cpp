#include "journeys/slots/MachineJourney.h"

#include "core/Games.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "journeys/GameList.h"
#include "lobby/ranking/LastResultCheck.h"
#include "server/services/Machines.h"
#include "slotmath/Rigging.h"
#include "slots/Arthur/Rules.h"
#include "slots/Candy/Rules.h"
#include "slots/Egypt/Rules.h"
#include "slots/Eismeer/Rules.h"
#include "slots/Elf/Rules.h"
#include "slots/FRUIT/Rules.h"
#include "slots/FreeSpinDialog.h"
#include "slots/Miner/Rules.h"
#include "slots/Popups.h"
#include "slots/RedHat/Rules.h"
#include "slots/TheJurassic/Rules.h"
#include "slots/UFO/Rules.h"
#include "slots/Viking/Rules.h"
#include "slots/Zombie/Rules.h"
#include "slots/aladdin/Rules.h"
#include "slots/cowboy/Rules.h"

#include <json/json.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include <unistd.h>

using namespace tollvane::slots;
namespace fs = std::filesystem;

namespace {

/// Five reels of one name each.
StripTexts allOf(std::string_view name)
{
    return StripTexts(kReelCount, name);
}

/// Free-spin strips, named as the machine names them.
Columns freeColumnsOf(const Rules& rules, const StripTexts& strips)
{
    return columnsOf(rules.freePrefix.empty() ? rules.prefix : rules.freePrefix, strips);
}

/// Base strips of a cascading machine on which every line wins, whatever cells it crosses, so that every cascade step
/// wins again. The machine does not open on them.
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

TEST_F(EndlessStrips, RedHatOfOneSymbolIsRefusedBeforeTheFirstBet)
{
    server.service<server::Machines>()->setStrips(kRedHat, columnsOf(RedHat::kRules.prefix, allOf("3")));
    expectRefused(kRedHat);
}

/// Odd strips on which a chain may run long, or seem never to end: the machine opens on them, and every chain ends, by
/// itself or at its bound.
class OddStrips : public MachineJourney {
protected:
    /// Opens the machine on these strips and plays a paid spin to its end.
    void expectPlays(int gameId, const Rules& rules, const StripTexts& normal, const StripTexts& free,
                     Here here = Here::current())
    {
        server.service<server::Machines>()->setStrips(gameId, columnsOf(rules.prefix, normal),
                                                      freeColumnsOf(rules, free));
        const std::size_t reported = reports().size();
        openMachine(gameId, here);
        tapSpin(here);
        waitUntilIdle(kLongWait, here);
        EXPECT_EQ(reports().size(), reported + 1) << machineWithId(gameId).name;
        expectCoinsSettled(here);
        quit();
    }

    /// TheJurassic lays an egg of seven free spins over its fifth reel after every spin.
    void layEggsOfFreeSpins()
    {
        Json::Value& special = server.service<server::Machines>()->configuration(kJurassic)["special"];
        special["egg_probability"] = 100;
        special["eggs_in_pool"] = Json::Value(Json::arrayValue);
        special["eggs_in_pool"].append("EGG_FREE_7");
    }
};

TEST_F(OddStrips, FreeSpinsThatMayWinNothingAfterAllOpenTheMachine)
{
    server.recordRequests();
    // Base-game strips that win no free spins, and free-spin strips that a reel of the machine's own makes end:
    // FRUIT's copied reel can leave too few scatters, aladdin's held ZEUS and wilds can cover a BONUS.
    expectPlays(kFruit, FRUIT::kRules, {"1 2 3", "1 2 3", "4 5 6", "4 5 6", "7 0 1"},
                {"SCATTER 1", "SCATTER 1", "SCATTER 1", "1", "1"});
    expectPlays(kAladdin, aladdin::kRules, {"HARP", "VASE", "HARP", "VASE", "HARP"},
                {"BONUS BONUS BONUS HARP", "VASE", "HARP", "VASE", "HARP"});
}

TEST_F(OddStrips, FreeSpinStripsThatNoSeriesReachesOpenTheMachine)
{
    server.recordRequests();
    // Every free spin would win more free spins on every line, but no base spin shows a BONUS to begin a series.
    expectPlays(kEismeer, Eismeer::kRules, {"JADE WOMAN", "CRANE", "JADE", "TIGER", "MONKEY"}, allOf("BONUS"));
}

TEST_F(OddStrips, JurassicWhoseOnlyWildsAreUnderTheNewEggPlaysAsAPlainMachine)
{
    // An egg of seven free spins after every spin, but it is laid over the fifth reel and moves on before the next
    // spin's wilds are read, so the wilds there never break one.
    server.service<server::Machines>()->setStrips(
        kJurassic, columnsOf(TheJurassic::kRules.prefix, {"1 2 3", "4 5 6", "1 2 3", "4 5 6", "WILD 7 8"}));
    layEggsOfFreeSpins();
    server.recordRequests();
    openMachine(kJurassic);
    for (int spin = 0; spin < 3; ++spin) {
        tapSpin();
        waitUntilIdle();
    }
    EXPECT_EQ(reports().size(), 3u);
    for (const Report& report : reports())
        EXPECT_GT(report.totalBet, 0) << "no egg broke, and no series was played";
    expectCoinsSettled();
}

/// How a chain on odd strips must end.
enum class Ending { kByItself, kAtItsBound, kEitherWay };

const std::string kSeriesBound = "free-spin series has met its bound";
const std::string kCascadeBound = "cascade has met its bound";
const std::string kReSpinBound = "run of re-spins has met its bound";

/// However the strips chain, a spin plays out within this, from the tap until the machine rests: minutes of play, not
/// hours. A series shown for long hurries on without its pauses, and pays all that its bound lets it play.
constexpr double kLongestChain = 30 * 60;

/// Strips on which a paid spin starts a chain that may seem never to end, and how it must end.
struct ChainCase {
    int gameId;
    const Rules& rules;
    StripTexts normal;
    StripTexts free; ///< the same as `normal` when empty
    Ending ending;
    std::string bound = kSeriesBound; ///< the log line of the chain's bound
    std::string shape = "";           ///< tells apart the names of cases of one machine and bound
};

std::string nameOf(const ChainCase& chain)
{
    const std::string& bound = chain.bound;
    const char* kind = bound == kSeriesBound ? "series" : bound == kCascadeBound ? "cascade" : "reSpins";
    const std::string name = std::string(machineWithId(chain.gameId).name) + "_" + kind;
    return chain.shape.empty() ? name : name + "_" + chain.shape;
}

void PrintTo(const ChainCase& chain, std::ostream* out)
{
    *out << nameOf(chain) << ": " << testing::PrintToString(chain.normal);
}

/// Plays a chain out from the tap, as a player sits it out.
class ChainPlay : public OddStrips {
protected:
    /// Has the server serve these strips and opens the machine, ready for the tap that starts the chain.
    void openOn(const ChainCase& chain, const StripTexts& free)
    {
        const Columns normal = columnsOf(chain.rules.prefix, chain.normal);
        server.service<server::Machines>()->setStrips(chain.gameId, normal,
                                                      free.empty() ? normal : freeColumnsOf(chain.rules, free));
        if (chain.gameId == kJurassic)
            layEggsOfFreeSpins();
        openMachine(chain.gameId);
        if (chain.gameId == kJurassic) { // lays the first egg
            tapSpin();
            waitUntilIdle();
        }
    }

    /// Spins once, enters the series if one is won, sees its summary, and waits until the machine rests, for no longer
    /// than a chain may take. Answers the seconds of play from the tap.
    double playChainOut(const ChainCase& chain)
    {
        std::size_t reportsBefore = 0;
        return playChainOut(chain, reportsBefore);
    }
    /// The same, saying how many reports the spin had sent when its series was won.
    double playChainOut(const ChainCase& chain, std::size_t& reportsBeforeSeries)
    {
        const double tapped = now();
        const auto timeLeft = [tapped, this] { return static_cast<float>(kLongestChain - (now() - tapped)); };
        if (chain.gameId == kMiner)
            queueDraws(std::vector<std::uint32_t>(8, 1)); // the last reel's scatter out of sight: the panel is held
        tapSpin();
        if (chain.bound == kSeriesBound) {
            waitFor<FreeSpinDialog>(timeLeft());
            reportsBeforeSeries = reports().size();
            if (chain.gameId == kAladdin || chain.gameId == kCowboy)
                waitForEntry(); // which goes by itself
            else
                tapEntry();
            if (chain.gameId == kZombie)
                pickBonusesUntilTheSeriesEnds(timeLeft);
            summary = waitForSummary(timeLeft());
        }
        waitUntilIdle(timeLeft());
        return now() - tapped;
    }

    /// Zombie's pick bonus within a series waits for the player, until the series hurries on: then it picks by itself.
    /// The player starts each bonus and picks its graves from the left as soon as they show, as slotsim's player does.
    void pickBonusesUntilTheSeriesEnds(const std::function<float()>& timeLeft)
    {
        const int seriesEnded = timesLogged("series has played");
        const int hurried = timesLogged("free-spin series has been shown for");
        for (; timesLogged("series has played") == seriesEnded && timeLeft() > 0; play(0.25f)) {
            // Once hurried, it picks by itself, and a dialog may go between a look and a tap.
            if (timesLogged("free-spin series has been shown for") == hurried)
                pickAsSlotsimDoes();
        }
    }

    /// Starts a bonus that waits, or picks the first grave still standing of one that shows.
    void pickAsSlotsimDoes()
    {
        if (FreeSpinDialog* start = bonusStartInPlace())
            tap(start->panel());
        else if (engine::Node* stone = firstStandingGravestone())
            tap(stone); // taken once the fog has gone
    }

    /// The first gravestone in reading order that no pick has opened, nor the hand shown through.
    engine::Node* firstStandingGravestone() const
    {
        engine::Node* first = nullptr;
        for (engine::Node* stone : findAll("rip.png")) {
            if (stone->opacity() == 255 &&
                (!first || std::pair(-stone->y(), stone->x()) < std::pair(-first->y(), first->x())))
                first = stone;
        }
        return first;
    }

    /// The server answers every spin report that late, until the test ends or another listener takes its place.
    void answerSpinReportsLate(std::chrono::seconds roundTrip)
    {
        server.announceRequests([this, roundTrip](const std::string& path) {
            if (path.find("player/spin") != std::string::npos)
                server.delayNextAnswer("player/spin", roundTrip);
        });
    }

    FreeSpinDialog* bonusStartInPlace()
    {
        for (engine::Node* picture : findAll("click_start_bonus.png")) {
            for (engine::Node* node = picture; node; node = node->parent()) {
                auto* dialog = dynamic_cast<FreeSpinDialog*>(node);
                if (dialog && dialog->isVisible() && dialog->y() == 0 && dialog->scale() == 1)
                    return dialog;
            }
        }
        return nullptr;
    }

    /// The reports of a series, its bonuses' and its own, name as won the free spins that it played, and none that its
    /// bound gave up. cowboy reports its stars in their place.
    void expectSeriesReportsWhatItPlayed(const ChainCase& chain)
    {
        if (chain.bound != kSeriesBound || chain.gameId == kCowboy)
            return;
        int reported = 0;
        bool collecting = false;
        for (const Report& report : reports()) {
            if (report.totalBet == 0 && report.freeSpin >= 0) {
                reported += report.freeSpin;
                collecting = true;
            }
        }
        if (!collecting)
            return;
        EXPECT_EQ(timesLogged("series has played " + std::to_string(reported) + " free spins"), 1)
            << reported << " reported";
    }

    std::string summary;
};

class ChainsOnOddStrips : public ChainPlay, public testing::WithParamInterface<ChainCase> {};

TEST_P(ChainsOnOddStrips, EndAndArePaid)
{
    const ChainCase& chain = GetParam();
    server.recordRequests();
    openOn(chain, chain.free);
    const double played = playChainOut(chain);
    std::cout << nameOf(chain) << ": at rest after " << played << " s of play, "
              << timesLogged("free-spin series has been shown for") << " hurried" << std::endl;
    EXPECT_LE(played, kLongestChain);
    const int boundsMet = timesLogged(chain.bound);
    switch (chain.ending) {
    case Ending::kByItself: EXPECT_EQ(boundsMet, 0); break;
    case Ending::kAtItsBound: EXPECT_EQ(boundsMet, 1); break;
    case Ending::kEitherWay: EXPECT_LE(boundsMet, 1); break;
    }
    EXPECT_FALSE(reports().empty());
    if (chain.bound == kSeriesBound) {
        EXPECT_TRUE(summary.starts_with('$')) << summary;
    }
    expectSeriesReportsWhatItPlayed(chain);
    expectCoinsSettled();
    if (chain.gameId == kRedHat) { // every cell of the window shows its symbol, on the page in view, and nothing more
        const std::vector<std::string> pictures = picturesIn(ofType<SlotMachine>());
        EXPECT_EQ(
            std::ranges::count_if(pictures, [](const std::string& each) { return each.starts_with("red_hat_item_"); }),
            kReelCount * 3)
            << testing::PrintToString(pictures);
    }
    screenshot("chain-at-rest-" + nameOf(chain));
}

const StripTexts kCowboyLoss{"FARM", "MILK", "TRUCK", "SHACK", "JACKPOT"};
/// Every spin cascades to its bound, lights every star and wins free spins.
const StripTexts kCowboyEndless = allOf("JACKPOT JACKPOT JACKPOT JACKPOT JACKPOT JACKPOT MILK");
const StripTexts kScatterOnThreeReels{"SCATTER 1 2", "SCATTER 1 2", "SCATTER 4 5", "4 5 6", "7 8 0"};
const StripTexts kRareRenewal{"SCATTER 1 2", "SCATTER 6 7 0 1 2", "SCATTER 3 4 5 6 7", "0", "1"};

const ChainCase kChainCases[] = {
    // One cell in seven differs, and from any stop too few of them gather to stop the other symbol from winning.
    ChainCase{kRedHat, RedHat::kRules, allOf("8 8 8 8 8 8 0"), {}, Ending::kAtItsBound, kCascadeBound},
    ChainCase{kCowboy, cowboy::kRules, kCowboyEndless, kCowboyLoss, Ending::kAtItsBound, kCascadeBound},
    // Each reel shows a sticky wild on one row or two, and the re-spins go on while one lands where none was held.
    ChainCase{kCandy, Candy::kRules, allOf("STICKY 1"), {}, Ending::kAtItsBound, kReSpinBound},
    // The third reel always shows a BONUS, and some line through it wins eight free spins more.
    ChainCase{kEismeer, Eismeer::kRules, {"BONUS", "BONUS", "BONUS JADE", "JADE", "WOMAN"}, {}, Ending::kAtItsBound},
    // A tall part on each of the first two reels wins free spins on some lines, though not on those through a PLUM.
    ChainCase{kArthur,
              Arthur::kRules,
              {"CAESAR_TOP PLUM PLUM PLUM", "CLEOPATRA_TOP", "GRAPES", "PLUM", "SPHINX"},
              {},
              Ending::kAtItsBound},
    // One crown, and a reel of wilds that count with it.
    ChainCase{kElf,
              Elf::kRules,
              {"CROWN KING_FROG KING_FROG", "WILD", "MUSHROOM", "POTION", "SQUIRREL"},
              {},
              Ending::kAtItsBound},
    // A wild on the fourth reel breaks the egg of free spins that the last spin laid over the fifth.
    ChainCase{kJurassic, TheJurassic::kRules, {"1 2 3", "4 5 6", "1 2 3", "WILD", "7 8 9"}, {}, Ending::kAtItsBound},
    // Exactly one scatter in the window of each of the first three reels: every free spin wins more.
    ChainCase{kViking,
              Viking::kRules,
              {"BONUS TIGER TIGER", "BONUS PARROT PARROT", "BONUS SNAKE SNAKE", "HEART", "CLUB"},
              {},
              Ending::kAtItsBound},
    ChainCase{kUfo,
              UFO::kRules,
              {"ITEM_13 ITEM_1 ITEM_1 ITEM_1", "ITEM_13 ITEM_2 ITEM_2 ITEM_2", "ITEM_13 ITEM_3 ITEM_3 ITEM_3", "ITEM_4",
               "ITEM_5"},
              {},
              Ending::kAtItsBound},
    ChainCase{kZombie, Zombie::kRules, kScatterOnThreeReels, {}, Ending::kAtItsBound},
    ChainCase{kRedHat, RedHat::kRules, kScatterOnThreeReels, {}, Ending::kAtItsBound},
    ChainCase{kCandy, Candy::kRules, kScatterOnThreeReels, {}, Ending::kAtItsBound},
    // The first reel's right window always shows four whole scatters, and free spins keep it.
    ChainCase{kEgypt,
              Egypt::kRules,
              {"1 2", "3 4", "5 6", "7 8", "1 3", "SCATTER_0 SCATTER_1", "3 4", "5 6", "7 8", "1 3"},
              {},
              Ending::kAtItsBound},
    // Scatters on one row or two of the first three reels, and a copied reel: a series that may end, but hardly.
    ChainCase{kFruit, FRUIT::kRules, {"SCATTER 1", "SCATTER 1", "SCATTER 1", "1", "1"}, {}, Ending::kEitherWay},
    // Three BONUS on every stop, but every free spin is hot, and the wilds held through its re-spins may cover one.
    ChainCase{kAladdin,
              aladdin::kRules,
              {"BONUS BONUS BONUS HARP", "VASE", "HARP", "VASE", "HARP"},
              {"ZEUS", "WILD BONUS HARP HARP", "BONUS HARP HARP HARP", "BONUS HARP HARP HARP", "VASE"},
              Ending::kEitherWay},
    // Chains inside chains: every free spin cascades, or re-spins, as far as it may, and wins more free spins.
    ChainCase{kCowboy, cowboy::kRules, kCowboyEndless, {}, Ending::kAtItsBound},
    // Free-spin names the machine does not know: every cell of a free spin falls back to one symbol.
    ChainCase{kCowboy, cowboy::kRules, kCowboyEndless, allOf("2147483647"), Ending::kAtItsBound, kSeriesBound,
              "garbled"},
    // The cascade of the first three reels goes on, and the last two always show three scatters.
    ChainCase{kRedHat,
              RedHat::kRules,
              {"8 8 8 8 8 8 0", "8 8 8 8 8 8 0", "8 8 8 8 8 8 0", "SCATTER SCATTER 1", "SCATTER 1 2"},
              {},
              Ending::kAtItsBound,
              kSeriesBound,
              "cascading"},
    // Sticky wilds go on landing beside those held, and three scatters show unless a held wild covers one.
    ChainCase{kCandy,
              Candy::kRules,
              {"SCATTER STICKY 1", "SCATTER STICKY 1", "SCATTER STICKY 1", "STICKY", "STICKY 1"},
              {},
              Ending::kAtItsBound,
              kSeriesBound,
              "reSpinning"},
    // Arthur's tall figures fill the first two reels, and win free spins on every line.
    ChainCase{kArthur,
              Arthur::kRules,
              {"CAESAR_TOP CAESAR_MIDDLE CAESAR_BOTTOM", "CLEOPATRA_TOP", "PLUM", "GRAPES", "PLUM"},
              {},
              Ending::kAtItsBound,
              kSeriesBound,
              "everyLine"},
    // The panel always shows one symbol, and is held through free spins which show three scatters, and win more,
    // unless the last reel's scatter is out of sight.
    // A pick bonus on every free spin and no winning line; now and then the last reel's scatter renews the series.
    ChainCase{kZombie,
              Zombie::kRules,
              kScatterOnThreeReels,
              {"BONUS SCATTER 1", "BONUS 2 3", "BONUS SCATTER 4", "5 6 7", "SCATTER 8 0 5 6 7 8 0"},
              Ending::kAtItsBound,
              kSeriesBound,
              "pickBonus"},
    // Hardly a line, and three scatters in one free spin of four: each renewal keeps a long series of spins going.
    ChainCase{kZombie, Zombie::kRules, kScatterOnThreeReels, kRareRenewal, Ending::kAtItsBound, kSeriesBound, "rare"},
    ChainCase{kCandy, Candy::kRules, kScatterOnThreeReels, kRareRenewal, Ending::kAtItsBound, kSeriesBound, "rare"},
    ChainCase{kRedHat, RedHat::kRules, kScatterOnThreeReels, kRareRenewal, Ending::kEitherWay, kSeriesBound, "rare"},
    ChainCase{kFruit,
              FRUIT::kRules,
              {"SCATTER 1 2", "SCATTER 1 2", "SCATTER 4 5", "4 5 6", "7 0 1"},
              kRareRenewal,
              Ending::kEitherWay,
              kSeriesBound,
              "rare"},
    // Two crowns on the first reels of every free spin hold back the rest, and the third reel renews half the time.
    ChainCase{
        kElf,
        Elf::kRules,
        {"CROWN KING_FROG KING_FROG", "WILD", "MUSHROOM", "POTION", "SQUIRREL"},
        {"CROWN APPLE CASTLE", "CROWN LEOPARD LOGO", "MUSHROOM POTION SQUIRREL CROWN TREASURE APPLE", "CASTLE", "LOGO"},
        Ending::kAtItsBound,
        kSeriesBound,
        "held"},
    // A line or two of 8s on every free spin, which cascade a step or so; the last reels' scatters renew the series
    // now and then.
    ChainCase{kRedHat,
              RedHat::kRules,
              {"8 8 8 8 8 8 0", "8 8 8 8 8 8 0", "8 8 8 8 8 8 0", "SCATTER SCATTER 1", "SCATTER 1 2"},
              {"8 0 1", "8 2 3", "8 4 5", "SCATTER SCATTER 1 2 3", "SCATTER 5 6 7 0 1"},
              Ending::kEitherWay,
              kSeriesBound,
              "cascades"},
    // A sticky reel re-spins every free spin once, and no line ever wins; three scatters renew the series now and then.
    ChainCase{kCandy,
              Candy::kRules,
              kScatterOnThreeReels,
              {"SCATTER 1 2", "SCATTER 6 7 0 1 2", "SCATTER 3 4 5 6 7", "STICKY", "1"},
              Ending::kAtItsBound,
              kSeriesBound,
              "reSpinNoLine"},
    // A wild on the fourth reel of every free spin breaks the egg of seven free spins that the last one laid.
    ChainCase{kJurassic,
              TheJurassic::kRules,
              {"1 2 3", "4 5 6", "1 2 3", "WILD", "7 8 9"},
              {"1 2 3", "4 5 6", "1 2 3", "WILD 4 5", "7 8 9"},
              Ending::kAtItsBound,
              kSeriesBound,
              "oneEgg"},
    // Every free spin wins a line of FARM or more, whose cascade goes on a step or a few; four steps renew the series.
    ChainCase{kCowboy,
              cowboy::kRules,
              kCowboyEndless,
              {"FARM TRUCK", "FARM TRUCK SHACK", "FARM FARM TRUCK SHACK", "MILK", "CHICKEN"},
              Ending::kEitherWay,
              kSeriesBound,
              "cascadeEach"},
    // A reel of ZEUS makes every free spin hot, and no line wins; three BONUS renew the series now and then.
    ChainCase{kAladdin,
              aladdin::kRules,
              {"BONUS BONUS BONUS HARP", "VASE", "HARP", "VASE", "HARP"},
              {"ZEUS", "BONUS HARP HARP HARP", "BONUS VASE VASE VASE VASE VASE",
               "BONUS SCROLL SCROLL SCROLL SCROLL SCROLL", "VASE"},
              Ending::kEitherWay,
              kSeriesBound,
              "hotNoLine"},
    ChainCase{kMiner,
              Miner::kRules,
              {"WOMAN", "WOMAN", "GOLD_SHELL WOMAN WOMAN WOMAN", "GOLD_SHELL WOMAN WOMAN WOMAN",
               "GOLD_SHELL WOMAN WOMAN WOMAN WOMAN"},
              {},
              Ending::kAtItsBound},
};

INSTANTIATE_TEST_SUITE_P(, ChainsOnOddStrips, testing::ValuesIn(kChainCases),
                         [](const testing::TestParamInfo<ChainCase>& info) { return nameOf(info.param); });

TEST_F(ChainPlay, ZombieSeriesWhosePlayerStopsTappingComesToRest)
{
    // A pick bonus on every free spin, whose entry waits for the player's tap until the series hurries on. The player
    // enters the series and taps no more, so the hurry begins while an entry waits.
    const ChainCase& chain = *std::ranges::find_if(
        kChainCases, [](const ChainCase& each) { return nameOf(each) == "zombie_series_pickBonus"; });
    server.recordRequests();
    openOn(chain, chain.free);
    const double tapped = now();
    const auto timeLeft = [tapped, this] { return static_cast<float>(kLongestChain - (now() - tapped)); };
    tapSpin();
    waitFor<FreeSpinDialog>(timeLeft());
    tapEntry();
    EXPECT_TRUE(waitForSummary(timeLeft()).starts_with('$'));
    waitUntilIdle(timeLeft());
    EXPECT_LE(now() - tapped, kLongestChain);
    EXPECT_EQ(timesLogged("free-spin series has been shown for"), 1);
    expectSeriesReportsWhatItPlayed(chain);
    expectCoinsSettled();
}

/// A wait that a row of the table above forces on every free spin of a series that goes on long enough to hurry.
struct HurriedWait {
    std::string row; ///< the name of the row whose strips force it
    std::string wait;
    std::string cue; ///< a part of the name of a sound that the wait plays each time
};

void PrintTo(const HurriedWait& wait, std::ostream* out)
{
    *out << wait.row << " (" << wait.wait << ")";
}

/// A frame of the hurry that runs this many of the scene's steps or more hurries on far enough for a wait that kept to
/// the frames drawn to stand out: it would take this many times its own length of the scene's seconds.
constexpr int kFastSteps = 16;

/// How a series went before and after it began to hurry on: the play time and free spins that the machine logged, and
/// the scene's own seconds once the hurry had gone fast, which its faster steps add up to.
struct SeriesPace {
    double hurriedAt = 0; ///< seconds of play from the series' start
    int playedBefore = 0; ///< free spins begun by then
    double shown = 0;
    int played = 0;
    int playedWhenFast = -1; ///< free spins begun by the first frame of `kFastSteps`
    double sceneWhenFast = 0;

    int playedAfter() const { return played - playedBefore; }
    int playedFast() const { return playedWhenFast < 0 ? 0 : played - playedWhenFast; }
    double beforeEach() const { return hurriedAt / std::max(playedBefore, 1); }
    double afterEach() const { return (shown - hurriedAt) / std::max(playedAfter(), 1); }
    double sceneFastEach() const { return sceneWhenFast / std::max(playedFast(), 1); }
};

/// Each wait of a series goes faster once the series hurries on, whatever keeps it: the scene's actions, its timers,
/// a sound, a request. A free spin once the hurry has gone fast takes about as many of the scene's seconds as one
/// before it: a wait that kept to the clock of the frames drawn would take as many of those, and many times more of the
/// scene's. At two steps a frame, where the hurry begins, such a wait could not be told from the spread between free
/// spins, so the rows' series go on for dozens of free spins at the faster pace. Each free spin before the hurry is
/// heard to have the wait. After the tap that starts the series (and its entry's, where that waits for one) the player
/// taps no more, but Zombie's, who picks in its pick bonuses as slotsim's player does until the hurry picks by itself.
class HurriedWaits : public ChainPlay, public testing::WithParamInterface<HurriedWait> {
protected:
    /// Plays the series to its summary, counting the big wins shown before the hurry (each stays for seconds, which a
    /// look every quarter of a second sees) and the scene's seconds once it goes fast, frame by frame.
    SeriesPace playSeries(const ChainCase& chain, const std::function<float()>& timeLeft, int& bigWins)
    {
        const engine::Director& director = engine::Director::get();
        SeriesPace pace;
        bool bigWinShown = false;
        sounds().clear();
        while (timesLogged("free-spin series has played") == 0 && timeLeft() > 0) {
            if (timesLogged("free-spin series has been shown for") == 0) {
                if (chain.gameId == kZombie)
                    pickAsSlotsimDoes();
                play(0.25f);
                const bool shown = shows(ofType<BigWinPopup>());
                bigWins += shown && !bigWinShown;
                bigWinShown = shown;
                const int freeSpin = find<SlotMachine>()->freeSpinsPlayed();
                for (const std::string& sound : sounds())
                    soundsBySpin[freeSpin].insert(sound);
                sounds().clear();
            } else {
                if (pace.playedWhenFast < 0 && director.stepsPerFrame() >= kFastSteps)
                    pace.playedWhenFast = find<SlotMachine>()->freeSpinsPlayed();
                if (pace.playedWhenFast >= 0)
                    pace.sceneWhenFast += director.stepsPerFrame() * director.frameInterval();
                playFrames(1);
            }
        }
        const std::vector<std::string> hurried = linesLogged("free-spin series has been shown for");
        const std::vector<std::string> ended = linesLogged("free-spin series has played");
        EXPECT_EQ(hurried.size(), 1u) << "the series never hurried";
        EXPECT_EQ(ended.size(), 1u);
        if (hurried.size() == 1 && ended.size() == 1) {
            const char* hurry = std::strstr(hurried.front().c_str(), "shown for");
            const char* end = std::strstr(ended.front().c_str(), "has played");
            EXPECT_EQ(
                std::sscanf(hurry, "shown for %lf s, and hurries on after %d", &pace.hurriedAt, &pace.playedBefore), 2)
                << hurry;
            EXPECT_EQ(std::sscanf(end, "has played %d free spins in %lf", &pace.played, &pace.shown), 2) << end;
        }
        return pace;
    }

    /// The sounds played before the hurry, by the free spin under way when a look heard them.
    std::map<int, std::set<std::string>> soundsBySpin;
};

TEST_P(HurriedWaits, GoFasterOnceTheSeriesHurries)
{
    const HurriedWait& wait = GetParam();
    const ChainCase& chain =
        *std::ranges::find_if(kChainCases, [&wait](const ChainCase& each) { return nameOf(each) == wait.row; });
    server.recordRequests();
    openOn(chain, chain.free);
    const double tapped = now();
    const auto timeLeft = [tapped, this] { return static_cast<float>(kLongestChain - (now() - tapped)); };
    if (chain.gameId == kMiner)
        queueDraws(std::vector<std::uint32_t>(8, 1)); // the last reel's scatter out of sight: the panel is held
    tapSpin();
    waitFor<FreeSpinDialog>(timeLeft());
    if (chain.gameId == kAladdin || chain.gameId == kCowboy)
        waitForEntry(); // which goes by itself
    else
        tapEntry();
    int bigWins = 0;
    const SeriesPace pace = playSeries(chain, timeLeft, bigWins);
    summary = waitForSummary(timeLeft());
    waitUntilIdle(timeLeft());
    const double played = now() - tapped;
    std::cout << wait.row << " (" << wait.wait << "): before the hurry " << pace.playedBefore << " free spins in "
              << pace.hurriedAt << " s of play, " << pace.beforeEach() << " s each, " << bigWins
              << " big wins; after it " << pace.playedAfter() << " in " << pace.shown - pace.hurriedAt << " s, "
              << pace.afterEach() << " s each; at " << kFastSteps << " steps a frame or more " << pace.playedFast()
              << ", " << pace.sceneFastEach() << " s of the scene's each; at rest " << played << " s after the tap"
              << std::endl;
    // Every free spin before the hurry, but the one that it found under way, had the wait.
    for (int freeSpin = 1; freeSpin < pace.playedBefore; ++freeSpin) {
        EXPECT_TRUE(std::ranges::any_of(
            soundsBySpin[freeSpin],
            [&wait](const std::string& sound) { return sound.find(wait.cue) != std::string::npos; }))
            << "free spin " << freeSpin << " did without the wait: " << testing::PrintToString(soundsBySpin[freeSpin]);
    }
    if (wait.wait == "big win") {
        EXPECT_GE(bigWins, pace.playedBefore - 1) << "not every free spin won big";
    }
    EXPECT_GE(pace.playedFast(), 8) << "the series hardly went on once its hurry went fast";
    EXPECT_LT(pace.sceneFastEach(), 2 * pace.beforeEach()) << "a wait kept to the frames drawn";
    EXPECT_LE(played, kLongestChain);
    EXPECT_TRUE(summary.starts_with('$')) << summary;
    expectSeriesReportsWhatItPlayed(chain);
    expectCoinsSettled();
}

/// A Zombie series of pick bonuses waits for no answer of the server until its end. However slowly the server answers,
/// up to the game's own time-out, the series comes to rest within the bound.
class SlowServer : public ChainPlay, public testing::WithParamInterface<int> {};

TEST_P(SlowServer, ZombieSeriesOfPickBonusesComesToRest)
{
    const ChainCase& chain = *std::ranges::find_if(
        kChainCases, [](const ChainCase& each) { return nameOf(each) == "zombie_series_pickBonus"; });
    answerSpinReportsLate(std::chrono::seconds(GetParam()));
    server.recordRequests();
    openOn(chain, chain.free);
    const double played = playChainOut(chain);
    server.announceRequests(nullptr);
    std::cout << "answers " << GetParam() << " s late: at rest after " << played << " s of play" << std::endl;
    EXPECT_LE(played, kLongestChain);
    EXPECT_TRUE(summary.starts_with('$')) << summary;
    expectSeriesReportsWhatItPlayed(chain);
    expectCoinsSettled();
}

/// Each row's series goes on for dozens of free spins once its hurry has gone fast. Viking holds its reels as the
/// other themed machines do, by their shared stop delays, which FRUIT, Elf and Arthur time here: its own rows' series
/// end too soon after the hurry to tell.
// clang-format off
const HurriedWait kHurriedWaits[] = {
    {"elf_series",                "big win",      "big-win-voice"},
    {"candy_series_reSpinNoLine", "re-spins",     "candy_sticky"},
    {"aladdin_series_hotNoLine",  "hot re-spins", "special_feature_trigger"},
    {"jurassic_series_oneEgg",    "eggs",         "break_egg"},
    {"elf_series_held",           "held reels",   "reel_special_stop"},
    {"fruit_series_rare",         "held reels",   "reel_special_stop"},
    {"arthur_series",             "held reels",   "reel_special_stop"},
    {"cowboy_series_cascadeEach", "cascade",      "collecting"},
    {"red_hat_series_cascades",   "cascade",      "big_wind"},
    {"zombie_series_pickBonus",   "pick bonus",   "bonus_game_over"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(, HurriedWaits, testing::ValuesIn(kHurriedWaits),
                         [](const testing::TestParamInfo<HurriedWait>& info) { return info.param.row; });

INSTANTIATE_TEST_SUITE_P(, SlowServer, testing::Values(2, 3, 15),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "s"; });

/// The longest series that `slotsim rtp` finds on a machine's own strips, played again in the game from the draws
/// that it wrote, and timed from the tap to rest. The game plays the series that slotsim played: as many free spins,
/// none of them given up, and the same win. Each draw of a spin is an outcome, and the looks come from the cosmetic
/// source, so the game draws as slotsim did; a rule that the two read differently shows here.
class SlotsimSeries : public ChainPlay, public testing::WithParamInterface<int> {
protected:
    /// Runs slotsim over that many paid spins of the machine and answers the spin that began its longest series. With
    /// `strips`, slotsim plays the strips that the server serves now in place of its own.
    Json::Value longestSeries(int gameId, long paidSpins, bool strips = false)
    {
        const std::string stem = fs::temp_directory_path() / ("slotsim-series-" + std::to_string(::getpid()));
        const fs::path file = stem + ".json";
        const fs::path stripsFile = stem + "-strips.json";
        std::string command = (fs::path(VELLAMORA_BUILD_DIR) / "bin" / "slotsim").string() + " rtp --game " +
                              std::to_string(gameId) + " --spins " + std::to_string(paidSpins) + " --longest-series " +
                              file.string();
        if (strips) {
            std::ofstream(stripsFile) << Json::writeString(Json::StreamWriterBuilder(),
                                                           server.service<server::Machines>()->configuration(gameId));
            command += " --strips " + stripsFile.string();
        }
        command += " > /dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        Json::Value spin;
        std::ifstream in(file);
        EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &spin, nullptr)) << file;
        fs::remove(file);
        fs::remove(stripsFile);
        return spin;
    }

    void replay(const Json::Value& spin)
    {
        const int gameId = spin["game"].asInt();
        const auto row =
            std::ranges::find_if(kChainCases, [gameId](const ChainCase& each) { return each.gameId == gameId; });
        ASSERT_NE(row, std::end(kChainCases)) << "no series on game " << gameId;
        std::vector<std::uint32_t> draws;
        for (const Json::Value& draw : spin["draws"])
            draws.push_back(draw.asUInt());

        server.recordRequests();
        openMachine(gameId);
        queueDraws(draws);
        // The spins that held wilds or laid eggs with which the series begins.
        for (int paid = 1; paid < spin["paidSpins"].asInt(); ++paid) {
            tapSpin();
            waitUntilIdle();
        }
        const ChainCase chain{gameId, row->rules, {}, {}, Ending::kByItself};
        std::size_t reportsBefore = 0;
        const double played = playChainOut(chain, reportsBefore);
        const int freeSpins = spin["freeSpins"].asInt();
        const std::int64_t win = spin["win"].asInt64(); // at a bet of 1 a line, the game's first
        std::cout << machineWithId(gameId).name << ": " << freeSpins << " free spins and " << spin["links"].asInt()
                  << " links in slotsim, winning " << win << " bets a line; in the game at rest after " << played
                  << " s of play" << (timesLogged("free-spin series has been shown for") ? ", hurried" : "")
                  << ", summary " << summary << std::endl;
        EXPECT_EQ(timesLogged("series has played " + std::to_string(freeSpins) + " free spins"), 1);
        // What the series paid: its own report and those of the bonuses that it held, in hundredths.
        const std::vector<Report> sent = reports();
        std::int64_t paid = 0;
        for (std::size_t report = reportsBefore; report < sent.size(); ++report)
            paid += sent[report].creditWon;
        EXPECT_EQ(paid, 100 * win) << testing::PrintToString(sent);
        // What the paid spins won themselves, those before the series' own included, as slotsim played them.
        std::int64_t paidSpinsWon = 0;
        for (std::size_t report = 0; report < reportsBefore; ++report)
            paidSpinsWon += sent[report].creditWon;
        EXPECT_EQ(paidSpinsWon, 100 * spin["paidWin"].asInt64()) << testing::PrintToString(sent);
        EXPECT_EQ(timesLogged(kSeriesBound), 0);
        EXPECT_LE(played, kLongestChain);
        expectCoinsSettled();
    }
};

/// The longest series of 100,000 paid spins, on every machine whose series renews itself, from a new game: with the
/// paid spins before it that laid the eggs or held the wilds with which it begins, if any.
TEST_P(SlotsimSeries, PlaysInTheGameAsInSlotsim)
{
    replay(longestSeries(GetParam(), 100000));
}

INSTANTIATE_TEST_SUITE_P(, SlotsimSeries,
                         testing::Values(kAladdin, kCowboy, kMiner, kEismeer, kElf, kArthur, kViking, kUfo, kZombie,
                                         kRedHat, kCandy, kJurassic, kFruit, kEgypt),
                         [](const testing::TestParamInfo<int>& info) { return machineWithId(info.param).name; });

/// Zombie's own free-spin strips show no BONUS, so its longest series holds no pick bonus. On these, a free spin in
/// three or so starts one, and a series runs long enough to hurry on: the gravestones that the game deals must be those
/// that slotsim deals, draw for draw, or the bonuses pay otherwise and the free spins after them stop elsewhere. With a
/// slow server the series reports the same as with a prompt one: once, at its end, its bonuses with it, for the
/// player's books and tournaments count reports.
class ZombieSeriesOfBonuses : public SlotsimSeries {};

TEST_P(ZombieSeriesOfBonuses, PaysAsInSlotsim)
{
    server.service<server::Machines>()->setStrips(
        kZombie, columnsOf(Zombie::kRules.prefix, kScatterOnThreeReels),
        freeColumnsOf(Zombie::kRules, {"BONUS 1 2 3 4", "BONUS 1 3 4", "BONUS SCATTER 5 6 7",
                                       "SCATTER 1 2 7 8 0 3 4 5 6", "SCATTER 1 8 0 2 3 4 5 6 7"}));
    const Json::Value spin = longestSeries(kZombie, 200, true);
    if (GetParam() > 0)
        answerSpinReportsLate(std::chrono::seconds(GetParam()));
    replay(spin);
    server.announceRequests(nullptr);
    const auto bonusReports =
        std::ranges::count_if(reports(), [](const Report& report) { return report.totalBet == 0; }) - 1;
    std::cout << spin["bonuses"].asInt() << " bonuses in the series, " << bonusReports << " reported by themselves"
              << std::endl;
    EXPECT_GE(spin["bonuses"].asInt(), 2);
    EXPECT_EQ(bonusReports, 0);
}

INSTANTIATE_TEST_SUITE_P(, ZombieSeriesOfBonuses, testing::Values(0, 3), [](const testing::TestParamInfo<int>& info) {
    return info.param == 0 ? std::string("promptServer") : "answersLate" + std::to_string(info.param) + "s";
});

/// The same for the longest series of many spins, from a file that slotsim wrote. Long, so it plays only when asked:
///
///     slotsim rtp --game 2 --spins 100000000 --longest-series cowboy.json
///     VELLAMORA_LONGEST_SERIES=cowboy.json journeys_tests --gtest_filter='*OwnStrips*'
TEST_F(SlotsimSeries, OwnStripsLongestSeriesComesToRestUncut)
{
    const char* file = std::getenv("VELLAMORA_LONGEST_SERIES");
    if (!file)
        GTEST_SKIP() << "VELLAMORA_LONGEST_SERIES names a file that slotsim wrote";
    Json::Value spin;
    std::ifstream in(file);
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &spin, nullptr)) << file;
    replay(spin);
}

/// The worst strips beyond the table's rows: on every machine whose series renews itself, a spin on the base strips of
/// its first series row above starts a series on free-spin strips built at random from the machine's own names, its
/// scatters, bonuses and wilds sprinkled in thickly or thinly, and one name now and then in nearly every window. Every
/// series comes to rest within the bound. A set takes seconds to play, however long its series: unasked, each machine
/// plays a few sets of one seed; a search plays as many as it is told:
///
///     VELLAMORA_STRIP_SETS=40 VELLAMORA_SEED=7 journeys_tests --gtest_filter='*StripSearch*'
///
/// and says for each machine the longest play that it found, and on which strips.
class StripSearch : public ChainPlay, public testing::WithParamInterface<ChainCase> {
protected:
    /// Hours of play go by over the sets, and a tournament may end in one, whose prize the server pays with a report
    /// and whose result waits for the player's OK. Says whether one did.
    bool takeTournamentPrize()
    {
        for (float waited = 0; waited < 90 && paneCoins() != server.coins() && !shows(ofType<LastRankDialog>());
             waited += 0.5f)
            play(0.5f);
        if (!shows(ofType<LastRankDialog>()))
            return false;
        tap("OK");
        play(1.5f);
        return true;
    }

    /// Without a search asked for, a few sets of a seed that stays.
    static int setsToPlay()
    {
        const char* sets = std::getenv("VELLAMORA_STRIP_SETS");
        return sets ? std::atoi(sets) : 3;
    }
    static unsigned long seed()
    {
        const char* seed = std::getenv("VELLAMORA_STRIP_SETS") ? std::getenv("VELLAMORA_SEED") : nullptr;
        return seed ? std::strtoul(seed, nullptr, 10) : 27;
    }

    /// What starts or renews something on the machine: a wild, a scatter or bonus of its rules, or a name that the
    /// scene gives a feature of its own.
    static bool isSpecial(const Rules& rules, const SymbolName& symbol)
    {
        constexpr std::string_view kFeatureWords[] = {"SCATTER", "BONUS", "WILD", "STICKY", "CROWN",
                                                      "ZEUS",    "GOLD",  "EGG",  "ITEM_13"};
        const auto inAny = [&symbol](std::span<const Pays> pays) {
            return std::ranges::any_of(pays, [&symbol](const Pays& each) { return each.symbols.contains(symbol.id); });
        };
        return symbol.type != SymbolType::kNormal || inAny(rules.lineBonuses) ||
               std::ranges::any_of(
                   rules.scatters,
                   [&symbol](const ScatterRule& each) { return each.awards.symbols.contains(symbol.id); }) ||
               std::ranges::any_of(kFeatureWords, [&symbol](std::string_view word) {
                   return symbol.name.find(word) != std::string_view::npos;
               });
    }

    /// A strip for each of the base strips' columns, of 1 to 16 names: the specials come at a rate drawn for the set,
    /// and now and then one name of the machine fills nearly every window.
    static std::vector<std::string> randomStrips(const ChainCase& chain, std::mt19937& bits)
    {
        const Rules& rules = chain.rules;
        std::vector<std::string_view> specials;
        std::vector<std::string_view> names;
        for (const SymbolName& symbol : rules.names) {
            if (symbol.twin == FreeTwin::kNone)
                continue;
            (isSpecial(rules, symbol) ? specials : names).push_back(symbol.name);
        }
        const auto below = [&bits](std::size_t limit) { return limit == 0 ? 0 : bits() % limit; };
        constexpr std::size_t kSpecialPercents[] = {2, 5, 10, 20, 35, 60, 90};
        const std::size_t specialPercent = kSpecialPercents[below(std::size(kSpecialPercents))];
        const bool oneRules = below(3) == 0;
        const std::string_view ruling = names.empty() ? specials.front() : names[below(names.size())];
        std::vector<std::string> strips;
        for (std::size_t column = 0; column < chain.normal.size(); ++column) {
            std::string strip;
            for (int cells = 1 + static_cast<int>(below(16)); cells > 0; --cells) {
                const bool special = !specials.empty() && (names.empty() || below(100) < specialPercent);
                const std::string_view name = special                     ? specials[below(specials.size())]
                                              : oneRules && below(10) < 8 ? ruling
                                                                          : names[below(names.size())];
                strip += (strip.empty() ? "" : " ") + std::string(name);
            }
            strips.push_back(strip);
        }
        return strips;
    }
};

TEST_P(StripSearch, EverySeriesRestsWithinTheBound)
{
    const int sets = setsToPlay();
    const ChainCase& chain = GetParam();
    std::mt19937 bits(static_cast<std::uint32_t>(seed() * 1000 + chain.gameId));
    double worst = 0;
    std::string worstStrips;
    bool tournamentEnded = false;
    for (int set = 0; set < sets; ++set) {
        const std::vector<std::string> strips = randomStrips(chain, bits);
        const std::string shown = testing::PrintToString(strips);
        SCOPED_TRACE("set " + std::to_string(set) + ": " + shown);
        const int hurried = timesLogged("free-spin series has been shown for");
        const int bounds = timesLogged(kSeriesBound);
        server.recordRequests();
        openOn(chain, StripTexts(strips.begin(), strips.end()));
        server.player()->experience = 0; // no level-up box to wait for the player before the series
        const double played = playChainOut(chain);
        std::cout << machineWithId(chain.gameId).name << " set " << set << ": at rest after " << played << " s of play"
                  << (timesLogged("free-spin series has been shown for") > hurried ? ", hurried" : "")
                  << (timesLogged(kSeriesBound) > bounds ? ", at its bound" : "") << " on " << shown << std::endl;
        EXPECT_LE(played, kLongestChain);
        // A tournament's prize paid with a series' report has not reached the pane at the result's OK, nor after the
        // game starts again, which is no matter of play time: the sums are compared only until a tournament ends.
        tournamentEnded = takeTournamentPrize() || tournamentEnded;
        if (!tournamentEnded)
            expectCoinsSettled();
        if (played > worst) {
            worst = played;
            worstStrips = shown;
        }
        quit();
        if (HasFatalFailure())
            return;
    }
    std::cout << machineWithId(chain.gameId).name << ": the longest of " << sets << " sets came to rest after " << worst
              << " s of play, on " << worstStrips << std::endl;
}

/// The first series row of each machine whose series renews itself.
std::vector<ChainCase> seriesStarters()
{
    std::vector<ChainCase> starters;
    for (const ChainCase& chain : kChainCases) {
        if (chain.bound == kSeriesBound &&
            std::ranges::none_of(starters, [&chain](const ChainCase& each) { return each.gameId == chain.gameId; }))
            starters.push_back(chain);
    }
    return starters;
}

INSTANTIATE_TEST_SUITE_P(, StripSearch, testing::ValuesIn(seriesStarters()),
                         [](const testing::TestParamInfo<ChainCase>& info) {
                             return std::string(machineWithId(info.param.gameId).name);
                         });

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
