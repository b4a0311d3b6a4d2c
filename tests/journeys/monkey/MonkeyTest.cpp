// Lets the monkey loose in the lobby and in every game. A long run, or the repetition of one that failed, is
//
//     VELLAMORA_SEED=7 VELLAMORA_INPUTS=5000 journeys_tests --gtest_filter='*Shaking*/wheel'
//
// and VELLAMORA_LOG=1 adds every input and mishap to the output.

#include "journeys/monkey/Monkey.h"

#include "engine/Director.h"
#include "journeys/monkey/Books.h"
#include "journeys/monkey/Gremlin.h"
#include "journeys/monkey/HeldCheckRestart.h"
#include "journeys/monkey/Impostor.h"
#include "journeys/monkey/Ledger.h"
#include "journeys/monkey/Outage.h"
#include "journeys/monkey/PackBooks.h"
#include "journeys/monkey/ServerRestart.h"
#include "server/bingo/Bingo.h"
#include "slots/SlotMachine.h"

using namespace engine;

namespace {

constexpr int kUsualInputs = 120;
constexpr int kInputsInBout = 250;
/// A long series of free spins has to be sat out, but one tap comes back to rest within half an hour of play, whatever
/// the strips: a machine that keeps the monkey from its rest any longer, with a minute to spare, fails. A tap at rest
/// may start the next long series, so a screen has no way on only when the monkey cannot leave it in a few hours.
constexpr double kLongestTapToRest = 31 * 60;
constexpr double kLongestWayOn = 3 * 3600;

std::uint64_t fromEnvironment(const char* name, std::uint64_t usual)
{
    const char* value = std::getenv(name);
    return value ? std::strtoull(value, nullptr, 10) : usual;
}

std::string nameOf(const ListedGame* game)
{
    return game ? game->name : "lobby";
}

std::vector<const ListedGame*> lobbyAndGames()
{
    std::vector<const ListedGame*> places{nullptr};
    for (const ListedGame& game : kListedGames)
        places.push_back(&game);
    return places;
}

class Shaking : public Tour, public testing::WithParamInterface<const ListedGame*> {
protected:
    static std::uint64_t givenSeed() { return fromEnvironment("VELLAMORA_SEED", 1); }
    static std::uint64_t seed() { return std::hash<std::string>()(nameOf(GetParam())) + givenSeed(); }

    Shaking() : Tour({.announcements = !GetParam(), .firstPurchaseOffer = !GetParam(), .seed = seed()})
    {
        // Said beforehand, since a sanitizer leaves no time for last words.
        std::cout << "To repeat: VELLAMORA_SEED=" << givenSeed() << " VELLAMORA_INPUTS=" << inputs << std::endl;
        server.recordRequests();
        monkey.whileDown = [this] {
            if (gremlin.awake)
                gremlin.packs.stopAnUnpacking(java.answers["getExtPath"]);
        };
    }

    void playBout()
    {
        books.forgetLag();
        for (const int last = std::min(monkey.inputs() + kInputsInBout, inputs); monkey.inputs() < last;) {
            const double away = monkey.timeAway();
            monkey.act();
            watchTapsComeToRest();
            // Time away and a silence are no time in which the game could hear an answer: the lag counts afresh.
            const bool satOut = gremlin.awake && outage.mayStrike();
            if (satOut)
                monkey.sitOut();
            if (satOut || monkey.timeAway() != away)
                books.forgetLag();
            else if (!gremlin.hasMisled() && !gremlin.hasLostAnswers())
                books.watchPowerups();
            else
                books.forgetLag();
        }
    }

    /// With the server behaving again, taps alone lead to another scene, or end the game through one of its boxes.
    void expectWayOn()
    {
        const Weak<Scene> scene = Director::get().runningScene();
        for (const double began = now(); !hasEnded() && Director::get().runningScene() == scene; play(0.5f)) {
            watchTapsComeToRest();
            if (now() - began > kLongestWayOn)
                giveUp("This screen has no way on");
            monkey.seekWayOn();
        }
    }

    /// The clock of a tap runs from the machine's last rest, through the monkey's inputs and its search for a way on,
    /// but not while the game is away.
    void watchTapsComeToRest()
    {
        const double played = now() - monkey.timeAway();
        const auto* machine = find<tollvane::slots::SlotMachine>();
        const bool inSeries = machine && machine->isInFree();
        seriesMet += inSeries && !wasInSeries;
        wasInSeries = inSeries;
        if (!tapUnderWay())
            lastRest = played;
        longestTap = std::max(longestTap, played - lastRest);
        if (played - lastRest > kLongestTapToRest)
            giveUp("A tap has not come back to rest");
    }

    bool tapUnderWay() const
    {
        const auto* machine = find<tollvane::slots::SlotMachine>();
        return machine && (machine->isInFree() || machine->isBusy());
    }

    /// A bout with the gremlin awake may end in a stop while a pack is unpacked.
    void expectBooksToAgreeAfterRestart(bool gremlinWasAwake)
    {
        quit();
        if (gremlinWasAwake)
            gremlin.packs.stopAnUnpacking(java.answers["getExtPath"]);
        start();
        waitForLobby();
        packBooks.expectAbsentOrWhole("after a restart");
        EXPECT_EQ(shownCoins(), server.coins());
        EXPECT_LE(server.spinsSettled(), spinsReported());
        runShortOfPowerups();
    }

    /// A bingo player who owns no power-ups is offered a pack by the meter, whose purchase and use are then in play
    /// together. Done in the lobby, so that the room hears of it on the way in.
    void runShortOfPowerups()
    {
        if (GetParam() && GetParam()->hall == Hall::BingoRooms)
            server.service<server::bingo::Bingo>()->setStock(*server.player(), {});
    }

    /// A report that is sent again counts once.
    int spinsReported() const
    {
        std::set<std::string> reports;
        for (const std::string& request : server.requests("player/spin"))
            reports.insert(request.substr(0, request.find("&retry=")));
        return static_cast<int>(reports.size());
    }

    const int inputs = static_cast<int>(fromEnvironment("VELLAMORA_INPUTS", kUsualInputs));
    Monkey monkey{*this, GetParam(), seed()};
    Gremlin gremlin{server, seed()};
    Outage outage{*this, gremlin, ~seed()};
    Impostor impostor{*this};
    Books books{*this};
    PackBooks packBooks{*this};
    HeldCheckRestart heldCheckRestart{*this, gremlin, books};
    ServerRestart serverRestart{*this, gremlin, books, seed() ^ 0x5e41};
    Ledger ledger{server};
    double lastRest = 0;
    double longestTap = 0;
    bool wasInSeries = false;
    int seriesMet = 0;
};

TEST_P(Shaking, LeavesAWayOnAndTheBooksInOrder)
{
    if (GetParam())
        install(*GetParam());
    startInLobby();
    runShortOfPowerups();

    // Books that disagree at the end of a bout are told, and the next sign-in puts the game right again, so the monkey
    // plays on and tells each bout whose books disagree.
    for (int bout = 0; monkey.inputs() < inputs; ++bout) {
        // Every fourth bout is left to the monkey alone, which then gets further into the game, and every other one
        // to a gremlin that only delays, loses and refuses, after which the books must agree; every other one of those
        // loses no answer, so that the power-ups too are watched all along.
        gremlin.awake = bout % 4 != 3;
        gremlin.garbles = bout % 2 == 0;
        gremlin.losesAnswers = bout % 8 != 5;
        gremlin.startBout();
        outage.startBout();
        playBout();
        gremlin.awake = false;
        heldCheckRestart.mayStrike();
        serverRestart.mayStrike();
        // What it holds back is served before the books are taken, in this start of the game or the next.
        if (gremlin.hasHeldBack())
            play(std::chrono::duration<float>(Gremlin::kLongestLateServing).count());
        impostor.actForAnother();
        impostor.sayBadLines();
        if (!gremlin.hasMisled()) {
            SCOPED_TRACE("bout " + std::to_string(bout) + ", after " + std::to_string(monkey.inputs()) + " inputs");
            books.expectToAgreeAtRest(gremlin.hasLostAnswers());
        }
        packBooks.expectAbsentOrWhole("at rest");
        ledger.expectEachChargedOnce("bout " + std::to_string(bout));
        expectWayOn();
        expectBooksToAgreeAfterRestart(bout % 4 != 3);
        impostor.expectUtf8Answers();
        packBooks.expectFetchable(gremlin.packs.spoiled());
        gremlin.packs.forgetSpoiled();
    }

    ledger.expectEachChargedOnce("at the end");
    // A garbled answer may name any picture.
    if (gremlin.mishaps() > 0)
        allowFault("missing ");
    std::cout << monkey.inputs() << " inputs, " << monkey.inputsAtHome() << " of them in " << nameOf(GetParam()) << "; "
              << gremlin.mishaps() << " mishaps in " << server.requests().size() << " requests; " << seriesMet
              << " series met, " << timesLogged("free-spin series has been shown for")
              << " hurried, the longest tap at rest after " << longestTap << " s of play" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Monkey, Shaking, testing::ValuesIn(lobbyAndGames()),
                         [](const auto& place) { return nameOf(place.param); });

} // namespace
