#include "server/ServerTest.h"
#include "server/services/Tournaments.h"

#include <json/reader.h>

namespace server {
namespace {

using testing::IsEmpty;

/// Where `answer` strays from `shape`: a JSON text whose leaves name the type of each value ("text", "integer",
/// "fraction", "bool", or two of them as in "integer|text") and whose arrays hold the shape of every element. A member
/// the shape lacks is as wrong as a member the answer lacks, since a game may come to rely on it.
void compare(const Json::Value& answer, const Json::Value& shape, const std::string& path,
             std::vector<std::string>& strays)
{
    if (shape.isString()) {
        const auto typeName = [&] {
            switch (answer.type()) {
            case Json::intValue:
            case Json::uintValue: return "integer";
            case Json::realValue: return "fraction";
            case Json::stringValue: return "text";
            case Json::booleanValue: return "bool";
            default: return "something else";
            }
        };
        const std::string allowed = '|' + shape.asString() + '|';
        if (allowed.find('|' + std::string(typeName()) + '|') == std::string::npos)
            strays.push_back(path + " is " + typeName() + ", not " + shape.asString());
    } else if (shape.isArray()) {
        if (!answer.isArray() || answer.empty())
            strays.push_back(path + " is no list, or an empty one");
        for (const Json::Value& element : answer)
            compare(element, shape[0], path + "[]", strays);
    } else if (!answer.isObject()) {
        strays.push_back(path + " is no object");
    } else {
        for (const std::string& name : shape.getMemberNames()) {
            if (!answer.isMember(name))
                strays.push_back(path + "." + name + " is missing");
            else
                compare(answer[name], shape[name], path + "." + name, strays);
        }
        for (const std::string& name : answer.getMemberNames()) {
            if (!shape.isMember(name))
                strays.push_back(path + "." + name + " is not promised");
        }
    }
}

std::vector<std::string> straysFrom(const Json::Value& answer, const std::string& shapeText)
{
    Json::Value shape;
    EXPECT_TRUE(Json::Reader().parse(shapeText, shape)) << shapeText;
    std::vector<std::string> strays;
    compare(answer, shape, "", strays);
    return strays;
}

struct Case {
    std::string request;
    Json::Value answer;
    std::string shape;
};

void expectShapes(const std::vector<Case>& cases)
{
    for (const Case& one : cases)
        EXPECT_THAT(straysFrom(one.answer, one.shape), IsEmpty()) << one.request << ": " << toText(one.answer);
}

constexpr const char* kDone = R"({"status": "text"})";
constexpr const char* kRefused = R"({"status": "text", "msg": "text"})";

class LobbyAnswers : public ServerTest {
protected:
    const Session ann = signIn("ann");
    const Session bob = signIn("bob");
};

TEST_F(LobbyAnswers, ProfilesFriendsAndMessagesSayWhatTheGameReads)
{
    const std::string picture("\x89PNG\r\n\x1a\n\0\xff", 10);
    const std::string asker = getAs(ann, "user/getfriendrequests")["requests"][0]["fid"].asString();
    const std::string friendId = getAs(ann, "user/getfriends")["friends"][0]["fid"].asString();
    const auto act = [&](const std::string& action, const std::string& whom) {
        return getAs(ann, "user/" + action + "friend", "/friendId/" + whom);
    };
    expectShapes({
        {"getUserInfo", getAs(ann, "user/getUserInfo", "/playerId/" + bob.id),
         R"({"status": "text", "playerId": "integer|text", "avatar": "text", "credits": "integer",
             "level": "integer", "name": "text", "like": "integer", "isFriend": "bool"})"},
        {"getUserInfo of nobody", getAs(ann, "user/getUserInfo", "/playerId/99"), kRefused},
        {"getRecords", get("user/getRecords/playerId/" + bob.id + "/token/" + ann.token),
         R"({"status": "text", "slots": {"spins": "integer", "spinsWon": "integer", "winnings_s": "text",
             "biggestWin_s": "text"}})"},
        {"updateName", getAs(ann, "user/updateName", "/name/Ann"), R"({"status": "text", "name": "text"})"},
        {"avatar/upload",
         parseJson(upload("avatar/upload/playerId/" + ann.id + "/token/" + ann.token, "pic", picture).body),
         R"({"status": "text", "avatar": "text"})"},
        {"getfriends", getAs(ann, "user/getfriends"),
         R"({"status": "text", "friends": [{"fid": "integer", "playerName": "text", "avatarId": "text",
             "level": "integer", "online": "bool"}]})"},
        {"getfriendrequests", getAs(ann, "user/getfriendrequests"),
         R"({"status": "text", "requests": [{"fid": "integer", "playerName": "text", "avatarId": "text",
             "level": "integer"}]})"},
        {"requestfriend", act("request", bob.id), kDone},
        {"requestfriend again", act("request", bob.id), kRefused},
        {"removefriend", act("remove", friendId), kDone},
        {"removefriend again", act("remove", friendId), kRefused},
        {"acceptfriend", act("accept", asker), kDone},
        {"ignorefriend", act("ignore", getAs(ann, "user/getfriendrequests")["requests"][0]["fid"].asString()), kDone},
        {"message/list", getAs(ann, "message/list"),
         R"({"status": "text", "messages": [{"fromId": "integer", "fromName": "text", "creatAt": "integer",
             "msg": "text"}]})"},
        {"verifyinvitecode", getAs(bob, "user/verifyinvitecode", "/code/" + ann.answer["invite_code"].asString()),
         R"({"status": "text", "new_credits": "integer"})"},
        {"verifyinvitecode again", getAs(bob, "user/verifyinvitecode", "/code/ABC"), kRefused},
    });
}

TEST_F(LobbyAnswers, RewardCentreSaysWhatTheGameReads)
{
    server->player(ann.number())->tickets = 13;
    const Json::Value hats = getAs(ann, "rewardCenter/startHatGame");
    constexpr const char* kPaid = R"({"status": "text", "win": "integer", "new_credits": "integer",
                                      "new_tickets": "integer"})";
    expectShapes({
        {"getConfigs", getAs(ann, "rewardCenter/getConfigs"),
         R"({"status": "text", "games": [{"name": "text", "cost": "integer"}]})"},
        {"getWheelConfig", getAs(ann, "rewardCenter/getWheelConfig"), R"({"status": "text", "wheels": ["integer"]})"},
        {"startHatGame", hats, R"({"status": "text", "hats": ["integer"]})"},
        {"chooseHat", getAs(ann, "rewardCenter/chooseHat", "/hat/" + hats["hats"][0].asString()), kPaid},
        {"wheelSpin", getAs(ann, "rewardCenter/wheelSpin"),
         R"({"status": "text", "idx": "integer", "win": "integer", "new_credits": "integer",
             "new_tickets": "integer"})"},
        {"chooseTreasure", getAs(ann, "rewardCenter/chooseTreasure", "/chosen/2"),
         R"({"status": "text", "chosen": "integer", "win": "integer", "new_credits": "integer",
             "new_tickets": "integer", "candidate": ["integer"]})"},
    });
}

class BoardAnswers : public LobbyAnswers {
protected:
    /// Ann has played a machine and the battle room in the last round and in this one.
    BoardAnswers()
    {
        for (int round = 0; round < 2; ++round) {
            spin(ann, 1, 100, 5'000);
            server->service<Tournaments>()->addScore(*server->player(ann.number()), Tournaments::kBattleBoard, 40);
            if (round == 0)
                advance(Tournaments::kRoundLength);
        }
    }

    Json::Value board(const std::string& path, const std::string& game = "1")
    {
        return get("tour/leaderboards/" + path + "/game/" + game + "/player/" + ann.id);
    }

    static std::string table(const char* measure, const char* times, bool timeInside)
    {
        return std::string(R"({"status": "text", )") + (timeInside ? "" : R"("serverTime": "integer", )") +
               R"("tournament": {"gameId": ")" + (timeInside ? "integer" : "text") + R"(", )" +
               (timeInside ? R"("serverTime": "integer", )" : "") +
               R"("jackpot": "integer", "ended": "bool", "ranking": [{"avatarId": "text", ")" + measure +
               R"(": "integer", "prize": "fraction", "playerId": "text", "playerName": "text"}], "startTime": ")" +
               times + R"(", "endTime": ")" + times + R"("}})";
    }

    static std::string ownRank(const char* object, const char* measure)
    {
        return std::string(R"({"status": "text", ")") + object + R"(": {"playerId": "text", "avatarId": "text", ")" +
               measure + R"(": "integer", "tournamentId": "integer", "playerName": "text", "rank": "integer"},
               "next": "integer"})";
    }

    static std::string lastRank(const char* measure)
    {
        return std::string(R"({"status": "text", "rank": {"playerId": "text", "avatarId": "text", ")") + measure +
               R"(": "integer", "startTime": "text", "endTime": "text", "playerName": "text", "rank": "integer",
               "prize": "integer", "tournamentId": "integer"}})";
    }
};

TEST_F(BoardAnswers, MachineBoardsSayWhatTheMachinesRead)
{
    constexpr const char* kNotice = R"({"status": "text", "notification": {"gameId": "integer",
        "notificationId": "integer", "template": "text", "lastModified": "integer", "winning": "integer",
        "playerName": "text"}, "next": "integer"})";
    const std::string current = table("totalWinnings", "integer", true);
    const std::string last = table("totalWinnings", "text", true);
    expectShapes({
        {"tournament", get("tour/leaderboards/tournament/game/1"), current},
        {"lasttournament", get("tour/leaderboards/lasttournament/game/1"), last},
        {"satellitetournament", board("satellitetournament"), current},
        {"lastsatellitetournament", board("lastsatellitetournament"), last},
        {"rank", board("rank"), ownRank("rank", "totalWinnings")},
        {"ranks", board("ranks"), ownRank("satelliteRank", "totalWinnings")},
        {"lastrank", board("lastrank"), lastRank("totalWinnings")},
        {"lastsatelliterank", board("lastsatelliterank"), lastRank("totalWinnings")},
        {"notification", get("tour/notification/latest/game/1"), kNotice},
        {"topranks", get("tour/leaderboards/topranks"),
         R"({"status": "text", "ranks": [{"avatarId": "text", "playerName": "text", "gameId": "integer"}]})"},
    });
}

TEST_F(BoardAnswers, BattleBoardsSayWhatTheBattleRoomReads)
{
    const std::string wow = Tournaments::kBattleBoard;
    expectShapes({
        {"socialtournament", get("tour/leaderboards/socialtournament/game/" + wow), table("score", "integer", false)},
        {"lastsocialtournament", get("tour/leaderboards/lastsocialtournament/game/" + wow),
         table("score", "text", false)},
        {"socialrank", board("socialrank", wow), ownRank("rank", "score")},
        {"lastsocialrank", board("lastsocialrank", wow), lastRank("score")},
    });
}

} // namespace
} // namespace server
