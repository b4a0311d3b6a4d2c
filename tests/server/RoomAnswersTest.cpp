/*
 * Brings the wheel, battle and horse rooms into a state where they have everything to tell, and
 * compares the answers to a join and to a status with the expected members. A test sets the root
 * path, joins, rigs the room through its service, and then plays by requests and by moving the
 * clock. The shapes are put together from common pieces for seats and rooms, to which each game
 * adds its "gamestat". Joining must come before rigging, since the room is looked up by the
 * player's number.
 */
#include "server/AnswerShapes.h"
#include "server/ServerTest.h"
#include "server/rooms/Battles.h"
#include "server/rooms/HorseRaces.h"
#include "server/rooms/WheelDeal.h"
#include "server/rooms/WheelRules.h"

namespace server {
namespace {

using testing::IsEmpty;

// Works on a copy and returns it, so the shared constants stay as they are and calls can be nested
// to add several layers of members.
Members with(Members members, const Members& more)
{
    members.insert(members.end(), more.begin(), more.end());
    return members;
}

/// Each answer holds the members that the game reads of it, and nothing more. The room's "users" are checked apart:
/// the own entry, and the others, who must not carry what only the own entry tells.
class RoomAnswersTest : public ServerTest {
protected:
    // What expectShapes compares, in the order in which the tests fill it with braces.
    struct Expected {
        Members answer; ///< without "room"."users"
        Members own;
        Members others;
    };

    // Sends as ann, with her token. The further fields are appended as they stand, so several must
    // already be joined by "&".
    Json::Value send(const std::string& action, const std::string& fields = "")
    {
        return post(root + action, "u=" + ann.id + "&s=" + ann.token + "&r=1&" + fields);
    }
    Json::Value status(const std::string& more = "")
    {
        // The wheel room's status is asked without the token, the other rooms' with it.
        return get(root + "status/r/1/u/" + ann.id + (root == "slotswheel/" ? "" : "/s/" + ann.token) + more);
    }

    // Takes the answer by value because it cuts "users" out of it. If ann has no entry, the own
    // part stays an empty object and is reported as lacking its members.
    void expectShapes(Json::Value answer, const Expected& expected) const
    {
        Json::Value own = object();
        Json::Value others(Json::arrayValue);
        for (const Json::Value& user : answer["room"]["users"]) {
            if (user["uid"].asString() == ann.id)
                own = user;
            else
                others.append(user);
        }
        // Must come after the loop that reads the users and before the comparison, where they
        // would count as a member too many.
        answer["room"].removeMember("users");
        EXPECT_THAT(differences(answer, expected.answer), IsEmpty()) << toText(answer);
        // Wrapped together with a status of "ok", so that a part of an answer can be compared in
        // the same way as a whole one.
        EXPECT_THAT(differences(object({{"status", "ok"}, {"own", own}}), {{"own", objectOf(expected.own)}}), IsEmpty())
            << toText(own);
        EXPECT_THAT(differences(object({{"status", "ok"}, {"others", others}}),
                                {{"others", listOf(objectOf(expected.others))}}),
                    IsEmpty())
            << toText(others);
    }

    /// A chat line and an emoji, so that a status has events to tell.
    void talk()
    {
        // A failed ASSERT leaves only this helper. The calling test goes on, and would then show
        // the missing events as differences as well.
        ASSERT_THAT(send("chat", "c=hi"), IsOk());
        ASSERT_THAT(send("emot", "e=3"), IsOk());
    }

    /// Opens a round in which the own spin will win, and then a winning slot spin. The room's service is held.
    void rigARound(ContestRoom& room)
    {
        // With both switched off, nobody but the test spins or opens a round, so the rigged boards
        // go to the spins they are meant for.
        room.computersPlay = room.opensByItself = false;
        // Two boards in the order of their use: three triples for the spin in the round, then five
        // for the slot spin.
        room.riggedBoards = {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
                             {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}};
        // The seat is dereferenced, so ann must have joined before. The boards are set first, to
        // be ready once the round is open.
        room.openRound(*room.seatOf(ann.number()));
    }
    /// Spins in the round, lets time end it, spins the reels, and talks.
    void playTheRound(const std::string& roundSpin)
    {
        // The steps depend on their order: the round's spin needs the open round and takes the
        // first rigged board, the clock then ends the round, and the slot spin takes the second
        // board. Talking comes last and gives the status its chat and emoji.
        ASSERT_THAT(send(roundSpin, "b=10"), IsOk());
        advance(4min);
        ASSERT_THAT(send("spin", "b=10"), IsOk());
        talk();
    }

    // Ends with a slash and is set first in each test, since send() and status() put it before the
    // action.
    std::string root;
    const Session ann = signIn("ann");
};

const Shape kJoinEvent = objectOf({{"lastchatid", kInt}, {"lastemotver", kInt}});
// Extends the event of a join by the lines and emojis themselves. Each entry repeats its number
// beside the nested content.
const Shape kStatusEvent = objectOf(
    {{"lastchatid", kInt},
     {"lastemotver", kInt},
     {"lastchats",
      listOf(objectOf({{"lastChatId", kInt},
                       {"lastChat", objectOf({{"txt", kText}, {"uid", kInt}, {"sid", kInt}, {"nick", kText}})}}))},
     {"lastemots", listOf(objectOf({{"lastEmotVer", kInt},
                                    {"lastEmot", objectOf({{"eid", kInt}, {"uid", kInt}, {"sid", kInt}})}}))}});
// The result of a slot spin, found as "lastspin" in the own seat of a status. A join gives just
// its "lastspinid".
const Shape kSpin = objectOf(
    {{"combinations", listOf(objectOf({{"lineChoose", listOf(kInt)}, {"win", kInt64}, {"winLine", listOf(kInt)}}))},
     {"matrix", listOf(listOf(kInt))},
     {"scatterInfo", objectOf({{"scatterNumber", kInt}, {"scatters", listOf(kInt)}, {"winScatter", kBool}})},
     {"totalWin", kInt64},
     {"wildInfo", listOf(listOf(kInt))}});
/// What a seat tells of anybody; its "gamestat" is the game's.
const Members kSeat = {{"uid", kInt},       {"nick", kText},   {"sid", kInt},
                       {"actchip", kInt64}, {"avatid", kText}, {"lvl", kInt}};
/// What only the own seat tells, beside its "gamestat".
const Members kOwnInJoin = {{"betlvl", kInt}, {"exp", kInt64}, {"explvlup", kInt64}};
// A status tells everything of the own seat that a join does, and two members more.
const Members kOwnInStatus = with(kOwnInJoin, {{"lvlupbns", kInt}, {"lastupdate", kInt64}});
/// Of a join's "room" and a status' "room", beside "users" and "gamestat".
const Members kJoinRoom = {
    {"rid", kInt}, {"statffreq", kInt}, {"paylines", listOf(listOf(kInt))}, {"event", kJoinEvent}};
// Unlike a join, a status leaves out "rid" and "paylines" and adds "utimeout".
const Members kStatusRoom = {{"statffreq", kInt}, {"utimeout", kInt}, {"event", kStatusEvent}};

// The game's shape is the only thing that differs between the rooms here; the users are absent
// because expectShapes removes them first.
Members joinAnswer(const Shape& game)
{
    return {{"room", objectOf(with(kJoinRoom, {{"gamestat", game}}))}};
}

Members statusAnswer(const Shape& game)
{
    return {{"srvtime", kInt64}, {"room", objectOf(with(kStatusRoom, {{"gamestat", game}}))}};
}

TEST_F(RoomAnswersTest, WheelDeal)
{
    root = "slotswheel/";
    ASSERT_THAT(send("quickjoin", "t=1"), IsOk());
    {
        // The inner braces give up the service before the next request is sent to the server.
        const auto service = server->service<WheelDeal>();
        WheelRoom& room = *service->roomOf<WheelRoom>(ann.number());
        room.computersPlay = false;
        room.riggedBoards = {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {0, 0, 0}}};
        // The last seat gets its wheels before it spins the rigged board, so that this spin
        // unlocks a wheel and the room can tell of it in "lastwheelunlock".
        room.collectionOf(room.seats.back()).wheels = wheel_rules::kWheelsToUnlock;
        room.spin(room.seats.back(), 10);
    }
    // Ann's own spin comes after the rigged one, so the board above is not used up by her. It
    // provides the "lastspin" of the status.
    ASSERT_THAT(send("spin", "b=10"), IsOk());
    talk();

    // Told of every seat; the own seat adds its spin to these two.
    const Members standing = {{"bnstimes", kInt}, {"bnsbankchip", kInt64}};
    const Members game = {{"stype", kInt},
                          {"wtype", kInt},
                          {"lastwheelid", kInt},
                          {"lastwheelunlockid", kInt},
                          {"lastwheelunlock", objectOf({{"nick", kText}, {"avatid", kText}, {"wtype", kInt}})}};
    const Members others = with(kSeat, {{"gamestat", objectOf(standing)}});
    // Asked before the clock moves, so the game's part has no "lastwheel" yet.
    expectShapes(send("reconnect", "t=1"),
                 {joinAnswer(objectOf(game)),
                  with(kSeat, with(kOwnInJoin, {{"betrange", listOf(kInt)},
                                                {"gamestat", objectOf(with(standing, {{"lastspinid", kInt}}))}})),
                  others});

    // Lets the time of the unlocked wheel run out, so that it is drawn and the status below has a
    // "lastwheel" to show.
    advance(std::chrono::seconds(wheel_rules::kUnlockedSeconds));
    // The paid players have a multiplier, and every player has a win, nothing for the unpaid.
    const Shape drawn = objectOf(with(
        kSeat,
        {{"gamestat",
          objectOf(with(standing, {{"isw", kInt}, {"offset", kInt}, optional("wm", kInt), {"winchip", kInt64}}))}}));
    const Shape draw = objectOf(
        {{"data", objectOf({{"wtype", kInt}, {"cdi", kInt}, {"draw", listOf(kInt)}})}, {"users", listOf(drawn)}});
    expectShapes(
        status(),
        {statusAnswer(objectOf(with(game, {{"lastwheel", draw}}))),
         with(kSeat, with(kOwnInStatus,
                          {{"gamestat", objectOf(with(standing, {{"lastspinid", kInt}, {"lastspin", kSpin}}))}})),
         others});
}

TEST_F(RoomAnswersTest, Battle)
{
    root = "slotswow/";
    ASSERT_THAT(send("quickjoin", "t=1"), IsOk());
    {
        const auto service = server->service<Battles>();
        BattleRoom& room = *service->roomOf<BattleRoom>(ann.number());
        room.chestPercent = 0;
        // Set before the round opens, so ann enters it with exactly this one chest.
        room.chestsOf(*room.seatOf(ann.number())) = {101};
        rigARound(room);
    }
    playTheRound("fightspin");
    // Makes sure that the first round has ended before the shapes are compared. Without an end
    // there would be no result to hold against them, so the test stops here.
    ASSERT_EQ(status("/f/0")["room"]["gamestat"]["lastfight"]["endid"], 1);

    // A join names a result's player by "userId", a status by "uid".
    const auto fight = [](const char* named) {
        // One builder serves both answers, so they can differ only in the name passed in.
        const Shape fighter = objectOf({{"eid", kText},
                                        {"uid", kInt},
                                        {"cid", kInt},
                                        {"teamid", kInt},
                                        {"hp", kInt},
                                        {"nick", kText},
                                        {"actchip", kInt64},
                                        {"avatid", kText},
                                        {"fightprops", listOf(kInt)}});
        // The target of an event is called "userId" in both answers; the name passed in applies to
        // the results alone.
        const Shape target =
            objectOf({{"eid", kText}, {"userId", kInt}, {"hp", kInt}, {"hpd", kInt}, {"eventResultType", kInt}});
        const Shape event = objectOf({{"id", kInt},
                                      {"fromUserId", kInt},
                                      {"fromUserEid", kText},
                                      {"fromUserCid", kInt},
                                      {"eventType", kInt},
                                      {"eventResultType", kInt},
                                      {"toUsers", listOf(target)}});
        const Shape scores = objectOf(
            {{"bnschip", kInt64}, {"teamid", kInt}, {"attackscore", kInt}, {"defendscore", kInt}, {"cid", kInt}});
        const Shape result =
            objectOf({{named, kInt}, {"avatid", kText}, {"nick", kText}, {"actchip", kInt64}, {"gamestat", scores}});
        return objectOf(
            {{"stype", kInt},
             {"jackpotchip", kInt64},
             {"fightbetrange", listOf(kInt)},
             {"lastfight", objectOf({{"islocked", kInt},
                                     {"openid", kInt},
                                     {"endid", kInt},
                                     {"open", objectOf({{"users", listOf(fighter)}})},
                                     {"users", listOf(objectOf({{"uid", kInt}, {"hp", kInt}}))},
                                     {"events", listOf(event)},
                                     {"end", objectOf({{"winteamid", kInt}, {"users", listOf(result)}})}})}});
    };
    // The own "gamestat" has "fightprops" in the join but "lastspin" in the status. The others are
    // plain seats without a "gamestat".
    expectShapes(
        send("reconnect", "t=1"),
        {joinAnswer(fight("userId")),
         with(kSeat, with(kOwnInJoin, {{"betrange", listOf(kInt)},
                                       {"gamestat", objectOf({{"lastspinid", kInt}, {"fightprops", listOf(kInt)}})}})),
         kSeat});
    expectShapes(
        status("/f/0"),
        {statusAnswer(fight("uid")),
         with(kSeat, with(kOwnInStatus, {{"gamestat", objectOf({{"lastspinid", kInt}, {"lastspin", kSpin}})}})),
         kSeat});
}

TEST_F(RoomAnswersTest, HorseRace)
{
    root = "slotshorse/";
    ASSERT_THAT(send("quickjoin", "t=1"), IsOk());
    // The service is a temporary that lives until the end of this statement, so it is held for the
    // whole call and given up before the round is played.
    rigARound(*server->service<HorseRaces>()->roomOf<HorseRoom>(ann.number()));
    playTheRound("horsespin");
    ASSERT_EQ(status("/f/0")["room"]["gamestat"]["lasthorse"]["endid"], 1);

    // A join tells no speed, no starter and no end, and names an event's racer by "userId"; a status by "uid".
    const auto race = [](const Members& racer, const Members& event, const Members& end) {
        // The three arguments are added where the answers differ. For the join, a racer has the
        // five members written here and an event three with "userId"; for the status they have six
        // and four, and "end" is appended to the race.
        return objectOf(
            {{"stype", kInt},
             {"jackpotchip", kInt64},
             {"horsebetrange", listOf(kInt)},
             {"lasthorse",
              objectOf(with(
                  {{"islocked", kInt},
                   {"openid", kInt},
                   {"endid", kInt},
                   {"open",
                    objectOf(
                        {{"users",
                          listOf(objectOf(with(
                              {{"uid", kInt}, {"nick", kText}, {"avatid", kText}, {"distance", kInt}, {"hid", kInt}},
                              racer)))}})},
                   {"users", listOf(objectOf({{"uid", kInt}, {"distance", kInt}}))},
                   {"events", listOf(objectOf(with({{"id", kInt}, {"distance", kInt}}, event)))}},
                  end))}});
    };
    // Used only within the "end" of a status, as the join has none.
    const Shape result =
        objectOf({{"uid", kInt}, {"nick", kText}, {"avatid", kText}, {"gamestat", objectOf({{"bnschip", kInt64}})}});
    expectShapes(send("reconnect", "t=1"),
                 {joinAnswer(race({}, {{"userId", kInt}}, {})),
                  with(kSeat, with(kOwnInJoin, {{"gamestat", objectOf({{"lastspinid", kInt}})}})), kSeat});
    expectShapes(
        status("/f/0"),
        {statusAnswer(race({{"istrigger", kInt}}, {{"uid", kInt}, {"speeduplvl", kInt}},
                           {{"end", objectOf({{"users", listOf(result)}})}})),
         with(kSeat, with(kOwnInStatus, {{"gamestat", objectOf({{"lastspinid", kInt}, {"lastspin", kSpin}})}})),
         kSeat});
}

TEST_F(RoomAnswersTest, SmallRequestsTellOnlyTheirStatus)
{
    root = "slotswheel/";
    ASSERT_THAT(send("quickjoin", "t=1"), IsOk());
    // An empty member list asks for an answer with nothing beside its status. The first pair is
    // spelled out to give the list its type; the other braces follow it.
    for (const auto& [action, fields] :
         {std::pair{"spin", "b=10"}, {"chat", "c=hi"}, {"emot", "e=1"}, {"syncaccount", ""}})
        EXPECT_THAT(differences(send(action, fields), {}), IsEmpty()) << action;
    const Shape type = objectOf({{"id", kInt}, {"minbetchip", kInt}, {"maxbetchip", kInt}});
    EXPECT_THAT(differences(get(root + "roomtypes/u/" + ann.id + "/s/" + ann.token),
                            {{"gamegroupid", kText}, {"types", listOf(type)}}),
                IsEmpty());
}

} // namespace
} // namespace server
