/*
 * Plays the circus slot machine through its screens against a test server and compares what the
 * player sees with what the server holds. The fixture queues boards on the server, taps spin,
 * waits for the machine to rest, then reads the board back from the pictures on the reels. Other
 * tests drop, delay, garble or replace answers instead. Boards and faults have to be planned
 * before the tap that sends the spin. Amounts are in hundredths, so 45000 is shown as $ 450.0.
 */
#include "circus/BigWinLayer.h"
#include "circus/CircusSlotsScene.h"
#include "circus/SlotsWheel.h"
#include "core/Util.h"
#include "engine/MenuItem.h"
#include "journeys/Journey.h"
#include "server/circus/Circus.h"

namespace {

using server::Board;

// A board is five wheels of three rows. Symbols 1 to 10 are ordinary, 11 is wild and 12 is
// scatter. Here the first two wheels share no symbol, and there is no wild or scatter.
const Board kNothing = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 1, 2}, {3, 4, 5}};
// Symbol 5 stands in the middle row of the first three wheels, and the fourth wheel breaks the
// run.
const Board kThreeFives = {{1, 5, 2}, {3, 5, 4}, {6, 5, 7}, {8, 9, 10}, {1, 2, 3}};
// Symbol 10 fills the middle row of all five wheels, with more of it and wilds around, for a win
// that climbs through the tiers.
const Board kClowns = {{10, 10, 2}, {3, 10, 11}, {6, 10, 10}, {8, 10, 11}, {1, 10, 3}};
// Differs from kNothing in one cell: the last row of the third wheel is wild.
const Board kMiddleWild = {{1, 2, 3}, {4, 5, 6}, {7, 8, 11}, {10, 1, 2}, {3, 4, 5}};
// One scatter each on the first, third and fifth wheels, which starts free spins.
const Board kScatters = {{12, 1, 2}, {3, 4, 5}, {6, 12, 7}, {8, 9, 10}, {1, 2, 12}};

constexpr char kSpinPath[] = "circus/app/circus.vlmspin";
constexpr char kHistoryPath[] = "circus/app/circus.vlmgethistory";

class CircusJourney : public Journey {
protected:
    // Replaces the queue, so boards left over from an earlier deal are dropped, not played first.
    void deal(std::deque<Board> boards) { server.service<server::Circus>()->nextBoards = std::move(boards); }

    void spinOn(const Board& board)
    {
        deal({board});
        tap("spin_btn.png");
    }

    /// Until the spin button is back and the coins have been counted.
    void waitForRest()
    {
        // The long limit leaves room for big wins and whole series, during which the button is
        // away.
        waitFor("spin_btn.png", 120);
        play(1.1f);
    }

    /// The symbol that shows in a row of a wheel; 0 where the cell is hidden.
    int symbolAt(const SlotsWheel* wheel, int row) const
    {
        for (int symbol = 1; symbol <= 12; ++symbol) {
            // Picture names count from 0, so symbol 5 is circus_item_4.png; wild and scatter go by
            // name.
            const std::string name = symbol == 11 ? "wild" : symbol == 12 ? "scatter" : std::to_string(symbol - 1);
            // The search covers the pictures of all wheels, and only one within 30 units of the
            // asked cell counts. A hidden cell matches none and falls through to 0.
            for (const engine::Node* picture : findAll("circus_item_" + name + ".png"))
                if (picture->worldPosition().distanceTo(wheel->getItemPosition(row)) < 30)
                    return symbol;
        }
        return 0;
    }

    /// The symbols that the reels show; 0 where a cell is hidden.
    Board shownBoard() const
    {
        Board board(5, std::vector<int>(3));
        const auto wheels = findAll<SlotsWheel>();
        // Cell 7, for example, is wheel 2, row 1. This relies on findAll giving the wheels in
        // board order, so that the result compares directly with a dealt board.
        for (int cell = 0; cell < 15; ++cell)
            board[cell / 3][cell % 3] = symbolAt(wheels[cell / 3], cell % 3);
        return board;
    }

    // Compares at once, so call it when the shown coins have finished counting.
    void expectServersCoins() { EXPECT_EQ(shownCoins(), server.player()->coins); }

    /// Plays the free spins still to come, and compares the coins once each result has been counted.
    void playOutSeries()
    {
        const CircusSlotsScene* machine = find<CircusSlotsScene>();
        while (!shows("credits_won.png")) {
            const std::int64_t won = machine->getWon();
            // A new result is noticed by a change in the amount won. One that wins nothing goes
            // unnoticed, and the wait runs on to the next win or to the summary, which also ends
            // the loop.
            waitUntil("the next result", [&] { return machine->getWon() != won || shows("credits_won.png"); });
            play(1.05f);
            expectServersCoins();
        }
    }

    void leave()
    {
        tap("to_lobby_btn.png");
        waitForLobby();
        expectServersCoins();
    }
};

TEST_F(CircusJourney, ALineWinAndABigWinThroughItsTiers)
{
    openMachine(kCircus);
    const auto before = server.player()->coins;
    spinOn(kThreeFives);
    waitForRest();
    // The bet is 30 × 100 = 3000 and the line pays 15 × 100 = 1500, so the player ends 1500 down.
    EXPECT_EQ(server.player()->coins, before + (15 - 30) * 100);
    EXPECT_EQ(shownBoard(), kThreeFives);
    EXPECT_EQ(timesPlayed("win_short"), 1);
    expectServersCoins();
    play(0.4f);
    screenshot("circus-line");

    spinOn(kClowns);
    // The tiers must appear in this order, as each wait starts only when the one before has been
    // met.
    waitFor("big_win.png");
    waitFor("super_win.png");
    waitFor("mega_win.png");
    play(0.6f);
    screenshot("circus-big-win");
    waitForRest();
    EXPECT_FALSE(find<BigWinLayer>());
    EXPECT_EQ(shownBoard(), kClowns);
    expectServersCoins();
    leave();
}

TEST_F(CircusJourney, TheTargetTurnsSymbolsWild)
{
    openMachine(kCircus);
    spinOn(kMiddleWild);
    waitFor("target.png");
    play(6);
    screenshot("circus-target");
    waitForRest();

    const Board paid = shownBoard();
    // Only one wild was dealt, so the others come from the target. The check for 0 makes sure that
    // no cell was left hidden.
    EXPECT_GE(server::countOn(paid, 11), 3);
    EXPECT_EQ(server::countOn(paid, 0), 0);
    expectServersCoins();

    leave();
    // The reopened machine has to take its board from the server, so equality shows that the wilds
    // were in the server's result and not just drawn on the reels.
    openMachine(kCircus);
    EXPECT_EQ(shownBoard(), paid) << "the server's own record of the board";
}

TEST_F(CircusJourney, ASeriesGrowsOutlastsARestartAndFlipsBack)
{
    openMachine(kCircus);
    spinOn(kScatters);
    waitFor("circus_texiao_5.png");
    screenshot("circus-anticipation");
    waitFor("touch_to_start.png");
    play(0.8f);
    screenshot("circus-award");
    for (const char* stop : {"reel_special_stop_01", "reel_special_stop_02", "reel_special_stop_03"})
        EXPECT_EQ(timesPlayed(stop), 1) << stop;
    // Read after the spin that started the series is paid for, so the difference at the end is
    // what the free spins won.
    const auto beforeSeries = server.player()->coins;
    expectServersCoins();

    // Eight free spins and eight more from the scatters on the second board make 16. The other
    // fifteen boards win.
    std::deque<Board> series(16, kThreeFives);
    series[1] = kScatters;
    deal(series);
    tap("touch_to_start.png");
    play(0.8f);
    screenshot("circus-flip");
    waitFor("more_spin_award.png");
    screenshot("circus-more-spins");
    waitUntilGone("more_spin_award.png");
    play(3);

    // This is the journey's own restart, not server.restart(): the series must go on from where
    // the server has it.
    restart();
    openMachine(kCircus);
    EXPECT_TRUE(shows("circus_item_bg_free.png"));
    play(4);
    screenshot("circus-free-spins");
    playOutSeries();
    play(1);
    EXPECT_TRUE(shows("$ 450.0"));
    screenshot("circus-summary");
    waitForRest();
    // The last free spin dealt kThreeFives, so seeing kScatters means that the machine went back
    // to the board that started the series.
    EXPECT_EQ(shownBoard(), kScatters);
    // Spread over the fifteen winning boards this is 3000 each, twice what the same line pays in
    // an ordinary spin.
    EXPECT_EQ(server.player()->coins, beforeSeries + 45000);
    expectServersCoins();

    // Forgets the sounds of the series, so that the count below covers the next spin alone.
    sounds().clear();
    spinOn(kNothing);
    EXPECT_EQ(timesPlayed("free_spin_bg"), 1);
    waitForRest();
    leave();
}

TEST_F(CircusJourney, AutoSpinEndsWhenTheCoinsDoAndLeavesAWayOut)
{
    startInLobby();
    // Enough for three spins of 3000 with 5 left over: 9005, 6005, 3005, 5. Ten are asked for, and
    // the fourth cannot be paid. It is set before the machine opens.
    server.player()->coins = 3 * 3000 + 5;
    openMachine(kCircus);
    deal({kNothing, kNothing, kNothing});
    tap("autospin_btn.png");
    tap("10");
    tap("pop_close.png");
    EXPECT_EQ(shownCoins(), 5);
    leave();
}

TEST_F(CircusJourney, ALevelUpEndsAutoSpinAndLeavesAWayOut)
{
    openMachine(kCircus);
    server.recordRequests();
    server.replaceNextAnswer(kSpinPath, R"({"status":"ok","result":{
        "data":[{"matrix":[[1,2,3],[4,5,6],[7,8,9],[10,1,2],[3,4,5]]}],
        "account":{"exp":1,"is_level_up":true,"level":2,"level_up_bonus":100}}})");
    tap("autospin_btn.png");
    tap("10");
    tap("leveup_ok.png");
    // Time in which auto spin would send another request if the level up had not ended it.
    play(5);
    EXPECT_EQ(server.requests(kSpinPath).size(), 1u);
    // The coin check of leave() is left out, because the answer with its bonus was written by hand
    // and need not match the server's account.
    tap("to_lobby_btn.png");
    waitForLobby();
}

TEST_F(CircusJourney, ASpinWhoseAnswerIsLostIsNotSentAgain)
{
    openMachine(kCircus);
    server.recordRequests();
    const server::Money before = server.coins();
    server.dropNextAnswer(kSpinPath);
    spinOn(kNothing);
    waitForText("Unable to reach game server");
    tap("OK");
    waitForLobby();
    // Leaves time for a second request to show up before they are counted.
    play(1);
    EXPECT_EQ(server.requests(kSpinPath).size(), 1u);
    EXPECT_NE(server.coins(), before) << "the spin was taken, and sent once";
    EXPECT_TRUE(shows(Util::formatCoins(server.coins())));
}

TEST_F(CircusJourney, ASpinWhoseAnswerIsLostLeavesTheLobbyShowingTheServersCoins)
{
    using namespace std::chrono_literals;
    // Each case plans its faults before the spin is sent; what names the case in a failure
    // message.
    struct Loss {
        const char* what;
        void (*plan)(server::Server& server);
    };
    const Loss losses[] = {
        {"answer lost on a winning board", [](server::Server& server) { server.dropNextAnswer(kSpinPath); }},
        {"request lost", [](server::Server& server) { server.dropNextRequest(kSpinPath); }},
        {"answer lost, and the server slow to tell the coins",
         [](server::Server& server) {
             server.dropNextAnswer(kSpinPath);
             server.delayNextAnswer(kHistoryPath, 5s);
         }},
        {"answer lost, and the first answer that tells the coins garbled",
         [](server::Server& server) {
             server.dropNextAnswer(kSpinPath);
             server.garbleNextAnswer(kHistoryPath);
         }},
        {"answer lost, and the first ask for the coins lost too",
         [](server::Server& server) {
             server.dropNextAnswer(kSpinPath);
             server.dropNextRequest(kHistoryPath);
         }},
    };
    for (const auto& [what, plan] : losses) {
        SCOPED_TRACE(what);
        openMachine(kCircus);
        plan(server);
        // A winning board tells the outcomes apart: the server is 1500 down if it took the spin
        // and unchanged if the request was lost. A client that only took off its bet would be 3000
        // down.
        spinOn(kThreeFives);
        waitForText("Unable to reach game server");
        tap("OK");
        waitForLobby();
        play(1);
        expectServersCoins();
    }
}

TEST_F(CircusJourney, AnAnswerThatCannotBeShownLeadsBackToTheLobby)
{
    const std::string board = R"("matrix":[[1,2,3],[1,2,3],[1,2,3],[1,2,3],[1,2,3]])";
    // In turn: no result at all, one wheel instead of five, a symbol 13 beyond the last one, and a
    // whole board with a winning combination that does not fit it.
    const std::string results[] = {"", R"({"matrix":[[1,2,3]]})",
                                   R"({"matrix":[[1,2,3],[1,2,3],[1,2,13],[1,2,3],[1,2,3]]})",
                                   "{" + board + R"(,"combinations":[{"winLine":[3],"lineChoose":[1]}]})"};
    for (const std::string& result : results) {
        openMachine(kCircus);
        server.replaceNextAnswer(kSpinPath, R"({"status":"ok","result":{"data":[)" + result + "]}}");
        spinOn(kNothing);
        waitForText("Unable to reach game server");
        tap("OK");
        waitForLobby();
    }
}

TEST_F(CircusJourney, ASeriesThatEndsWithoutHistoryReturnsToItsLastBoard)
{
    openMachine(kCircus);
    spinOn(kScatters);
    waitFor("touch_to_start.png");
    // Planned after the scatter spin has been answered, so it replaces the answer to the free
    // spins. Its matrix is kNothing, and its total does not fit in 32 bits.
    server.replaceNextAnswer(kSpinPath, R"({"status":"ok","result":{"data":[{"total_win":5000000000,
        "matrix":[[1,2,3],[4,5,6],[7,8,9],[10,1,2],[3,4,5]]}]}})");
    tap("touch_to_start.png");
    waitForText("$ 50.0M");
    waitForRest();
    // Unlike the series that flips back to kScatters, this one has no history to return to, so its
    // own last board stays.
    EXPECT_EQ(shownBoard(), kNothing);

    sounds().clear();
    spinOn(kNothing);
    EXPECT_EQ(timesPlayed("free_spin_bg"), 1) << "the music that the series stopped";
    waitForRest();
    // The hand-written win was never on the server, so the shown coins must be back at the
    // server's figure after one ordinary spin.
    expectServersCoins();
}

TEST_F(CircusJourney, AWheelRestsOnTheLastColumnItWasGiven)
{
    openMachine(kCircus);
    SlotsWheel* wheel = findAll<SlotsWheel>().front();
    int stops = 0;
    // The wheel is driven directly here, without a spin, and its callbacks are set so that the
    // test counts the stops itself.
    wheel->setWillStopCallBack([] {});
    wheel->setStopedCallBack([&] { ++stops; });
    const auto shown = [&] { return std::vector{symbolAt(wheel, 0), symbolAt(wheel, 1), symbolAt(wheel, 2)}; };

    wheel->reset({11, 5, 12});
    EXPECT_EQ(drawCallsOf(*wheel), 2) << "all cells in one draw call, and all symbols in another";
    wheel->hideItem(0);
    EXPECT_EQ(shown(), (std::vector{0, 5, 12}));
    wheel->showAllItem();

    wheel->start();
    play(0.2f);
    EXPECT_EQ(drawCallsOf(*wheel), 2) << "also while a fourth item is in view";
    wheel->stop({1, 2, 3}, 1);
    // Given before the first stop is due, so it takes its place: the wheel rests on 4, 5, 6 and
    // reports one stop, not two.
    wheel->stop({4, 5, 6}, 0.5f);
    play(1.5f);
    EXPECT_EQ(shown(), (std::vector{4, 5, 6}));
    EXPECT_EQ(stops, 1);
    wheel->hideItem(2);
    EXPECT_EQ(shown(), (std::vector{4, 5, 0}));
    wheel->showAllItem();

    wheel->start();
    wheel->stop({7, 8, 9}, 0.5f);
    play(0.2f);
    // Starting again 0.2 into a stop due at 0.5 cancels it. After another 1 the wheel still turns
    // and the count is still 1.
    wheel->start();
    play(1);
    EXPECT_TRUE(wheel->isStarted());
    EXPECT_EQ(stops, 1);
    wheel->stop({7, 8, 9}, 0);
    // Even a stop without delay needs time to bring the wheel to rest.
    play(0.5f);
    EXPECT_EQ(shown(), (std::vector{7, 8, 9}));
}

TEST_F(CircusJourney, ThePayTableDemonstratesTheTarget)
{
    // The arrow is tapped by its place, 150 units to the right of the centre of the back button.
    const engine::Vec2 toRightArrow{150, 0};
    openMachine(kCircus);
    tap("pay_table_btn.png");
    screenshot("circus-pays-1");
    tapAt(centreOf("circus_paytable_back.png") + toRightArrow);
    waitFor("paytable1.png");
    screenshot("circus-pays-2");
    tapAt(centreOf("circus_paytable_back.png") + toRightArrow);
    for (int loop = 0; loop < 2; ++loop) {
        waitFor("target.png");
        play(5);
        screenshot("circus-pays-3");
        // Without this wait the second pass could find the same target again and would not show
        // that the demonstration repeats.
        waitUntilGone("target.png");
    }
    tap("circus_paytable_back.png");
    EXPECT_FALSE(shows("paytable_bg.png"));
}

TEST_F(CircusJourney, WinsAndTiersBeyondTwoBillionHundredthsAreShownWhole)
{
    openMachine(kCircus);
    // The win and both tiers are above 2,147,483,647, the largest signed 32-bit number, so cutting
    // them short anywhere would change the tier or the text.
    server.replaceNextAnswer(kSpinPath, R"({"status":"ok","result":{"data":[{"win":5000000000,
        "matrix":[[1,2,3],[4,5,6],[7,8,9],[10,1,2],[3,4,5]]}],
        "win_type":{"BIG_WIN":3000000000,"MEGA_WIN":5000000000}}})");
    spinOn(kNothing);
    waitFor("super_win.png");
    waitForText("$ 50,000,000.00");
    waitForRest();
    EXPECT_TRUE(shows("50,000,000.00"));
}

TEST_F(CircusJourney, TheMachineFitsWideWindows)
{
    const engine::Size kWindows[] = {{1280, 720}, {2400, 1080}};
    for (int device = 0; device < std::ssize(kWindows); ++device) {
        const engine::Size window = kWindows[device];
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        // The size is set before the device is switched and the machine opened, so the scene is
        // laid out for this window.
        setWindowSize(static_cast<int>(window.width), static_cast<int>(window.height));
        switchDevice(device + 1);
        openMachine(kCircus);

        spinOn(kThreeFives);
        waitForRest();
        screenshot("circus-line");
        const engine::Rect pane = find("spin_btn.png")->worldBounds();
        for (const SlotsWheel* wheel : findAll<SlotsWheel>()) {
            const engine::Rect reel = wheel->worldBounds();
            const engine::Rect screen(0, 0, window.width, window.height);
            // Two opposite corners inside the screen mean that the whole reel is inside.
            EXPECT_TRUE(screen.contains({reel.x, reel.y}) && screen.contains({reel.right(), reel.top()}));
            // Heights grow upwards, so the lower edge of a reel may not lie below the top of the
            // spin button.
            EXPECT_GE(reel.y, pane.top()) << "the reels stand above the control pane";
        }

        spinOn(kClowns);
        waitFor("mega_win.png");
        play(0.6f);
        screenshot("circus-big-win");
        waitForRest();

        tap("pay_table_btn.png");
        screenshot("circus-pays-1");
        tap("circus_paytable_back.png");

        spinOn(kScatters);
        waitFor("touch_to_start.png");
        play(0.8f);
        screenshot("circus-award");
        // One award of three scatters gives eight free spins, so eight boards cover the series.
        deal(std::deque<Board>(8, kThreeFives));
        tap("touch_to_start.png");
        waitFor("credits_won.png", 120);
        play(1);
        screenshot("circus-summary");
        waitForRest();
    }
}

} // namespace
