/*
 * Sends the room, horse and battle requests to a stub server and checks what goes out and what the
 * answers leave in the shared data centers. A join comes first where a test needs a room, since it
 * stores the room number and the last seen ids that later polls use and compare against. The
 * remaining tests cover parts of the rooms' display: shortening a nick, choosing an avatar and
 * turning a node along its path.
 */
#include "battle/WowRequests.h"
#include "core/DataCenter.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/Image.h"
#include "engine/Lua.h"
#include "engine/Notifications.h"
#include "engine/Values.h"
#include "horse/HorseRequests.h"
#include "net/SocialSlotsNetworkFrame.h"
#include "rooms/CCNodeUser.h"
#include "rooms/SocialSlotsDataCenter.h"
#include "rooms/wheel/RotateWithAction.h"
#include "rooms/wheel/WheelMsgLayer.h"
#include "rooms/wheel/WheelRequests.h"
#include "support/LibraryTest.h"
#include "ui/AvatarView.h"

using namespace testing;

namespace {

/// Matches a player id by its decimal text.
auto player(const std::string& id)
{
    return Property(&PlayerId::text, id);
}

// The fixture is itself the network frame that sends the requests. Its two callbacks do nothing,
// because the tests read results from the request objects and the data centers.
class RoomRequests : public LibraryTest, public SocialSlotsNetworkFrame {
protected:
    RoomRequests()
    {
        dataCenter().playerId = "7";
        dataCenter().token = "secret";
        dataCenter().social_api = server().url();
    }

    template <class Request>
    engine::Ref<Request> exchange(Request* request, const std::string& path, const std::string& answer)
    {
        // Keeps the request alive past its completion, so that the caller can still read the data
        // it parsed.
        const engine::Ref<Request> kept = request;
        server().answer(path, answer);
        sendRequest(request);
        settle();
        return kept;
    }

    void join(const std::string& room)
    {
        exchange(QuickJoinAPI::create(this, false, 3), "quickjoin", R"({"status": "ok", "room": )" + room + "}");
    }

    engine::Ref<StatusAPI> poll(const std::string& room, const std::string& serverTime = "0")
    {
        // The path is built from the room number held at this moment, so a join with another
        // number has to come before the call.
        return exchange(StatusAPI::create(this), "status/r/" + std::to_string(roomState().roomId) + "/u/7",
                        R"({"status": "ok", "srvtime": )" + serverTime + R"(, "room": )" + room + "}");
    }

private:
    void dealAPIFinished(SocialSlotsRequest*) override {}
    void dealAPIFailed(SocialSlotsRequest*) override {}
};

TEST_F(RoomRequests, EachRequestCarriesItsFields)
{
    // This join asks for type 3. The reconnect below passes 0 and is still expected to send t=3,
    // so the type is remembered from here.
    join(R"({"rid": 12, "users": [{"uid": 7}]})");
    for (SocialSlotsRequest* request : std::initializer_list<SocialSlotsRequest*>{
             QuickJoinAPI::create(this, true, 0), ChatAPI::create(this, "\t hi \n"), EmojiAPI::create(this, 5),
             SyncAccountAPI::create(this), LeaveAPI::create(), GetRoomTypeAPI::create(this)}) {
        // Leave is created without a frame and starts itself, while the others go through the
        // fixture's.
        if (request->getAPIName() == "leave")
            request->start();
        else
            sendRequest(request);
    }
    sendRequest(SpinAPI::create(this, 20));
    sendRequest(StatusAPI::create(this));
    settle();

    std::vector<std::string> sent;
    for (const StubServer::Request& request : server().requests())
        sent.push_back(request.method + " " + request.target + " " + request.body);
    // The order of arrival doesn't matter, but the list must be complete: the join, the six of the
    // loop, the spin and the status. A GET has no body, hence the blank at the end of its line.
    EXPECT_THAT(sent,
                UnorderedElementsAre("POST /quickjoin s=secret&t=3&u=7&", "POST /reconnect r=12&s=secret&t=3&u=7&",
                                     "POST /chat c=hi&r=12&s=secret&u=7&", "POST /emot e=5&r=12&s=secret&u=7&",
                                     "POST /syncaccount r=12&s=secret&u=7&", "POST /leave r=12&s=secret&u=7&",
                                     "POST /spin b=20&r=12&s=secret&u=7&", "GET /roomtypes/u/7/s/secret ",
                                     "GET /status/r/12/u/7 "));
}

TEST_F(RoomRequests, ChatIsTakenOnceFromTheCursorOn)
{
    // Sets the cursor to 5, so line "a" with that id already counts as read.
    join(R"({"event": {"lastchatid": 5}})");
    const auto linesOf = [this](int newestId) {
        const auto status = poll(R"({"event": {"lastchats": [{"lastChatId": 5, "lastChat": {"txt": "a"}},
            {"lastChatId": 7, "lastChat": {"txt": "b"}}, {"lastChatId": 6, "lastChat": {"txt": "c"}}],
            "lastchatid": )" + std::to_string(newestId) +
                                 "}}");
        std::string lines;
        for (const auto& line : status->getChatData())
            lines += line.txt;
        return lines;
    };
    EXPECT_EQ(linesOf(7), "bc");
    EXPECT_EQ(linesOf(6), "");
    EXPECT_EQ(linesOf(7), "b") << "the cursor follows the server back";
    // b, c and the repeated b.
    EXPECT_THAT(roomState().chatHistory, SizeIs(3));
}

TEST_F(RoomRequests, LargeFiguresKeepAllTheirBits)
{
    // The figures lie above 4294967296, so a stop in a 32-bit variable anywhere on their way would
    // change them.
    const auto status = poll(R"({"utimeout": 100, "users": [{"uid": 7, "exp": 5000000001, "explvlup": 5000000002,
        "lastupdate": 6000000000, "gamestat": {"lastspin": {"combinations": [{"win": 5000000003}]}}}],
        "gamestat": {"lastwheel": {"users": [{"gamestat": {"bnsbankchip": 5000000004}}]}}})",
                             "6000000035");
    EXPECT_EQ(dataCenter().experience, 5000000001);
    EXPECT_EQ(dataCenter().level_max_xp, 5000000002);
    EXPECT_EQ(status->getSpinData().combinations.at(0).win, 5000000003);
    EXPECT_EQ(status->getWheelData().users.at(0).bnsbankchip, 5000000004);
    // The server's time is 35 past the last update here and 34 in the next line, which puts the
    // border between the two. Times cut to 32 bits, or a difference taken with only one of them
    // cut, would not be reliable here.
    EXPECT_TRUE(status->isIdleForLong());
    EXPECT_FALSE(poll(R"({"utimeout": 100, "users": [{"uid": 7, "lastupdate": 1}]})", "35")->isIdleForLong());
}

TEST_F(RoomRequests, AnIdBeyondThirtyTwoBitsOrSentAsTextIsStillTheOwnPlayers)
{
    // 705032704 is what the first id keeps of its low 32 bits.
    for (const auto& [playerId, sentAs] :
         {std::pair{"5000000000", "5000000000"}, {"5000000000", R"("5000000000")"}, {"7", R"("7")"}}) {
        SCOPED_TRACE(sentAs);
        dataCenter().playerId = playerId;
        // The first seat is a decoy with 1 chip: an id cut to 32 bits would match it, and the coin
        // would become 1 instead of 900.
        const std::string room = R"({"status": "ok", "room": {"rid": 3, "users": [{"uid": 705032704, "actchip": 1},
            {"uid": )" + std::string(sentAs) +
                                 R"(, "actchip": 900, "lvl": 4}]}})";
        exchange(QuickJoinAPI::create(this, false, 3), "quickjoin", room);
        EXPECT_EQ(dataCenter().getCoin(), 900);
        EXPECT_EQ(roomState().myUser.uid.text(), playerId);
        EXPECT_EQ(wheelState().myUser.uid.text(), playerId);

        exchange(QuickJoinAPI::create(this, true, 0), "reconnect", room);
        sendRequest(StatusAPI::create(this));
        settle();
        std::vector<std::string> sent;
        for (const StubServer::Request& request : server().requests())
            sent.push_back(request.target + " " + request.body);
        // Only looks for the line among the others, as earlier rounds of this loop have sent
        // requests too.
        EXPECT_THAT(sent, Contains("/reconnect r=3&s=secret&t=3&u=" + std::string(playerId) + "&"));
        EXPECT_THAT(sent, Contains("/status/r/3/u/" + std::string(playerId) + " "));

        const auto status =
            exchange(StatusAPI::create(this), "status/r/3/u/" + std::string(playerId),
                     R"({"status": "ok", "room": {"event": {"lastchats": [{"lastChatId": 1,
                                         "lastChat": {"txt": "mine", "uid": )" +
                         std::string(sentAs) + R"(}}]}, "users": [{"uid": )" + sentAs + R"(, "actchip": 800}]}})");
        // Differs from the 900 of the join, so the poll must have found the own seat itself. It
        // also leaves 800 behind, which the next round's join has to replace.
        EXPECT_EQ(dataCenter().getCoin(), 800);
        EXPECT_THAT(status->getChatData(), ElementsAre(Field(&::Message::uid, player(playerId))));
        // Drops the room and seat of this id, so that the next round can't pass on what this one
        // stored.
        SocialSlotsDataCenter::destoryInstance();
        WheelDealDataCenter::release();
    }
}

TEST_F(RoomRequests, AnEntryWithoutAnIdIsNobodysEvenForAPlayerWithoutDigits)
{
    // A name without digits must not turn into the same value as an absent, zero or empty uid, or
    // the player would be given one of these seats and its chips.
    dataCenter().playerId = "guest";
    dataCenter().setCoin(500);
    exchange(QuickJoinAPI::create(this, false, 3), "quickjoin", R"({"status": "ok", "room": {"rid": 3, "users": [
        {"actchip": 7, "lvl": 9}, {"uid": 0, "actchip": 8}, {"uid": "", "actchip": 9}]}})");
    EXPECT_EQ(dataCenter().getCoin(), 500);
    EXPECT_TRUE(wheelState().myUser.uid.isNobody());
    EXPECT_EQ(wheelState().myUser.actchip, 0);
}

TEST_F(RoomRequests, ARoundIsReadAsEachAnswerTellsIt)
{
    dataCenter().playerId = "5000000000";
    // Entries that carry both "uid" and "userId" hold different ids in them, so the id read tells
    // which of the two names was used.
    const std::string room = R"({"status": "ok", "room": {"rid": 2, "users": [{"uid": 5000000000}], "gamestat": {
        "stype": 1, "lasthorse": {"open": {"users": [{"uid": 5000000000, "hid": 3, "istrigger": 1}]},
                                  "events": [{"id": 4, "uid": 9, "userId": 5000000000, "distance": 40, "speeduplvl": 2}],
                                  "end": {"users": [{"uid": 5000000000, "gamestat": {"bnschip": 70}}]}},
        "lastfight": {"open": {"users": [{"uid": 5000000000, "teamid": 2}]},
                      "end": {"users": [{"uid": 5000000000, "userId": 9, "gamestat": {"bnschip": 60}}]}}}}})";

    // A join names an event's racer by "userId" and tells no speed, no starter and no end.
    exchange(HorseQuickJoinAPI::create(this, false, 1), "quickjoin", room);
    const HorseRacingInfo joined = HorseDataCenter::shardCenter()->raceInfo;
    EXPECT_THAT(joined.events,
                ElementsAre(AllOf(Field(&RacingEvent::uid, player("5000000000")), Field(&RacingEvent::speeduplvl, 0))));
    EXPECT_THAT(joined.racers, ElementsAre(AllOf(Field(&RacingUserInfo::uid, player("5000000000")),
                                                 Field(&RacingUserInfo::istrigger, false))));
    EXPECT_THAT(joined.results, IsEmpty());

    const auto race = exchange(HorseStatusAPI::create(this, -1), "status/r/2/u/5000000000/s/secret", room);
    const HorseRacingInfo polled = race->getRacingInfo();
    EXPECT_THAT(polled.events,
                ElementsAre(AllOf(Field(&RacingEvent::uid, player("9")), Field(&RacingEvent::speeduplvl, 2))));
    EXPECT_THAT(polled.racers, ElementsAre(Field(&RacingUserInfo::istrigger, true)));
    EXPECT_THAT(polled.results, ElementsAre(AllOf(Field(&RacingUserInfo::uid, player("5000000000")),
                                                  Field(&RacingUserInfo::bnschip, 70))));

    // A battle's result line is named by "userId" in a join and by "uid" in a status.
    exchange(WowQuickJoinAPI::create(this, false, 1), "quickjoin", room);
    const WowFightInfo fight = WowBattleDataCenter::shardCenter()->fightInfo;
    EXPECT_EQ(fight.myTeamId, 2);
    EXPECT_THAT(fight.results, ElementsAre(Field(&WowFightResult::userId, player("9"))));
    const auto battle = exchange(WowStatusAPI::create(this, -1), "status/r/2/u/5000000000/s/secret", room);
    EXPECT_THAT(battle->getFightInfo().results, ElementsAre(Field(&WowFightResult::userId, player("5000000000"))));
}

TEST_F(RoomRequests, NewsIsReportedOnceAndAMissingOwnSeatChangesNothing)
{
    // The ids stored here, spin 4 and wheel 2, are what the polls are compared with. The unlock
    // comes without an id and is therefore not taken over.
    join(R"({"users": [{"uid": 7, "actchip": 900, "gamestat": {"lastspinid": 4}}],
             "gamestat": {"lastwheelid": 2, "lastwheelunlock": {"nick": "earlier"}}})");
    EXPECT_EQ(wheelState().room.gamestat.lastwheelunlock.nick, "") << "no wheel is unlocked";

    const std::string spun = R"({"users": [{"uid": 7, "actchip": 800, "gamestat": {"lastspinid": 5}}],
                                 "gamestat": {"lastwheelid": 2, "lastwheelunlockid": 1}})";
    const auto first = poll(spun);
    // Spin 5 follows 4 and unlock 1 is the first, while wheel 2 is known from the join, so there
    // is no new draw.
    EXPECT_TRUE(first->hasNewSpin() && first->hasNewUnlock() && !first->hasNewDraw());

    EXPECT_FALSE(
        poll(R"({"users": [{"uid": 8}], "gamestat": {"lastwheelid": 2, "lastwheelunlockid": 1}})")->hasNewSpin());
    EXPECT_EQ(dataCenter().getCoin(), 800);

    // Had the poll without the own seat reset the last spin id, spin 5 would be reported a second
    // time here.
    const auto again = poll(spun);
    EXPECT_FALSE(again->hasNewSpin() || again->hasNewUnlock() || again->hasNewDraw());
}

TEST(SeatCard, ALongNickIsCutBetweenCharacters)
{
    EXPECT_EQ(CCNodeUser::handlerNick("Twelve bytes"), "Twelve bytes");
    // Twelve bytes still fit. Thirteen are cut to 11, followed by the dots.
    EXPECT_EQ(CCNodeUser::handlerNick("Thirteen long"), "Thirteen lo...");
    // Six characters of three bytes each make 18. A cut at 11 would split the fourth character, so
    // it falls back to 9 bytes, which are three whole characters.
    EXPECT_EQ(CCNodeUser::handlerNick("幸运的大赢家"), "幸运的...");
}

using WheelMessage = LibraryTest;

// Looks at the node itself, then through its children depth first, and gives nullptr if there is
// no avatar below it.
AvatarView* avatarIn(engine::Node* node)
{
    if (auto* avatar = dynamic_cast<AvatarView*>(node))
        return avatar;
    for (engine::Node* child : node->children()) {
        if (AvatarView* avatar = avatarIn(child))
            return avatar;
    }
    return nullptr;
}

TEST_F(WheelMessage, ShowsOnlyTheAvatarOfThePlayerItNames)
{
    // The download does nothing here, so the avatar keeps its waiting picture until the test saves
    // a file and announces it.
    engine::Lua::get().runString("GameAPI = {downloadAvatar = function(id) end}");
    auto* box = engine::make<WheelMsgLayer>(wheelunlock_data{.nick = "Ann", .avatid = "ann"});
    engine::Director::get().replaceScene(engine::Scene::create(box));
    box->show();
    AvatarView* avatar = avatarIn(box);
    ASSERT_NE(avatar, nullptr);
    const std::string waiting = avatar->pictureName();

    // Both files exist before either message is sent. The avatar ignoring "bob" is thus due to the
    // id and not to an absent picture.
    for (const char* id : {"ann", "bob"}) {
        const std::string file = Util::getAvatarImage(id);
        engine::Image{20, 20, std::vector<engine::Color>(400)}.savePng(file);
    }
    engine::postNotification("AVATAR_UPDATE", engine::StringObject::create("bob"));
    EXPECT_EQ(avatar->pictureName(), waiting) << "another player's picture has arrived";
    engine::postNotification("AVATAR_UPDATE", engine::StringObject::create("ann"));
    EXPECT_THAT(avatar->pictureName(), HasSubstr("ann"));
}

using RotateWith = LibraryTest;

TEST_F(RotateWith, TheTargetFacesAlongItsWay)
{
    auto* node = engine::Node::create();
    engine::Director::get().replaceScene(engine::Scene::create(node));
    // Two legs of half a second each: by (50, 50), then by (-50, 50).
    node->run(RotateWithAction::create(sequence(engine::moveBy(0.5f, {50, 50}), engine::moveBy(0.5f, {-50, 50}))));
    // Has to end within the first leg, while the next call has to run past the second.
    runFrames(20);
    EXPECT_NEAR(node->rotation(), -45, 0.1);
    runFrames(60);
    EXPECT_NEAR(node->rotation(), 45, 0.1);
    // The wrapped moves still take full effect: 50 - 50 across and 50 + 50 up.
    EXPECT_EQ(node->position(), engine::Vec2(0, 100));
}

} // namespace
