#include "ServerTest.h"
#include "server/rooms/Battles.h"
#include "server/rooms/HorseRaces.h"
#include "server/rooms/WheelDeal.h"
#include "server/rooms/WheelRules.h"

#include <set>

namespace server {
namespace {

using namespace testing;

/// The members of a value and their types, as in "{nick:text,sid:int,gamestat:{bnstimes:int}}". An array shows each
/// distinct shape of its elements once, in order, between "|": "[int]", "[{hp:int,uid:int}]".
std::string shapeOf(const Json::Value& value)
{
    switch (value.type()) {
    case Json::nullValue: return "null";
    case Json::intValue:
    case Json::uintValue: return "int";
    case Json::realValue: return "real";
    case Json::stringValue: return "text";
    case Json::booleanValue: return "bool";
    case Json::arrayValue: {
        std::set<std::string> shapes;
        for (const Json::Value& element : value)
            shapes.insert(shapeOf(element));
        std::string text = "[";
        for (const std::string& shape : shapes)
            text += (text.size() > 1 ? "|" : "") + shape;
        return text + "]";
    }
    case Json::objectValue: {
        std::string text = "{";
        for (const std::string& key : value.getMemberNames())
            text += (text.size() > 1 ? "," : "") + key + ":" + shapeOf(value[key]);
        return text + "}";
    }
    }
    return "?";
}

/// The shape as a table writes it, without its line breaks and spaces.
std::string shape(std::string text)
{
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

/// Each answer tells the keys that the game reads of it, with their types, and nothing more. The room's "users" are
/// shown apart: the own entry, and the others.
class RoomAnswersTest : public ServerTest {
protected:
    struct Told {
        std::string answer; ///< without "users"
        std::string own;
        std::string others;
    };

    Json::Value send(const std::string& action, const std::string& fields = "")
    {
        return post(root + action, "u=" + ann.id + "&s=" + ann.token + "&r=1&" + fields);
    }
    Json::Value status(const std::string& more = "")
    {
        return get(root + "status/r/1/u/" + ann.id + (root == "slotswheel/" ? "" : "/s/" + ann.token) + more);
    }

    Told told(Json::Value answer) const
    {
        Json::Value own;
        Json::Value others(Json::arrayValue);
        for (const Json::Value& user : answer["room"]["users"]) {
            if (user["uid"] == ann.number())
                own = user;
            else
                others.append(user);
        }
        answer["room"].removeMember("users");
        return {shapeOf(answer), shapeOf(own), shapeOf(others)};
    }

    /// A chat line and an emoji, so that a status has events to tell.
    void talk()
    {
        ASSERT_THAT(send("chat", "c=hi"), IsOk());
        ASSERT_THAT(send("emot", "e=3"), IsOk());
    }

    /// Opens a round in which the own spin will win, and then a winning slot spin. The room's service is held.
    void rigARound(ContestRoom& room)
    {
        room.computersPlay = room.opensByItself = false;
        room.riggedBoards = {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
                             {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}};
        room.openRound(*room.seatOf(ann.number()));
    }
    /// Spins in the round, lets time end it, spins the reels, and talks.
    void playTheRound(const std::string& roundSpin)
    {
        ASSERT_THAT(send(roundSpin, "b=10"), IsOk());
        advance(4min);
        ASSERT_THAT(send("spin", "b=10"), IsOk());
        talk();
    }

    std::string root;
    const Session ann = signIn("ann");
};

const std::string kJoinEvent = "event:{lastchatid:int,lastemotver:int}";
const std::string kStatusEvent = shape(R"(event:{lastchatid:int,
    lastchats:[{lastChat:{nick:text,sid:int,txt:text,uid:int},lastChatId:int}],
    lastemots:[{lastEmot:{eid:int,sid:int,uid:int},lastEmotVer:int}],lastemotver:int})");
const std::string kSpin = shape(R"(lastspin:{combinations:[{lineChoose:[int],win:int,winLine:[int]}],matrix:[[int]],
    scatterInfo:{scatterNumber:int,scatters:[int],winScatter:bool},totalWin:int,wildInfo:[[int]]})");
/// Of a seat, before its "gamestat".
const std::string kPlayer = "actchip:int,avatid:text";
const std::string kSeat = "lvl:int,nick:text,sid:int,uid:int";

TEST_F(RoomAnswersTest, WheelDeal)
{
    root = "slotswheel/";
    ASSERT_THAT(send("quickjoin", "t=1"), IsOk());
    {
        const auto service = server->service<WheelDeal>();
        WheelRoom& room = *service->roomOf<WheelRoom>(ann.number());
        room.computersPlay = false;
        room.riggedBoards = {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {0, 0, 0}}};
        room.collectionOf(room.seats.back()).wheels = wheel_rules::kWheelsToUnlock;
        room.spin(room.seats.back(), 10);
    }
    ASSERT_THAT(send("spin", "b=10"), IsOk());
    talk();

    const std::string unlock = "lastwheelunlock:{avatid:text,nick:text,wtype:int},lastwheelunlockid:int";
    const std::string standing = "gamestat:{bnsbankchip:int,bnstimes:int";
    const Told join = told(send("reconnect", "t=1"));
    EXPECT_EQ(join.answer, "{room:{" + kJoinEvent + ",gamestat:{lastwheelid:int," + unlock +
                               ",stype:int,wtype:int},paylines:[[int]],rid:int,statffreq:int},status:text}");
    EXPECT_EQ(join.own, "{" + kPlayer + ",betlvl:int,betrange:[int],exp:int,explvlup:int," + standing +
                            ",lastspinid:int}," + kSeat + "}");
    EXPECT_EQ(join.others, "[{" + kPlayer + "," + standing + "}," + kSeat + "}]");

    advance(std::chrono::seconds(wheel_rules::kUnlockedSeconds));
    // The paid players have a multiplier and a win.
    const std::string drawn = shape(R"(lastwheel:{data:{cdi:int,draw:[int],wtype:int},users:[
        {actchip:int,avatid:text,gamestat:{bnsbankchip:int,bnstimes:int,isw:int,offset:int,winchip:int,wm:int},
         lvl:int,nick:text,sid:int,uid:int}|
        {actchip:int,avatid:text,gamestat:{bnsbankchip:int,bnstimes:int,isw:int,offset:int},
         lvl:int,nick:text,sid:int,uid:int}]})");
    const Told polled = told(status());
    EXPECT_EQ(polled.answer, "{room:{" + kStatusEvent + ",gamestat:{" + drawn + ",lastwheelid:int," + unlock +
                                 ",stype:int,wtype:int},statffreq:int,utimeout:int},srvtime:int,status:text}");
    EXPECT_EQ(polled.own, "{" + kPlayer + ",betlvl:int,exp:int,explvlup:int," + standing + "," + kSpin +
                              ",lastspinid:int},lastupdate:int,lvl:int,lvlupbns:int,nick:text,sid:int,uid:int}");
    EXPECT_EQ(polled.others, join.others);
}

TEST_F(RoomAnswersTest, Battle)
{
    root = "slotswow/";
    ASSERT_THAT(send("quickjoin", "t=1"), IsOk());
    {
        const auto service = server->service<Battles>();
        BattleRoom& room = *service->roomOf<BattleRoom>(ann.number());
        room.chestPercent = 0;
        room.chestsOf(*room.seatOf(ann.number())) = {101};
        rigARound(room);
    }
    playTheRound("fightspin");
    ASSERT_EQ(status("/f/0")["room"]["gamestat"]["lastfight"]["endid"], 1);

    const auto fight = [](const std::string& named) {
        return shape(R"(gamestat:{fightbetrange:[int],jackpotchip:int,lastfight:{end:{users:[{actchip:int,
            avatid:text,gamestat:{attackscore:int,bnschip:int,cid:int,defendscore:int,teamid:int},nick:text,)" +
                     named + R"(:int}],winteamid:int},endid:int,events:[{eventResultType:int,eventType:int,
            fromUserCid:int,fromUserEid:text,fromUserId:int,id:int,
            toUsers:[{eid:text,eventResultType:int,hp:int,hpd:int,userId:int}]}],islocked:int,
            open:{users:[{actchip:int,avatid:text,cid:int,eid:text,fightprops:[],hp:int,nick:text,teamid:int,uid:int}|
                         {actchip:int,avatid:text,cid:int,eid:text,fightprops:[int],hp:int,nick:text,teamid:int,uid:int}
            ]},openid:int,users:[{hp:int,uid:int}]},stype:int})");
    };
    const Told join = told(send("reconnect", "t=1"));
    EXPECT_EQ(join.answer,
              "{room:{" + kJoinEvent + "," + fight("userId") + ",paylines:[[int]],rid:int,statffreq:int},status:text}");
    EXPECT_EQ(join.own, "{" + kPlayer + ",betlvl:int,betrange:[int],exp:int,explvlup:int," +
                            "gamestat:{fightprops:[],lastspinid:int}," + kSeat + "}");
    EXPECT_EQ(join.others, "[{" + kPlayer + "," + kSeat + "}]");

    const Told polled = told(status("/f/0"));
    EXPECT_EQ(polled.answer,
              "{room:{" + kStatusEvent + "," + fight("uid") + ",statffreq:int,utimeout:int},srvtime:int,status:text}");
    EXPECT_EQ(polled.own, "{" + kPlayer + ",betlvl:int,exp:int,explvlup:int,gamestat:{" + kSpin +
                              ",lastspinid:int},lastupdate:int,lvl:int,lvlupbns:int,nick:text,sid:int,uid:int}");
    EXPECT_EQ(polled.others, join.others);
}

TEST_F(RoomAnswersTest, HorseRace)
{
    root = "slotshorse/";
    ASSERT_THAT(send("quickjoin", "t=1"), IsOk());
    rigARound(*server->service<HorseRaces>()->roomOf<HorseRoom>(ann.number()));
    playTheRound("horsespin");
    ASSERT_EQ(status("/f/0")["room"]["gamestat"]["lasthorse"]["endid"], 1);

    const std::string race = "gamestat:{horsebetrange:[int],jackpotchip:int,lasthorse:{";
    const std::string lap = ",islocked:int,open:{users:[{avatid:text,distance:int,hid:int,";
    const std::string standings = "nick:text,uid:int}]},openid:int,users:[{distance:int,uid:int}]},stype:int}";
    const Told join = told(send("reconnect", "t=1"));
    EXPECT_EQ(join.answer, "{room:{" + kJoinEvent + "," + race + "endid:int,events:[{distance:int,id:int,userId:int}]" +
                               lap + standings + ",paylines:[[int]],rid:int,statffreq:int},status:text}");
    EXPECT_EQ(join.own, "{" + kPlayer + ",betlvl:int,exp:int,explvlup:int,gamestat:{lastspinid:int}," + kSeat + "}");
    EXPECT_EQ(join.others, "[{" + kPlayer + "," + kSeat + "}]");

    const Told polled = told(status("/f/0"));
    EXPECT_EQ(polled.answer, "{room:{" + kStatusEvent + "," + race +
                                 "end:{users:[{avatid:text,gamestat:{bnschip:int},nick:text,uid:int}]},endid:int," +
                                 "events:[{distance:int,id:int,speeduplvl:int,uid:int}]" + lap + "istrigger:int," +
                                 standings + ",statffreq:int,utimeout:int},srvtime:int,status:text}");
    EXPECT_EQ(polled.own, "{" + kPlayer + ",betlvl:int,exp:int,explvlup:int,gamestat:{" + kSpin +
                              ",lastspinid:int},lastupdate:int,lvl:int,lvlupbns:int,nick:text,sid:int,uid:int}");
}

TEST_F(RoomAnswersTest, SmallRequestsTellOnlyTheirStatus)
{
    root = "slotswheel/";
    ASSERT_THAT(send("quickjoin", "t=1"), IsOk());
    for (const auto& [action, fields] :
         {std::pair{"spin", "b=10"}, {"chat", "c=hi"}, {"emot", "e=1"}, {"syncaccount", ""}})
        EXPECT_EQ(shapeOf(send(action, fields)), "{status:text}") << action;
    EXPECT_EQ(shapeOf(get(root + "roomtypes/u/" + ann.id + "/s/" + ann.token)),
              "{gamegroupid:text,status:text,types:[{id:int,maxbetchip:int,minbetchip:int}]}");
}

} // namespace
} // namespace server
