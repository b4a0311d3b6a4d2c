// The answers behind the lobby's dialogs and the tournament boards, member by member as the game reads them.

#include "server/AnswerShapes.h"
#include "server/ServerTest.h"
#include "server/services/Tournaments.h"

namespace server {
namespace {

using testing::IsEmpty;

// One request of a table-driven check. The answer is already parsed when the case is built, so the
// request has been sent before any checking begins.
struct Case {
    // Only a label for the failure message; nothing is sent from it, so it need not be a full
    // path.
    std::string request;
    Json::Value answer;
    Members members; ///< of an answer that is "ok"; none for a refusal
    bool refused = false;
};

// Checks with EXPECT and not ASSERT, so one wrong answer is reported with its label and text while
// the remaining cases are still checked. A refused case goes to refusalDifferences, which gets no
// member list.
void expectShapes(const std::vector<Case>& cases)
{
    for (const Case& one : cases) {
        EXPECT_THAT(one.refused ? refusalDifferences(one.answer) : differences(one.answer, one.members), IsEmpty())
            << one.request << ": " << toText(one.answer);
    }
}

// Builds a case with an empty member list and the flag set. Plain braces without the fourth value
// leave the flag false, so forgetting this helper would have the answer checked as an "ok" one.
Case refusal(std::string request, Json::Value answer)
{
    return {std::move(request), std::move(answer), {}, true};
}

// Both sign-ins happen while the fixture is built, ann first because members are initialised in
// the order of their declaration. Each test therefore starts with two sessions, and its requests
// can act on the other player.
class LobbyAnswers : public ServerTest {
protected:
    const Session ann = signIn("ann");
    const Session bob = signIn("bob");
};

TEST_F(LobbyAnswers, ProfilesFriendsAndMessagesHoldWhatTheDialogsRead)
{
    // The explicit length of 10 keeps the zero byte and the one after it. Built from the literal
    // alone, the string would end at the zero, after 8 bytes.
    const std::string picture("\x89PNG\r\n\x1a\n\0\xff", 10);
    // Both ids are read before the cases change the lists. Index 0 needs a new player to have at
    // least one request and one friend waiting.
    const std::string asker = getAs(ann, "user/getfriendrequests")["requests"][0]["fid"].asString();
    const std::string friendId = getAs(ann, "user/getfriends")["friends"][0]["fid"].asString();
    // Puts the action into the path: act("request", bob.id) asks for user/requestfriend with bob's
    // id as the friendId.
    const auto act = [&](const std::string& action, const std::string& whom) {
        return getAs(ann, "user/" + action + "friend", "/friendId/" + whom);
    };
    const Members row = {{"fid", kInt64}, {"playerName", kText}, {"avatarId", kText}, {"level", kInt}};
    // A copy, so that only the rows of friends gain "online"; the rows of requests keep the four
    // members above.
    Members friendRow = row;
    friendRow.push_back({"online", kBool});

    // The elements of a braced list are evaluated from left to right, so the requests go out in
    // the order written and the order matters. A repeated request or removal is refused because
    // the first one has already been carried out. The case for ignorefriend reads the requests
    // anew after acceptfriend, and so takes whoever heads the list by then. Moving a case can
    // change what the later ones meet.
    expectShapes({
        {"getUserInfo",
         getAs(ann, "user/getUserInfo", "/playerId/" + bob.id),
         {{"playerId", {Kind::IntOrText}},
          {"avatar", kText},
          {"credits", kInt64},
          {"level", kInt},
          {"name", kText},
          {"like", kInt},
          {"isFriend", kBool}}},
        refusal("getUserInfo of nobody", getAs(ann, "user/getUserInfo", "/playerId/99")),
        {"getRecords",
         get("user/getRecords/playerId/" + bob.id + "/token/" + ann.token),
         {{"slots", objectOf({{"spins", kInt}, {"spinsWon", kInt}, {"winnings_s", kText}, {"biggestWin_s", kText}})}}},
        {"updateName", getAs(ann, "user/updateName", "/name/Ann"), {{"name", kText}}},
        {"avatar/upload",
         parseJson(upload("avatar/upload/playerId/" + ann.id + "/token/" + ann.token, "pic", picture).body),
         {{"avatar", kText}}},
        {"getfriends", getAs(ann, "user/getfriends"), {{"friends", listOf(objectOf(friendRow))}}},
        {"getfriendrequests", getAs(ann, "user/getfriendrequests"), {{"requests", listOf(objectOf(row))}}},
        {"requestfriend", act("request", bob.id), {}},
        refusal("requestfriend again", act("request", bob.id)),
        {"removefriend", act("remove", friendId), {}},
        refusal("removefriend again", act("remove", friendId)),
        {"acceptfriend", act("accept", asker), {}},
        {"ignorefriend", act("ignore", getAs(ann, "user/getfriendrequests")["requests"][0]["fid"].asString()), {}},
        {"message/list",
         getAs(ann, "message/list"),
         {{"messages",
           listOf(objectOf({{"fromId", kInt64}, {"fromName", kText}, {"creatAt", kInt}, {"msg", kText}}))}}},
        {"verifyinvitecode",
         getAs(bob, "user/verifyinvitecode", "/code/" + ann.answer["invite_code"].asString()),
         {{"new_credits", kInt64}}},
        refusal("verifyinvitecode again", getAs(bob, "user/verifyinvitecode", "/code/ABC")),
    });
}

TEST_F(LobbyAnswers, RewardCentreHoldsWhatItsGamesRead)
{
    // Set directly on the server's player, before the first game is started, since the games below
    // answer with what is left in "new_tickets".
    server->player(ann.number())->tickets = 13;
    // Kept outside the list because two cases use it: one checks its shape, the other takes its
    // first hat for chooseHat. Starting a second game for that would make the choice refer to
    // another answer.
    const Json::Value hats = getAs(ann, "rewardCenter/startHatGame");
    const Members paid = {{"win", kInt}, {"new_credits", kInt64}, {"new_tickets", kInt}};
    // Takes its argument by value and appends the three common members to that copy. For
    // wheelSpin, "idx" plus "win", "new_credits" and "new_tickets" make four; chooseHat has
    // nothing of its own and uses the common three alone.
    const auto paidWith = [&](Members more) {
        more.insert(more.end(), paid.begin(), paid.end());
        return more;
    };
    expectShapes({
        {"getConfigs",
         getAs(ann, "rewardCenter/getConfigs"),
         {{"games", listOf(objectOf({{"name", kText}, {"cost", kInt}}))}}},
        {"getWheelConfig", getAs(ann, "rewardCenter/getWheelConfig"), {{"wheels", listOf(kInt)}}},
        {"startHatGame", hats, {{"hats", listOf(kInt)}, {"new_tickets", kInt}}},
        {"chooseHat", getAs(ann, "rewardCenter/chooseHat", "/hat/" + hats["hats"][0].asString()), paid},
        {"wheelSpin", getAs(ann, "rewardCenter/wheelSpin"), paidWith({{"idx", kInt}})},
        {"chooseTreasure", getAs(ann, "rewardCenter/chooseTreasure", "/chosen/2"),
         paidWith({{"chosen", kInt}, {"candidate", listOf(kInt)}})},
    });
}

// Adds played rounds to the signed-in players, and builders for the shapes that the boards have in
// common. The base class is complete before this constructor runs, so ann's session can already be
// used in it.
class BoardAnswers : public LobbyAnswers {
protected:
    /// Ann has played a machine and the battle room in the last round and in this one.
    BoardAnswers()
    {
        // The clock moves only after the first pass. The first play thus falls into the round that
        // has ended and the second into the one still running, so the "last" boards and the
        // current ones both have something to show. Another advance after the second pass would
        // leave the running round without a score of ann's.
        for (int round = 0; round < 2; ++round) {
            spin(ann, 1, 100, 5'000);
            server->service<Tournaments>()->addScore(*server->player(ann.number()), Tournaments::kBattleBoard, 40);
            if (round == 0)
                advance(Tournaments::kRoundLength);
        }
    }

    // For the boards that are asked with a player in the path, here ann. With the default game,
    // board("rank") asks for tour/leaderboards/rank/game/1/player/ followed by her id.
    Json::Value board(const std::string& path, const std::string& game = "1")
    {
        return get("tour/leaderboards/" + path + "/game/" + game + "/player/" + ann.id);
    }

    /// A machine's table holds the server's time, the battle room's stands beside it.
    static Members table(const Shape::Member& measure, const Shape& times, bool battle)
    {
        // The caller's two shapes cover the variations: the measure is "totalWinnings" or "score",
        // and the times are numbers for a running round but text for one that has ended. The type
        // of "gameId" follows from the flag, text for the battle room and a number for a machine.
        Members tournament = {
            {"gameId", battle ? kText : kInt},
            {"jackpot", kInt64},
            {"ended", kBool},
            {"ranking",
             listOf(objectOf(
                 {{"avatarId", kText}, measure, {"prize", kFraction}, {"playerId", kText}, {"playerName", kText}}))},
            {"startTime", times},
            {"endTime", times}};
        if (!battle)
            tournament.push_back({"serverTime", kInt});
        Members answer = {{"tournament", objectOf(tournament)}};
        if (battle)
            answer.push_back({"serverTime", kInt});
        return answer;
    }

    // The object's name is a parameter because "ranks" puts the same members under
    // "satelliteRank", where the other boards say "rank". The "next" stands beside the object, not
    // in it.
    static Members ownRank(const char* object, const Shape::Member& measure)
    {
        return {{object, objectOf({{"playerId", kText},
                                   {"avatarId", kText},
                                   measure,
                                   {"tournamentId", kInt},
                                   {"playerName", kText},
                                   {"rank", kInt}})},
                {"next", kInt}};
    }

    // Differs from the rank in a running round: it adds the prize and both times as text, and has
    // no "next" beside it.
    static Members lastRank(const Shape::Member& measure)
    {
        return {{"rank", objectOf({{"playerId", kText},
                                   {"avatarId", kText},
                                   measure,
                                   {"startTime", kText},
                                   {"endTime", kText},
                                   {"playerName", kText},
                                   {"rank", kInt},
                                   {"prize", kInt},
                                   {"tournamentId", kInt}})}};
    }
};

TEST_F(BoardAnswers, MachineBoardsHoldWhatTheMachinesRead)
{
    const Shape::Member winnings = {"totalWinnings", kInt64};
    const Members notice = {{"notification", objectOf({{"gameId", kInt},
                                                       {"notificationId", kInt},
                                                       {"template", kText},
                                                       {"lastModified", kInt},
                                                       {"winning", kInt},
                                                       {"playerName", kText}})},
                            {"next", kInt}};
    // The winnings are 64-bit in the tables and the running ranks, but the two ranks of the last
    // round pass their own measure with kInt.
    expectShapes({
        {"tournament", get("tour/leaderboards/tournament/game/1"), table(winnings, kInt, false)},
        {"lasttournament", get("tour/leaderboards/lasttournament/game/1"), table(winnings, kText, false)},
        {"satellitetournament", board("satellitetournament"), table(winnings, kInt, false)},
        {"lastsatellitetournament", board("lastsatellitetournament"), table(winnings, kText, false)},
        {"rank", board("rank"), ownRank("rank", winnings)},
        {"ranks", board("ranks"), ownRank("satelliteRank", winnings)},
        {"lastrank", board("lastrank"), lastRank({"totalWinnings", kInt})},
        {"lastsatelliterank", board("lastsatelliterank"), lastRank({"totalWinnings", kInt})},
        {"notification", get("tour/notification/latest/game/1"), notice},
        {"topranks",
         get("tour/leaderboards/topranks"),
         {{"ranks", listOf(objectOf({{"avatarId", kText}, {"playerName", kText}, {"gameId", kInt}}))}}},
    });
    // Beyond the shape, this asks for at least one row in the ranking of the ended round, which is
    // why the constructor plays before it advances the clock.
    EXPECT_FALSE(board("lastsatellitetournament")["tournament"]["ranking"].empty());
}

TEST_F(BoardAnswers, BattleBoardsHoldWhatTheBattleRoomReads)
{
    // The board's name serves as the game in the path, so it is passed to board() in place of the
    // default "1".
    const std::string wow = Tournaments::kBattleBoard;
    const Shape::Member score = {"score", kInt};
    // The score is a plain integer on all four boards, so one measure serves the tables and both
    // kinds of rank.
    expectShapes({
        {"socialtournament", get("tour/leaderboards/socialtournament/game/" + wow), table(score, kInt, true)},
        {"lastsocialtournament", get("tour/leaderboards/lastsocialtournament/game/" + wow), table(score, kText, true)},
        {"socialrank", board("socialrank", wow), ownRank("rank", score)},
        {"lastsocialrank", board("lastsocialrank", wow), lastRank(score)},
    });
}

} // namespace
} // namespace server
