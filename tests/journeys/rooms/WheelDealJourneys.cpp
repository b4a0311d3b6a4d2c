/*
 * Plays the wheel-deal room through its cycle: wheels are collected by spins, the twentieth
 * unlocks the jackpot wheel, and when the unlocked phase runs out a draw picks a winner and the
 * room gives way to the wheel's own scene until the win is back on the panel. The tests rig
 * boards, dice and collections on the server, act on the screen, and compare the two sides. Later
 * ones break the cycle with lost spins, late polls and malformed answers. Rigged values must be in
 * place before the step that uses them.
 */
#include "core/Util.h"
#include "engine/EditBox.h"
#include "engine/Log.h"
#include "journeys/rooms/WheelJourney.h"
#include "rooms/CCNodeUser.h"
#include "rooms/RoomPaytable.h"
#include "rooms/onlineslots/HotSlotReel.h"
#include "rooms/wheel/RollScene.h"
#include "rooms/wheel/WheelMsgLayer.h"

using namespace testing;
using namespace server::wheel_rules;

namespace {

class WheelDeal : public WheelJourney {
protected:
    // Its wheel lies on the second reel in the middle row, so pictureAt(1, 1) tells how the wheel
    // symbol looks in the current phase.
    static inline const server::Board kOneWheel = {{0, 1, 2}, {3, kWheel, 5}, {6, 7, 8}, {0, 1, 2}, {3, 4, 5}};

    std::string pictureAt(int reel, int row) { return scene().slotMachine->reels[reel]->getItem(row)->pictureName(); }

    // Symbols are numbered, and number n has the picture "sn.png": a 7 on the board must show as
    // "s7.png".
    void expectReelsToShow(const server::Board& board)
    {
        for (int reel = 0; reel < 5; ++reel) {
            for (int row = 0; row < 3; ++row)
                EXPECT_EQ(pictureAt(reel, row), engine::format("s%d.png", board[reel][row])) << reel << "," << row;
        }
    }

    /// The texts and pictures of the wheel's cells, those above the window's edge included.
    static std::vector<std::string> cellsOn(const RollScene& show)
    {
        std::vector<std::string> cells;
        // The figures hang on the first child of the outer wheel, in the order of its children, so
        // callers compare them without regard to order.
        for (engine::Node* part : show.outerWheel->children().front()->children()) {
            const auto* label = dynamic_cast<engine::TextNode*>(part);
            cells.push_back(label ? label->text() : part->pictureName());
        }
        return cells;
    }

    /// The figure of the wheel that lies in that direction from its hub, in degrees clockwise from the top.
    std::string figureTowards(RollScene& show, float degrees)
    {
        // Sine for x and cosine for y put 0 degrees at the top and let the angle grow clockwise:
        // 90 degrees gives the offset (236, 0), to the right of the hub. A label within 3 units of
        // that spot counts as lying there.
        const float angle = engine::toRadians(degrees);
        const engine::Vec2 spot = show.outerWheel->worldPosition() + engine::Vec2(sin(angle), cos(angle)) * 236;
        for (engine::Node* figure : show.outerWheel->children().front()->children()) {
            if (auto* label = dynamic_cast<engine::TextNode*>(figure);
                label && label->worldPosition().distanceTo(spot) < 3)
                return label->text();
        }
        // A word that no figure can equal, so that a miss appears in the test's message instead of
        // stopping it.
        return "nothing";
    }
};

// One rigged spin is followed through all that it changes: the board, the request, the wallet, the
// panel, the collected wheels, the sounds and the lines shown in turn. A blank spin then has to
// clear it all away.
TEST_F(WheelDeal, ASpinShowsTheServersBoardLinesAndWheels)
{
    enterQuietRoom();
    play(1);
    screenshot("wheel_room");
    EXPECT_EQ(timesPlayed("phase1_bg"), 1);
    // Six steps up and one down leave the bet five steps above the lowest, which went from 3.0 to
    // 30.0.
    for (int taps = 0; taps < 6; ++taps)
        tap("add_bet_btn_multi.png");
    tap("reduce_bet_btn_multi.png");
    EXPECT_EQ(panel().totalBetLabel->text(), "30.0");

    // Four sevens with a wild on the middle line, three cherries on the top line, and two wheels.
    const server::Board board = {{kCherries, kSeven, kJack},
                                 {kCherries, kSeven, kQueen},
                                 {kCherries, kWild, kWheel},
                                 {kKing, kSeven, kAce},
                                 {kWheel, kBell, kDiamond}};
    const server::Money before = server.coins();
    spinTo(board);
    const Json::Value result = onServer([](WheelRoom&, Seat& own) { return own.lastSpin; });
    expectReelsToShow(board);
    EXPECT_THAT(server.requests("slotswheel/spin"), ElementsAre(HasSubstr("b=100&")));
    // The request names a bet of 100, and the spin costs 3000 coins in all, which is the 30.0 on
    // the panel. The win is taken from the server's own result, so the test does not repeat the
    // pay table.
    EXPECT_EQ(server.coins(), before - 3000 + result["totalWin"].asInt64());
    expectCoinsSettled();
    EXPECT_EQ(panel().winLabel->text(), Util::formatChips(result["totalWin"].asInt64()));
    EXPECT_EQ(scene().wheelCountLabel->text(), "2");
    EXPECT_EQ(scene().bankLabel->text(), "$2.0");
    // One stop for each of the five reels, and one burst for each of the two wheels.
    EXPECT_EQ(timesPlayed("wheel/sound/reel_stop"), 5);
    EXPECT_EQ(timesPlayed("wheel_bust"), 2);
    EXPECT_GT(count("penqian.png"), 2);

    play(1.05f);
    EXPECT_THAT(scene().slotMachine->slotLine->shownLines(), ElementsAre(0));
    EXPECT_EQ(count("choose_frame.png"), 4);
    screenshot("wheel_win");
    play(2.1f);
    EXPECT_THAT(scene().slotMachine->slotLine->shownLines(), ElementsAre(1));
    EXPECT_EQ(count("choose_frame.png"), 3);

    const double tapped = now();
    spinTo(kBlankBoard);
    EXPECT_THAT(now() - tapped, AllOf(Ge(3.3), Le(5.0))) << "about two seconds of turning, and 2.3 of stopping";
    EXPECT_EQ(count("choose_frame.png"), 0);
    EXPECT_EQ(count(ofType<tollvane::onlineslots::HotItem>().in(scene().slotMachine->reels[0])), 3)
        << "the symbols of the last win are back, and those outside the window stay hidden";
    EXPECT_EQ(panel().winLabel->text(), "0.0");
}

// A tap to the left on the first page and one to the right on the last must both change nothing.
TEST_F(WheelDeal, ThePayTableTurnsWithoutWrapping)
{
    enterQuietRoom();
    tap("pay_table_btn_multi.png");
    tap("paytable_left.png");
    // The tap at the end of the loop also comes after the last page, so the check below the loop
    // sees whether the table went back to the start.
    for (const std::string page : {"linepays", "special", "bonus1", "bonus2", "bonus3", "winlines"}) {
        EXPECT_TRUE(shows("img_paytable_" + page + ".png"));
        screenshot("wheel_paytable_" + page);
        tap("paytable_right.png");
    }
    EXPECT_TRUE(shows("img_paytable_winlines.png"));
    tap("paytable_home.png");
    waitUntilGone(ofType<RoomPaytable>());
    spinTo(kBlankBoard);
}

// The whole cycle with the own player as the winner: unlocking, a spin in the unlocked phase, the
// draw, the show with its chat and emoji, and the return to a room that starts collecting again.
TEST_F(WheelDeal, FromTheTwentiethWheelThroughTheDrawAndBackWithTheWin)
{
    enterQuietRoom();
    const std::string name = server.player()->name;
    onServer([](WheelRoom& room, Seat& own) {
        for (Seat& seat : room.seats)
            room.collectionOf(seat) = {3, 4000};
        room.collectionOf(own) = {19, 12340};
    });
    // Rigged before the spin that unlocks the wheel, since that is when its kind is rolled.
    server.service<server::WheelDeal>()->dice.rig({2}); // the kind of wheel
    spinTo(kOneWheel);
    waitFor("img_msg_phase2.png");
    play(1);
    screenshot("wheel_unlocked");
    EXPECT_THAT(textsIn(ofType<WheelMsgLayer>()), ElementsAre(name));
    waitUntilGone(ofType<WheelMsgLayer>());
    EXPECT_FALSE(shows("img_bg1.png"));

    spinTo(kOneWheel);
    screenshot("wheel_phase2");
    // The same symbol on the same board looks different while a wheel is unlocked: s13 here, and
    // s10 again after the draw.
    EXPECT_EQ(pictureAt(1, 1), "s13.png");
    EXPECT_EQ(timesPlayed("phase2_spin"), 1);
    // Read after the second spin, so that nothing but the draw's win may change the coins from
    // here to the end.
    const server::Money before = server.coins();

    // The lot is rolled when the unlocked phase runs out, so it has to be rigged while that phase
    // still lasts.
    server.service<server::WheelDeal>()->dice.rig({0}); // the winner's lot
    waitFor("img_msg_phase3.png", 40);
    const int pollsBeforeShow = polls();
    play(0.9f);
    screenshot("wheel_winner");
    // The tap goes to the place of the button and must have no effect: the two spins made so far
    // remain the only ones.
    tapAt(centreOf("spin_btn.png"));
    EXPECT_THAT(server.requests("slotswheel/spin"), SizeIs(2)) << "the room takes no taps any more";
    EXPECT_EQ(polls(), pollsBeforeShow);
    // The server's record of the draw says where the wheel must stop and what it pays, and the
    // checks of the show below are made against it.
    const Json::Value draw = onServer([](WheelRoom& room, Seat&) { return room.lastDraw(); });

    RollScene& show = *waitFor<RollScene>();
    EXPECT_THAT(textsIn(show.seats.front()), IsSupersetOf({name, "$" + Util::formatChips(before)}));
    screenshot("wheel_roll_start");
    tap("chat_btn1.png");
    waitFor(name + " COLLECTED 20 ZIZU WHEELS.");
    waitFor(name + " IS THE LUCKY WINNER.");
    tap(ofType<engine::EditBox>());
    type("Hooray\n");
    waitFor(Target("Hooray").in(show.seats.front()));
    tap("emoji1.png");
    play(0.5f);
    screenshot("wheel_roll_emoji");
    tap("emoji6_14@2x.png");
    waitFor(Target("emoji6_2@2x.png").in(show.seats.front()));

    waitUntil("the wheel to turn", [&] { return timesPlayed("sound/rolling") == 1; });
    EXPECT_EQ(timesPlayed("HighlightSquares1"), 3);
    EXPECT_EQ(show.seats.front()->position(), engine::Vec2(480, 548));
    screenshot("wheel_roll_turning");
    play(5.1f);
    // Users with a "wm" have a figure on the wheel. Places are 11.25 degrees apart, 32 to the
    // circle, and offset 0 lies at 78.75 degrees: offset 1 is at 90 and offset 5 at 135.
    for (const Json::Value& user : draw["users"]) {
        const Json::Value& standing = user["gamestat"];
        if (standing.isMember("wm")) {
            EXPECT_EQ(figureTowards(show, 78.75f + standing["offset"].asFloat() * 11.25f), standing["wm"].asString());
        }
    }
    play(14.5f);
    screenshot("wheel_roll_gathered");

    const server::Money win = draw["users"][0]["gamestat"]["winchip"].asInt64();
    waitFor("$" + Util::formatChips(win));
    play(0.9f);
    screenshot("wheel_roll_win");
    EXPECT_EQ(timesPlayed("money_winner"), 3);

    waitForWheelWinOnPanel(win);
    EXPECT_EQ(server.coins(), before + win);
    expectCoinsSettled();
    // The draw uses up the collected wheels, and the next spin must not announce the old draw a
    // second time.
    EXPECT_EQ(scene().wheelCountLabel->text(), "0");
    spinTo(kOneWheel);
    EXPECT_EQ(pictureAt(1, 1), "s10.png");
    EXPECT_FALSE(shows(ofType<WheelMsgLayer>())) << "the draw is no news any more";
}

// Another seat unlocks the wheel while the own player has none. That player is not taken to the
// show, may go on spinning, and on coming back finds the room in the phase that is running.
TEST_F(WheelDeal, WhoeverHoldsNoWheelPlaysOnDuringTheDrawAndJoinsInTheRunningPhase)
{
    enterQuietRoom();
    onServer([](WheelRoom& room, Seat&) {
        Seat& other = room.seats.back();
        // The seat gets all the wheels it needs and then spins, so the unlocking comes from the
        // room's own handling of a spin and not from a phase set by hand.
        room.collectionOf(other).wheels = kWheelsToUnlock;
        room.spin(other, other.bet);
    });
    waitFor("img_msg_phase2.png");
    tap("to_lobby_btn.png");
    waitForRoomLobby();

    // Cleared so that the counts below cover the second visit alone. The first one did play the
    // music of phase 1.
    sounds().clear();
    enterQuietRoom();
    EXPECT_TRUE(shows("img_msg_phase2.png"));
    play(1);
    EXPECT_EQ(timesPlayed("phase1_bg"), 0) << "the music is that of the running phase";
    EXPECT_EQ(timesPlayed("phase2_bg"), 1);
    skipTime(kUnlockedSeconds);
    play(6);
    EXPECT_EQ(onServer([](WheelRoom& room, Seat&) { return room.phase(); }), WheelRoom::Phase::Drawing);
    spinTo(kBlankBoard);
    EXPECT_EQ(timesPlayed("_spin"), 0) << "a spin during the draw is silent";
    expectCoinsSettled();
}

// The own seat holds three wheels and so takes part in the draw. The win of a spin that the server
// takes after the draw still has to reach the panel before the wheel's scene replaces the room.
TEST_F(WheelDeal, ASpinTakenJustAfterTheDrawLandsBeforeTheWheel)
{
    enterQuietRoom();
    const server::Board sevens = {{8, 8, 8}, {8, 8, 8}, {8, 8, 8}, {1, 2, 3}, {4, 5, 6}};
    onServer([&](WheelRoom& room, Seat& own) {
        room.collectionOf(own) = {3, 4000};
        Seat& other = room.seats.back();
        room.collectionOf(other).wheels = kWheelsToUnlock;
        room.spin(other, other.bet);
        // Added after the other seat has spun, so that the board is still there for the own spin.
        room.riggedBoards.push_back(sevens);
    });
    waitUntilGone(ofType<WheelMsgLayer>());
    skipTime(kUnlockedSeconds);

    // The poll that brings the draw is held, and a spin is tapped meanwhile: the server takes it after the draw.
    server.delayNextAnswer("slotswheel/status", std::chrono::milliseconds(300));
    const int pollsSoFar = polls();
    waitUntil("the poll that finds the draw", [&] { return polls() > pollsSoFar; });
    tap("spin_btn.png");
    waitFor("img_msg_phase3.png", 10);
    const server::Money win = onServer([](WheelRoom&, Seat& own) { return own.lastSpin["totalWin"].asInt64(); });
    ASSERT_GT(win, 0);

    // The wait ends when the win shows or when the room is gone. The check that follows tells the
    // two apart, so a win that never showed fails with its own message and not with a timeout.
    waitUntil("the wheel", [&] {
        auto* room = find<WheelDealScene>();
        return !room || room->menuPanelLayer->winLabel->text() != "0.0";
    });
    ASSERT_TRUE(shows(ofType<WheelDealScene>())) << "the spin's win never showed";
    EXPECT_EQ(scene().menuPanelLayer->winLabel->text(), Util::formatChips(win));
    play(0.6f); // the draw's message slides away and the coins land
    screenshot("wheel_late_spin");
    waitFor<RollScene>();
}

/// A spin breaks off before the server takes it, so the rejoin dialog shows; then the unlocked phase ends and the next
/// poll brings a draw in which the player takes part. The player taps the dialog's button, or nothing.
class SpinLostBeforeTheDraw : public WheelDeal, public WithParamInterface<std::string> {
protected:
    // The own seat holds three wheels, and another seat unlocks the wheel. The own spin is then
    // dropped on its way, so the server knows nothing of it and the rejoin dialog is showing at
    // the end.
    void loseSpinWhileTheWheelIsUnlocked()
    {
        enterQuietRoom();
        onServer([](WheelRoom& room, Seat& own) {
            room.collectionOf(own) = {3, 4000};
            Seat& other = room.seats.back();
            room.collectionOf(other).wheels = kWheelsToUnlock;
            room.spin(other, other.bet);
        });
        waitUntilGone(ofType<WheelMsgLayer>());
        server.dropNextRequest("slotswheel/spin");
        tap("spin_btn.png");
        waitForText("Disconnected from game");
    }

    void loseSpinJustBeforeTheDraw()
    {
        loseSpinWhileTheWheelIsUnlocked();
        skipTime(kUnlockedSeconds);
        waitFor("img_msg_phase3.png", 10);
    }

    /// Until the room that the jackpot wheel gives way to shows the player's win in the last draw.
    void waitForOwnWinOnPanel()
    {
        // The lots are not rigged here, so the own entry may stand anywhere in the list and is
        // looked up by its id. A win of 0 means that it was not found or was not paid, and the
        // wait for the panel would prove nothing.
        const Json::Value draw = onServer([](WheelRoom& room, Seat&) { return room.lastDraw(); });
        server::Money win = 0;
        for (const Json::Value& user : draw["users"]) {
            if (user["uid"].asUInt64() == server.player()->id)
                win = user["gamestat"]["winchip"].asInt64();
        }
        ASSERT_GT(win, 0);
        waitForWheelWinOnPanel(win, 60);
        expectCoinsSettled();
    }
};

// A test's name may not be empty, so the case without a tap is called "Nothing".
INSTANTIATE_TEST_SUITE_P(Taps, SpinLostBeforeTheDraw, Values("", "REJOIN", "LOBBY"),
                         [](const auto& tapped) { return tapped.param.empty() ? "Nothing" : tapped.param; });

// The message of the winner and the dialog of the lost spin are up together. Going to the lobby
// leaves the room for good, while a rejoin or no tap at all must both lead to the wheel at the
// usual time.
TEST_P(SpinLostBeforeTheDraw, TheDialogStillAnswersAndTheWheelOpensOnTime)
{
    loseSpinJustBeforeTheDraw();
    const double shown = now();
    const int pollsAtDraw = polls();
    screenshot("wheel_lost_spin_draw");
    const std::string& tapped = GetParam();
    // This case ends here: whoever has left is shown no wheel.
    if (tapped == "LOBBY") {
        tap("LOBBY");
        waitForRoomLobby();
        EXPECT_THAT(server.requests("slotswheel/leave"), SizeIs(1));
        return;
    }
    if (tapped == "REJOIN") {
        tap("REJOIN");
        waitUntil(
            "the rejoin", [&] { return !server.requests("slotswheel/reconnect").empty(); }, 2);
    } else {
        // Waiting without a tap also checks that the room stops polling once it has the draw.
        play(2.5f);
        EXPECT_EQ(polls(), pollsAtDraw) << "nothing is awaited any more";
    }

    // The wheel opens when the winner's message has had its time, as it would have without the lost spin.
    waitFor<RollScene>(4);
    // The time counts from the draw's message and not from the tap, so a rejoin that started the
    // wait anew would come too late.
    EXPECT_LT(now() - shown, 4.5);
    waitForOwnWinOnPanel();
    spinTo(kBlankBoard);
}

/// The poll that would bring the draw is still on its way when the rejoin is answered, and the rejoin cancels it.
TEST_F(SpinLostBeforeTheDraw, ARejoinAnsweredBeforeTheDrawIsSeenStillOpensTheWheel)
{
    loseSpinWhileTheWheelIsUnlocked();
    // The exchange lets just the first status request take the delay, and later ones find the flag
    // already cleared. It is atomic and shared because the callback may run on another thread than
    // the test.
    const auto slowPoll = std::make_shared<std::atomic<bool>>(true);
    server.announceRequests([this, slowPoll](const std::string& path) {
        if (path.find("slotswheel/status") != std::string::npos && slowPoll->exchange(false))
            server.delayNextAnswer(path, std::chrono::seconds(3));
    });
    // The unlocked phase ends first, and the half second lets the slow poll set out. The rejoin is
    // then answered well within the three seconds for which that poll is held.
    skipTime(kUnlockedSeconds);
    play(0.5f);
    tap("REJOIN");
    waitFor<RollScene>(15);
    waitForOwnWinOnPanel();
    // The callback refers to this test, so it is removed before the test goes away.
    server.announceRequests(nullptr);
}

// The matrix has short, long and surplus reels and unknown symbols, and seats and emoji have
// impossible numbers. The room must still stop the reels, enable the button and play a normal spin
// afterwards.
TEST_F(WheelDeal, ANonsensicalResultStillStopsTheReels)
{
    enterQuietRoom();
    answerNextPollWith(R"({"statffreq": 500, "event": {
        "lastchats": [{"lastChatId": 1, "lastChat": {"uid": 5, "sid": 99, "txt": "lost"}}],
        "lastemots": [{"lastEmotVer": 1, "lastEmot": {"uid": OWN, "eid": 8}}, {"lastEmotVer": 2, "lastEmot": {"sid": -1}}]},
        "users": [{"uid": 5, "sid": -7}, {"uid": OWN, "explvlup": 0, "gamestat": {"lastspinid": 1, "lastspin": {
            "matrix": [[99, -1], [], [9, 9, 9, 9], [10], [1], [2]], "totalWin": 9223372036854775807,
            "scatterInfo": {"scatterNumber": 1, "scatters": [3, 0, 2]},
            "combinations": [{"win": 5, "winLine": [7, -1, 2, 0, 0, 0, 0], "lineChoose": [1, 1, 1]}, {"win": 1}]}}}]})");
    waitFor("spin_btn_disable.png");
    waitFor("spin_btn.png");
    play(1);
    // The first combination marks three reels, with the rows 7, -1 and 2. Rows run from 0 to 2, so
    // one frame is left, on the third reel. The second combination names no cells and adds none.
    EXPECT_EQ(count("choose_frame.png"), 1);
    tap("chat_btn.png");
    // A line from a seat that does not exist is still listed in the chat.
    waitFor("lost");
    tap("pop_close.png");
    spinTo(kBlankBoard);
    expectCoinsSettled();
}

// Kinds, amounts and offsets lie far outside their ranges, and the server no longer knows the
// seat. The show must still run to its end and hand its win to the panel.
TEST_F(WheelDeal, AMalformedDrawRunsToItsEndEvenWithoutASeat)
{
    enterQuietRoom();
    answerNextPollWith(R"({"users": [{"uid": OWN}], "gamestat": {
        "lastwheelunlockid": 1, "lastwheelunlock": {"wtype": 2147483647}, "lastwheelid": 1, "lastwheel": {
            "data": {"wtype": -3, "cdi": -2147483648, "draw": [150, 7, 150]},
            "users": [{"uid": OWN, "actchip": -9223372036854775807, "gamestat": {"offset": 50, "wm": 2, "winchip": 700}},
                      {"uid": 7, "gamestat": {"offset": -3}}]}}})");
    const RollScene& show = *waitFor<RollScene>();
    // Set once the show is open, so a poll sent during it would be refused. The steady count below
    // shows that none is sent.
    server.refuseNextRequest("slotswheel/status", "not seated", 3101);
    // Three numbers and two pictures make five cells. The digits of a number stand one below the
    // other, so 150 becomes "1\n5\n0".
    EXPECT_THAT(cellsOn(show),
                UnorderedElementsAre(EndsWith("img_o4.png"), EndsWith("img_o4.png"), "1\n5\n0", "7", "1\n5\n0"));
    play(2);
    const int lastPolls = polls();
    play(10);
    EXPECT_EQ(polls(), lastPolls);
    // The 700 coins that the forged draw gives the own player, as the panel writes them.
    waitFor(Target("7.0").in(ofType<MenuPanelLayer>()));
    spinTo(kBlankBoard);
}

// The join's answer holds a room without bets, and the first status is held for ten seconds so
// that it cannot supply them. Neither the bet button nor the spin button may do anything harmful
// in that time.
TEST_F(WheelDeal, ARoomWithoutBetsRefusesSpins)
{
    server.replaceNextAnswer("quickjoin", R"({"status": "ok", "room": {"rid": 1}})");
    server.delayNextAnswer("slotswheel/status", std::chrono::seconds(10));
    enterRoom<WheelDealScene>();
    tap("add_bet_btn_multi.png");
    tap("spin_btn.png");
    // The refusal happens in the game: the button stays enabled and no request goes out. The
    // rejoin then brings the bets.
    EXPECT_TRUE(canSpin());
    EXPECT_THAT(server.requests("slotswheel/spin"), IsEmpty());
    tap("REJOIN");
    waitFor("3.0");
    spinTo(kBlankBoard);
}

TEST_F(WheelDeal, TheReelsAreCentredInTheWidestWindow)
{
    // The size is set before the room is built, so that its layout is made for the wide window.
    setWindowSize(2400, 1080);
    enterQuietRoom();
    spinTo(kOneWheel);
    screenshot("wheel_room");
    expectReelsToShow(kOneWheel);
    // The middle row of the third of five reels is the centre of the machine, and may be off the
    // window's middle by one unit at most.
    EXPECT_NEAR(centreOf(scene().slotMachine->reels[2]->getItem(1)).x, engine::windowCenter().x, 1);
}

} // namespace
