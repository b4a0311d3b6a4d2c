/*
 * Plays slot machines through signed spin reports and checks what the server makes of them: the
 * balance, the level, the strips and the collections that pay a bonus. A test signs in, sends
 * reports with spin() or as raw text through post(), and compares the answer or the stored player.
 * The raw form is there for sending one report twice or altering it after signing. Within a test
 * the spins build on each other, so their order and amounts belong together.
 */
#include "server/ServerTest.h"
#include "server/services/Collections.h"
#include "server/services/Games.h"

namespace server {
namespace {

using Spins = ServerTest;

constexpr int kMiner = 4;

TEST_F(Spins, AreSettledOnceHoweverOftenTheyCome)
{
    const Session ann = signIn();
    const Money start = server->coins();
    const std::string report = spinReport(ann, kMiner, 3000, 5'000'000'000);
    // About five billion, more than 32 bits hold, so the answers are read with asInt64.
    const Money settled = start - 3000 + 5'000'000'000;

    EXPECT_EQ(post("player/spin", report)["credits"].asInt64(), settled);
    EXPECT_EQ(spin(ann, kMiner, 0, 50)["credits"].asInt64(), settled + 50);
    // A settled report must still be known after a restart. Its repeats answer with the present
    // balance, including the later 50, and leave the spin count at 2.
    restart();
    for (const char* suffix : {"&retry=1", "&retry=1", ""}) {
        const Json::Value again = post("player/spin", report + suffix);
        EXPECT_EQ(again["credits"].asInt64(), settled + 50);
        EXPECT_EQ(again["total_lifetime_spins"], 2);
    }

    // The old key vouches only for the report as it was.
    std::string altered = report + "&retry=1";
    altered.replace(altered.find("Won=5"), 5, "Won=6");
    EXPECT_THAT(post("player/spin", altered), IsRefused());
    EXPECT_EQ(server->coins(), settled + 50);
}

TEST_F(Spins, LostReportIsSettledByItsRetry)
{
    const Session ann = signIn();
    // The retry flag alone does not make a report a repeat: this one was never settled, so it
    // counts as the first spin.
    EXPECT_EQ(post("player/spin", spinReport(ann, kMiner, 100, 0) + "&retry=1")["total_lifetime_spins"], 1);
}

TEST_F(Spins, BadReportsChangeNothing)
{
    const Session ann = signIn();
    const Player before = *server->player();
    std::string inflated = spinReport(ann, kMiner, 100, 7);
    // Changes the win after signing, so the key no longer fits.
    inflated.replace(inflated.find("Won=7"), 5, "Won=8");

    // In order: an altered win, a negative bet, a negative win, an unknown machine, a bet one
    // above the balance, and a win that would overflow the balance.
    for (const std::string& report :
         {inflated, spinReport(ann, kMiner, -100, 0), spinReport(ann, kMiner, 100, -1), spinReport(ann, 17, 100, 0),
          spinReport(ann, kMiner, before.coins + 1, 0), spinReport(ann, kMiner, 0, std::numeric_limits<Money>::max())})
        EXPECT_THAT(post("player/spin", report), IsRefused()) << report;
    EXPECT_EQ(*server->player(), before);
}

TEST_F(Spins, LevelBringsABonusAndAHigherBet)
{
    const Session ann = signIn();
    const Json::Value before = spin(ann, kMiner, 999 * kCoin, 0);
    EXPECT_EQ(before["leveled_up"], false);

    // The bets add up to 999 + 3 = 1002 coins. The level takes 1000 of them, and 2 remain as
    // experience.
    const Json::Value after = spin(ann, kMiner, 3 * kCoin, 0);
    EXPECT_EQ(after["leveled_up"], true);
    EXPECT_EQ(after["level"], 2);
    EXPECT_EQ(after["experience"], 2);
    EXPECT_GT(after["leveled_up_bonus"].asInt(), 0);
    EXPECT_EQ(after["credits"].asInt(), before["credits"].asInt() - 3 * kCoin + after["leveled_up_bonus"].asInt());
    EXPECT_GT(after["denominations"].size(), before["denominations"].size());
}

TEST_F(Spins, EveryMachineButTheCircusHasStrips)
{
    const Session ann = signIn();
    for (const Game& game : kGames) {
        const Json::Value answer =
            getSigned("SlotsConfigure/getConfigure", "playerId=" + ann.id + "&gameId=" + std::to_string(game.id));
        // Compares two truths, so it also fails if the circus does have strips.
        EXPECT_EQ(answer["normal_columns"].size() >= 5, game.id != kCircus) << game.name;
    }
}

TEST_F(Spins, GeniePaysThePoolAtTheTarget)
{
    const Session ann = signIn();
    const Json::Value nearly = spin(ann, kAladdin, 500 * kCoin, 0, Collections::kLampTarget - 1);
    EXPECT_EQ(nearly["games"][0]["credits_to_award"], 0);
    EXPECT_EQ(nearly["games"][0]["bonus_s"], "105");

    // The count passes the target by 9, yet returns to 0 and not to 9. With no bet the pool stays
    // as it was, and "105" is paid as 10500.
    const Json::Value reached = spin(ann, kAladdin, 0, 0, 10);
    EXPECT_EQ(reached["games"][0]["credits_to_award"], 10500);
    EXPECT_EQ(reached["games"][0]["count"], 0);
    EXPECT_EQ(reached["credits"].asInt(), nearly["credits"].asInt() + 10500);
    EXPECT_EQ(spin(ann, kAladdin, 0, 0, -1)["games"][0]["credits_to_award"], 0);
}

TEST_F(Spins, EmblemsPassThreeStagesAndStartOver)
{
    const Session ann = signIn();
    // The count adds up until the last stage is paid: 39 + 2 = 41 reaches stage 1, and adding 0
    // does not pay it again. Then 41 + 500 is cut to 250 and jumps to stage 3, after which 3
    // starts a new count.
    const struct {
        int stars, count, stage;
        bool paid;
    } steps[] = {{39, 39, 0, false}, {2, 41, 1, true}, {0, 41, 1, false}, {500, 250, 3, true}, {3, 3, 0, false}};
    for (const auto& step : steps) {
        const Json::Value game = spin(ann, kCowboy, 100, 0, step.stars)["games"][0];
        EXPECT_EQ(game["count"], step.count);
        EXPECT_EQ(game["stage"], step.stage);
        EXPECT_EQ(game["credits_to_award"].asInt() > 0, step.paid);
    }

    // No spin comes in between, so time alone clears the count of 3.
    advance(Collections::kEmblemPeriod);
    EXPECT_EQ(getSigned("player/playerinfo", "playerId=" + ann.id + "&gameId=2")["games"][0]["count"], 0);
}

} // namespace
} // namespace server
