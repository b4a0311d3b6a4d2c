// What all three slot rooms share, tried in the wheel-deal room.

#include "core/DataCenter.h"
#include "core/Util.h"
#include "engine/EditBox.h"
#include "journeys/rooms/WheelJourney.h"
#include "lobby/ZLPayDialog.h"
#include "lobby/social/PersonalDlg.h"
#include "rooms/CCBubbleSpeech.h"
#include "rooms/CCNodeUser.h"
#include "rooms/RoomErrorDialog.h"
#include "rooms/SelectRoomDlg.h"

using namespace testing;

namespace {

using RoomFrame = WheelJourney;

// The texts by which the tests tell the room's messages apart: the first comes with an offer to
// rejoin, the second without one, and the third is a warning during play.
constexpr const char* kRejoinQuestion = "Disconnected from game";
constexpr const char* kUnreachable = "Unable to reach game server";
constexpr const char* kIdleWarning = "You must spin or you will be removed.";

// The chooser is opened twice, and closed the first time without a choice. The single request for
// the types at the end shows that the second opening used the answer to the first.
TEST_F(RoomFrame, TheSliderChoosesTheStakesAndTheChooserAsksOnlyOnce)
{
    tapRoomCard();
    waitFor("$ 3.0");
    EXPECT_TRUE(shows("$ 60.0"));
    tap("select_room_close.png");

    tapRoomCard();
    // The drag goes far past the end of the slider, which must stop at the last type.
    drag("select_room_thumb.png", {500, 0});
    EXPECT_TRUE(shows("$ 600.0")) << "the last type, and none beyond it";
    // The way back from the end leads to the type with id 2, whose lowest total bet is the 30.0
    // that the panel shows below.
    drag("select_room_thumb.png", {-220, 0});
    screenshot("room_chooser");
    tap("select_room_ok_btn.png");

    scene();
    EXPECT_THAT(server.requests("roomtypes"), SizeIs(1));
    EXPECT_THAT(server.requests("quickjoin"), ElementsAre(HasSubstr("t=2")));
    EXPECT_EQ(panel().totalBetLabel->text(), "30.0");
    EXPECT_THAT(java.calls("umenOnEvent"), Contains("SLOTS_WHEELDEAL_PLAY"));
}

// Three poor answers in turn: types for another game, no answer at all, and a type with an
// unusable id. The first closes the chooser without joining, and the other two ask for type 0.
TEST_F(RoomFrame, AChooserWithoutTypesEntersTypeZeroAndAFailedJoinLeadsBack)
{
    server.replaceNextAnswer("roomtypes", R"({"status": "ok", "gamegroupid": "another game", "types": []})");
    tapRoomCard();
    waitUntilGone(ofType<SelectRoomDlg>());
    EXPECT_THAT(server.requests("quickjoin"), IsEmpty());

    server.dropNextRequest("roomtypes");
    // Set up before the card is tapped, because without types the chooser joins by itself and
    // leaves no moment to do it in between.
    server.refuseNextRequest("quickjoin");
    tapRoomCard();
    waitForText(kUnreachable);
    play(1);
    screenshot("room_join_failed");
    tap(Target("LOBBY").in(ofType<RoomErrorDialog>()));

    // The id -1 is not passed on: the join asks for type 0 instead.
    server.replaceNextAnswer("roomtypes", R"({"status": "ok", "gamegroupid": "vlm-wheel", "types": [{"id": -1}]})");
    enterRoom<WheelDealScene>();
    // Both joins are counted, the refused one and the one that got in.
    EXPECT_THAT(server.requests("quickjoin"), ElementsAre(HasSubstr("t=0"), HasSubstr("t=0")));
}

// Follows talk in both directions: from the own player through the server to the panel, and from
// other seats to their places, their bubbles and the chat list.
TEST_F(RoomFrame, LinesAndEmojiGoRoundThroughTheServer)
{
    enterQuietRoom();
    tap("chat_btn.png");
    tap(ofType<engine::EditBox>());
    // The line break sends the text. As it holds nothing but spaces, the chat closes and no
    // request goes out.
    type("   \n");
    waitUntilGone(ofType<ChatLayer>());
    EXPECT_THAT(server.requests("chat"), IsEmpty());

    tap("chat_btn.png");
    tap(ofType<engine::EditBox>());
    // The ampersand would cut the text short if it went into the request unescaped, and the spaces
    // at both ends must be gone when the line comes back.
    type(" Good luck & have fun ");
    tap("btn_chat_ok.png");
    waitFor(Target("Good luck & have fun").in(ofType<MenuPanelLayer>()));

    tap("emoji.png");
    waitFor("emoji4_11@2x.png");
    play(0.5f);
    screenshot("room_emoji_picker");
    // A tap beside the picker closes it without sending an emoji, which is why one request is
    // expected further down and not two.
    tapAt({700, 300});
    play(0.4f);
    EXPECT_FALSE(shows("img_emoji_bg.png"));
    tap("emoji.png");
    tap("emoji4_11@2x.png");
    waitFor(Target("emoji4_1@2x.png").in(ofType<MenuPanelLayer>()));
    EXPECT_THAT(server.requests("emot"), ElementsAre(HasSubstr("e=4")));

    // The last seat and the fifth speak. The emoji is sent with a seat number one above that of
    // its player, and must show on a seat all the same.
    const std::string speaker = onServer([](WheelRoom& room, Seat&) {
        const Seat& last = room.seats.back();
        const Seat& onTheRight = *std::next(room.seats.begin(), 4);
        room.talk.say(last.player, last.number, "Welcome!");
        room.talk.say(onTheRight.player, onTheRight.number, "Same to you, and mind the wheels as they go by");
        room.talk.emote(onTheRight.player, onTheRight.number + 1, 2);
        return last.player.name;
    });
    waitFor(Target("emoji2_1@2x.png").in(ofType<CCNodeUser>()));
    play(0.5f);
    screenshot("room_talk");
    EXPECT_EQ(find(Target("Welcome!"))->parent()->position(), engine::Vec2(57, 192))
        << "the seventh seat is shown on the own one";

    tap("chat_btn.png");
    // The name with its colon is a text of its own in the chat list, apart from what was said.
    waitFor(speaker + ": ");
    onServer([](WheelRoom& room, Seat& own) { room.talk.say(own.player, own.number, "Latest"); });
    waitFor(Target("Latest").in(ofType<ChatLayer>()));
    // Four lines have been spoken by now, the own one, two from others and "Latest", and each
    // gives two texts, the name and the words: 4 x 2 = 8.
    EXPECT_THAT(textsIn(ofType<engine::TableView>()), SizeIs(8));
    screenshot("room_chat");
    tap("pop_close.png");
    waitUntilGone(ofType<CCBubbleSpeech>());
}

// The own id is swapped for one that needs more than 32 bits, and a forged status lets that player
// and the one with the shortened id speak at once. If ids were compared by their low 32 bits, both
// would appear in the own panel.
TEST_F(RoomFrame, AnOwnIdBeyondThirtyTwoBitsStillTalksFromThePanel)
{
    enterQuietRoom();
    // 705032704 is what the id keeps of its low 32 bits: a seat that is not the player's.
    const std::string givenId = std::exchange(dataCenter().playerId, "5000000000");
    server.replaceNextAnswer("slotswheel/status", R"({"status": "ok", "room": {"statffreq": 500, "event": {
        "lastchatid": 900000, "lastemotver": 900000,
        "lastchats": [{"lastChatId": 900000, "lastChat": {"uid": 5000000000, "sid": 0, "txt": "Wide"}},
                      {"lastChatId": 900000, "lastChat": {"uid": 705032704, "sid": 1, "txt": "Narrow"}}],
        "lastemots": [{"lastEmotVer": 900000, "lastEmot": {"uid": 5000000000, "sid": 0, "eid": 4}}]},
        "users": [{"uid": 5000000000, "sid": 0}, {"uid": 705032704, "sid": 1, "nick": "Narrow"}]}})");
    waitFor(Target("Wide").in(ofType<MenuPanelLayer>()));
    waitFor(Target("emoji4_1@2x.png").in(ofType<MenuPanelLayer>()));
    EXPECT_FALSE(shows(Target("Narrow").in(ofType<MenuPanelLayer>())));
    // Put back before the test ends, so that the record again names the player whom the server
    // knows.
    dataCenter().playerId = givenId;
}

// The spin is accepted but its result never comes, so the reels turn for as long as the test
// needs.
TEST_F(RoomFrame, WhileTheReelsSpinTheChatTheEmojiAndTheShopStillOpen)
{
    enterQuietRoom();
    server.replaceNextAnswer("slotswheel/spin", R"({"status": "ok"})");
    tap("spin_btn.png");
    waitFor("spin_btn_disable.png");
    EXPECT_TRUE(shows("to_lobby_btn_disable.png"));

    tap("chat_btn.png");
    waitFor(ofType<ChatLayer>());
    tap("pop_close.png");
    waitUntilGone(ofType<ChatLayer>());
    tap("emoji.png");
    waitFor("emoji4_11@2x.png");
    tapAt({700, 300});
    play(0.4f);
    tap("add_coins_btn.png");
    waitFor<ZLPayDialog>();
    // The button is still disabled, which proves that the spin was running the whole time and had
    // not ended before the shop opened.
    EXPECT_TRUE(shows("spin_btn_disable.png"));
}

TEST_F(RoomFrame, OthersComeAndGoAndShowTheirProfile)
{
    enterQuietRoom();
    // The room has seven seats. The own one belongs to the panel, and the other six are nodes of
    // this class.
    EXPECT_EQ(count(ofType<CCNodeUser>()), 6);

    // The player is copied before leaving, as the name is needed afterwards to see that it is
    // gone. The wheels are set on the seat after that, to show that an empty seat still displays
    // its collection.
    const server::Player leaver = onServer([](WheelRoom& room, Seat&) {
        const server::Player player = room.seats.back().player;
        room.leave(player.id);
        room.collectionOf(room.seats.back()).wheels = 19;
        return player;
    });
    waitFor("img_avatar_ph.png");
    EXPECT_FALSE(shows(leaver.name));
    EXPECT_TRUE(shows(Target("19").in(ofType<CCNodeUser>())));
    screenshot("room_empty_seat");

    tap(ofType<CCNodeUser>());
    waitFor<PersonalDlg>();
    play(1);
    screenshot("room_profile");
    tap("pop_close.png");

    // The time is skipped while the seat is still empty. With computersPlay on, a newcomer then
    // has to take it within two seconds.
    skipTime(60);
    onServer([](WheelRoom& room, Seat&) { room.computersPlay = true; });
    waitUntilGone("img_avatar_ph.png", 2);
    EXPECT_EQ(count(ofType<CCNodeUser>()), 6);
}

// The lowest total bet is 300 coins, which the panel shows as 3.0. The test tries one coin less
// and then exactly that amount.
TEST_F(RoomFrame, TooFewCoinsOpenTheShopAndAPurchaseReachesTheRoom)
{
    enterQuietRoom();
    server.player()->coins = 299;
    // Gives a poll time to bring the changed wallet to the room before the tap.
    play(1);
    tap("spin_btn.png");
    waitFor<ZLPayDialog>();
    EXPECT_THAT(server.requests("slotswheel/spin"), IsEmpty());

    tap(Target("min_btn.png").nth(0));
    waitForText("Purchase Success");
    tap("OK");
    screenshot("room_shop");
    tap("pop_close.png");
    EXPECT_GT(server.coins(), 299);
    expectCoinsSettled();
    // The purchase makes the game ask for the account once, and that is how the new coins reach
    // the room.
    EXPECT_THAT(server.requests("syncaccount"), SizeIs(1));

    server.player()->coins = 300;
    play(1);
    spinTo(kBlankBoard);
    // Exactly enough is enough: 300 coins pay for one spin, and the blank board gives nothing
    // back.
    EXPECT_EQ(server.coins(), 0);
}

TEST_F(RoomFrame, AnIdlerIsWarnedRemovedAndMayRejoin)
{
    enterQuietRoom();
    // Raises the bet, so that the 3.0 after the rejoin shows a real return to the first bet.
    tap("add_bet_btn_multi.png");
    // After 56 seconds there is no warning yet, and it has eight more in which to appear, so it
    // falls at about one minute without a spin.
    skipTime(55);
    play(1);
    EXPECT_FALSE(shows(kIdleWarning));
    waitFor(kIdleWarning, 8);
    play(1);
    screenshot("room_idle_warning");
    // A spin takes the warning away and starts the idle time anew. The 180 seconds that follow
    // lead to the removal.
    spinTo(kBlankBoard);
    EXPECT_FALSE(shows(kIdleWarning));

    skipTime(180);
    waitForText(kRejoinQuestion);
    // Counted once the question shows: from then on the room must stay silent until the player
    // decides.
    const int pollsSoFar = polls();
    play(2);
    screenshot("room_rejoin");
    EXPECT_EQ(polls(), pollsSoFar);

    // The answer is held back for a second, because otherwise the reconnecting message might be
    // gone before it could be seen.
    server.delayNextAnswer("reconnect", std::chrono::seconds(1));
    tap("REJOIN");
    waitFor("No longer connected, reconnecting…");
    waitUntilGone("No longer connected, reconnecting…");
    EXPECT_EQ(panel().totalBetLabel->text(), "3.0") << "back at the first bet";
    spinTo(kBlankBoard);
    expectCoinsSettled();
}

// The forged status lists a single user, the one in the seventh seat. The missing own entry brings
// up the question, and the seat that was listed must stay on show.
TEST_F(RoomFrame, AnAnswerWithoutTheOwnSeatOffersARejoinAndKeepsWhoSitsSeventh)
{
    enterQuietRoom();
    const std::string seventh = onServer([](WheelRoom& room, Seat&) {
        const server::Player& player = room.seats.back().player;
        // Seats are numbered from 0, so "sid" 6 is the seventh.
        return R"({"uid": )" + std::to_string(player.id) + R"(, "sid": 6, "nick": ")" + player.name + R"("})";
    });
    answerNextPollWith(R"({"users": [)" + seventh + "]}");
    waitForText(kRejoinQuestion);
    EXPECT_EQ(count(ofType<CCNodeUser>()), 1);
    const int pollsSoFar = polls();
    play(2);
    EXPECT_EQ(polls(), pollsSoFar);
}

// The limit is tried from both sides: no dialog after 19.5 seconds, and one within the three that
// follow.
TEST_F(RoomFrame, ALostResultGivesOneDialogAfterTwentySeconds)
{
    enterQuietRoom();
    server.replaceNextAnswer("slotswheel/spin", R"({"status": "ok"})"); // taken, but never played
    tap("spin_btn.png");
    play(19.5f);
    EXPECT_FALSE(shows(ofType<RoomErrorDialog>()));
    waitForText(kRejoinQuestion, 3);

    tap("REJOIN");
    waitFor("spin_btn.png");
    expectCoinsSettled();
    // Longer than the twenty seconds of the watch, so a second dialog from the lost spin would
    // have appeared by now.
    play(25);
    EXPECT_FALSE(shows(ofType<RoomErrorDialog>()));
}

// A refused poll brings the rejoin button while the reels still turn. The rejoin must end the wait
// for the lost result, or its dialog would come up later in a room that works again.
TEST_F(RoomFrame, RejoiningDuringASpinStopsItsWatchdog)
{
    enterQuietRoom();
    server.replaceNextAnswer("slotswheel/spin", R"({"status": "ok"})");
    tap("spin_btn.png");
    waitFor("spin_btn_disable.png");
    server.refuseNextRequest("slotswheel/status", "moved", 3105);
    tap("REJOIN");
    waitFor("spin_btn.png");
    play(25);
    EXPECT_FALSE(shows(ofType<RoomErrorDialog>()));
}

// The second failure is set up once the dialog of the first is showing, and must not put another
// on top of it.
TEST_F(RoomFrame, TwoFailuresShowOneDialogAndAFailedRejoinOffersOnlyTheLobby)
{
    enterQuietRoom();
    server.refuseNextRequest("slotswheel/spin");
    tap("spin_btn.png");
    waitForText(kRejoinQuestion);
    server.refuseNextRequest("slotswheel/status", "not seated", 3101);
    play(2);
    EXPECT_EQ(count(ofType<RoomErrorDialog>()), 1);

    // The rejoin itself now fails. The new message has no rejoin button, so the lobby is the one
    // way on.
    server.dropNextRequest("reconnect");
    tap("REJOIN");
    waitForText(kUnreachable);
    EXPECT_FALSE(shows("REJOIN"));
    tap(Target("LOBBY").in(ofType<RoomErrorDialog>()));
    waitForRoomLobby();
}

// A slow answer, a gateway's page, a cut-off body and a reset connection must not stop the
// polling. A refusal with code 500 from the game server does stop it.
TEST_F(RoomFrame, PollingOutlastsAnyPassingFailureButNotAServerFault)
{
    enterQuietRoom();
    // The answer takes 16 seconds. The count is read after 14, and after 18 it must have grown, so
    // one late answer does not end the polling.
    server.delayNextAnswer("slotswheel/status", std::chrono::seconds(16));
    play(14);
    const int pollsWhileWaiting = polls();
    play(4);
    EXPECT_GT(polls(), pollsWhileWaiting);

    // Each entry spoils the next poll when it is called, not when the list is made, so the
    // failures come one at a time.
    const std::vector<std::pair<std::string, std::function<void()>>> breakdowns = {
        {"a gateway's page", [&] { server.replaceNextAnswer("slotswheel/status", "<html>Bad Gateway</html>", 502); }},
        {"a cut-off body", [&] { server.garbleNextAnswer("slotswheel/status"); }},
        {"a reset connection", [&] { server.dropNextAnswer("slotswheel/status"); }},
    };
    for (const auto& [breakdown, spoilNextPoll] : breakdowns) {
        spoilNextPoll();
        const int pollsBefore = polls();
        play(2);
        // Polls are about half a second apart, which gives four in two seconds. One more or less
        // is allowed for where the counting starts.
        EXPECT_THAT(polls() - pollsBefore, AllOf(Ge(3), Le(5))) << breakdown;
    }
    // Counting polls does not show that their answers are still used, so a player leaves and the
    // name has to vanish from the room.
    const server::Player leaver = onServer([](WheelRoom& room, Seat&) {
        const server::Player player = room.seats.back().player;
        room.leave(player.id);
        return player;
    });
    waitUntilGone(leaver.name, 2);
    EXPECT_FALSE(shows(ofType<RoomErrorDialog>()));

    server.refuseNextRequest("slotswheel/status", "broken", 500);
    waitForText(kUnreachable);
    const int lastPolls = polls();
    play(3);
    EXPECT_EQ(polls(), lastPolls);
}

// Three seconds would hold several polls, so if one were still sent after leaving, the last
// recorded request would not be the leave.
TEST_F(RoomFrame, NothingButLeaveIsSentAfterTheLobbyButton)
{
    enterQuietRoom();
    play(0.3f); // the next poll falls due during the cross-fade
    tap("to_lobby_btn.png");
    waitForRoomLobby();
    play(3);
    EXPECT_THAT(server.requests("slotswheel/").back(), HasSubstr("slotswheel/leave"));
    const server::PlayerId player = server.player()->id;
    // The server must have freed the seat too. The room is then entered once more, to see that
    // leaving has spoilt nothing for the next visit.
    EXPECT_EQ(server.service<server::WheelDeal>()->roomOf(player), nullptr);

    enterRoom<WheelDealScene>();
    spinTo(kBlankBoard);
    expectCoinsSettled();
}

} // namespace
