/*
 * Runs battle and horse race rounds against the server and checks their events, prizes, bets and
 * refunds. A round is either awaited by watchRound, which joins, advances the time and gathers
 * events from the status answers, or opened directly on the room object that a service hands out.
 * A player has to join before the room can be looked up. In the answers, stype is 1 while a round
 * runs, and endid goes from 0 to 1 when it closes.
 */
#include "ServerTest.h"
#include "server/rooms/Battles.h"
#include "server/rooms/HorseRaces.h"

namespace server {
namespace {

using namespace testing;

class ContestsTest : public ServerTest {
protected:
    // The fields are appended behind "r=1&", so they are passed without a leading ampersand. The
    // current value of root decides which contest gets the request.
    Json::Value send(const Session& session, const std::string& action, const std::string& fields = "")
    {
        return post(root + action, "u=" + session.id + "&s=" + session.token + "&r=1&" + fields);
    }
    Json::Value join(const Session& session) { return send(session, "quickjoin", "t=1")["room"]["gamestat"]; }
    Json::Value status(const Session& session, const std::string& more = "")
    {
        return get(root + "status/r/1/u/" + session.id + "/s/" + session.token + more);
    }

    /// Polls as a player who only watches, until a round has opened and ended. Answers the last "gamestat".
    Json::Value watchRound(const char* roundKey)
    {
        Json::Value game = join(ann);
        for (int second = 0; game["stype"] == 0; second += 2) {
            // The comma records the failure and still returns a value, which the fatal gtest
            // macros cannot do in a function that is not void.
            if (second > 200)
                return ADD_FAILURE() << "no round", game;
            advance(2s);
            game = join(ann);
        }
        int seen = 0;
        // The limit of 180 steps keeps a round that never closes from hanging the test; the endid
        // check after the loop then fails.
        for (int second = 0; game["stype"] == 1 && second < 180; ++second) {
            EXPECT_EQ(game[roundKey]["endid"], 0);
            advance(1s);
            // The number after f is the id of the last event seen, so the answer should hold just
            // the newer ones. With seen at 4, the next event must have id 5; a gap or a repeat
            // fails the check below.
            game = status(ann, "/f/" + std::to_string(seen))["room"]["gamestat"];
            for (const Json::Value& event : game[roundKey]["events"]) {
                EXPECT_EQ(event["id"], ++seen);
                events.push_back(event);
            }
        }
        EXPECT_EQ(game[roundKey]["endid"], 1);
        return game;
    }

    static Money prizesIn(const Json::Value& end)
    {
        Money sum = 0;
        for (const Json::Value& result : end["users"])
            sum += result["gamestat"]["bnschip"].asInt64();
        return sum;
    }

    std::string root = "slotswow/";
    const Session ann = signIn("ann");
    std::vector<Json::Value> events;
};

TEST_F(ContestsTest, ABattlesEventsAddUpAndItsJackpotIsPaidOut)
{
    const Json::Value game = watchRound("lastfight");
    const Json::Value& battle = game["lastfight"];

    // Both maps are keyed by uid. The hit points start from the opening line-up and are then kept
    // up to date event by event, so the events must be replayed in the order they were gathered.
    std::map<int, int> hp;
    std::map<int, int> team;
    for (const Json::Value& fighter : battle["open"]["users"]) {
        hp[fighter["uid"].asInt()] = fighter["hp"].asInt();
        team[fighter["uid"].asInt()] = fighter["teamid"].asInt();
    }
    ASSERT_EQ(hp.size(), 6u);
    for (const Json::Value& event : events) {
        const int actor = event["fromUserId"].asInt();
        for (const Json::Value& target : event["toUsers"]) {
            const int uid = target["userId"].asInt();
            EXPECT_GT(hp[uid], 0);
            // The actor's own tally tells which kind of event to expect. At 0 points it must raise
            // a teammate; above 0 it must aim at the other team and may not raise anyone.
            EXPECT_EQ(target["hpd"].asInt() > 0, hp[actor] == 0) << "the fallen heal, the living attack";
            EXPECT_EQ(team[uid] == team[actor], hp[actor] == 0);
            // The tally changes inside the check. A target at 100 with an hpd of -30 must be
            // reported at 70, and its next event is measured from 70.
            EXPECT_EQ(target["hp"], hp[uid] += target["hpd"].asInt());
        }
    }
    // Whoever still has points at the end must belong to the winning team, so the two teams cannot
    // both have survivors.
    for (const auto& [uid, points] : hp)
        EXPECT_TRUE(points == 0 || battle["end"]["winteamid"] == team[uid]);
    EXPECT_NEAR(prizesIn(battle["end"]), game["jackpotchip"].asInt64(), 8);
}

TEST_F(ContestsTest, ARaceIsToldInStandingsOrderAndStaysOnRecord)
{
    root = "slotshorse/";
    const Json::Value game = watchRound("lasthorse");
    const Json::Value& race = game["lasthorse"];
    std::vector<int> distances;
    for (const Json::Value& racer : race["users"])
        distances.push_back(racer["distance"].asInt());
    EXPECT_TRUE(std::ranges::is_sorted(distances, std::greater()));
    // The last event must be the winner's arrival: its distance equals the one given at the
    // opening, and its uid is that of the first entry in the final results.
    EXPECT_EQ(events.back()["distance"], race["open"]["users"][0]["distance"]);
    EXPECT_EQ(events.back()["uid"], race["end"]["users"][0]["uid"]);
    EXPECT_NEAR(prizesIn(race["end"]), game["jackpotchip"].asInt64(), 2);

    advance(16s);
    EXPECT_EQ(status(ann)["room"]["gamestat"]["lasthorse"]["end"], race["end"]);
}

TEST_F(ContestsTest, OnlyWhoTakesPartMaySpinTheWheels)
{
    join(ann);
    // Ann has joined but no round is open yet, so the refusal here is not about her bet or her
    // coins.
    EXPECT_THAT(send(ann, "fightspin", "b=10"), IsRefused());
    {
        // The inner block lets go of the service pointer as soon as the round is open, before
        // further requests are made.
        const auto battles = server->service<Battles>();
        auto* room = battles->roomOf<BattleRoom>(ann.number());
        room->openRound(room->seats.front());
    }
    const Session bob = signIn("bob");
    EXPECT_EQ(join(bob)["stype"], 0) << "a newcomer is not sent into the round";
    EXPECT_EQ(status(bob)["room"]["gamestat"]["stype"], 1);
    EXPECT_THAT(send(bob, "fightspin", "b=10"), IsRefused());
    EXPECT_THAT(send(bob, "spin", "b=10"), IsOk());

    // Ann's id with Bob's token: both are real, but they do not belong together.
    const Session impostor{ann.id, bob.token};
    EXPECT_THAT(send(impostor, "fightspin", "b=10"), IsRefused());
    EXPECT_THAT(status(impostor), IsRefused());
    EXPECT_THAT(send(ann, "fightspin", "b=11"), IsRefused());
    // A round spin at bet 10 costs 90 coins, so 89 is one too few and 90 is just enough.
    server->player()->coins = 89;
    EXPECT_THAT(send(ann, "fightspin", "b=10"), IsRefused());
    server->player()->coins = 90;
    EXPECT_THAT(send(ann, "fightspin", "b=10"), IsOk());

    advance(4min);
    EXPECT_EQ(status(ann, "/f/0")["room"]["gamestat"]["lastfight"]["endid"], 1) << "time runs out";
}

// Instantiating this for battles and for races yields functions of one signature, which lets the
// table of cases below hold them as plain pointers. The room and the seat are dereferenced
// unchecked, so the player must have joined first. The word template before roomOf is required
// because the type of rooms depends on S.
template <class S, class R>
void openRoundOf(Server& server, PlayerId player)
{
    const auto rooms = server.service<S>();
    auto* room = rooms->template roomOf<R>(player);
    room->openRound(*room->seatOf(player));
}

TEST_F(ContestsTest, ARestartGivesBackOnceWhatTheSpinsOfARoundThatItEndsHaveTakenNet)
{
    struct Case {
        const char* root;
        void (*open)(Server&, PlayerId);
        const char* spin;
        // When true, the round runs to its end and pays its prizes before the restart, so there
        // must be nothing to give back.
        bool settles;
    };
    const Case cases[] = {
        {"slotswow/", openRoundOf<Battles, BattleRoom>, "fightspin", false},
        {"slotshorse/", openRoundOf<HorseRaces, HorseRoom>, "horsespin", false},
        {"slotswow/", openRoundOf<Battles, BattleRoom>, "fightspin", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.spin) + (each.settles ? ", settled before the restart" : ", cut short"));
        root = each.root;
        join(ann);
        each.open(*server, ann.number());
        const Money before = server->coins();
        // A spin can win more than it costs, so spinning goes on until the balance is below its
        // start, for at most 20 spins. A new req each time makes every request a spin of its own
        // rather than a resend.
        for (int spin = 1; spin <= 20 && server->coins() >= before; ++spin)
            ASSERT_THAT(send(ann, each.spin, "b=10&req=" + std::to_string(spin)), IsOk());
        const Money played = server->coins();
        ASSERT_LT(played, before) << "the round's spins have taken more than they paid";
        if (each.settles) {
            advance(4min);
            status(ann, "/f/0");
        }
        // This is 0 for a round that was cut short, since nothing happens between the two
        // readings.
        const Money prizes = server->coins() - played;
        restart();
        // Say 1000 coins became 910. A round cut short must bring back 1000, while a settled one
        // that paid 50 in prizes must stay at 960.
        EXPECT_EQ(server->coins(), each.settles ? played + prizes : before);
        restart();
        EXPECT_EQ(server->coins(), each.settles ? played + prizes : before) << "given back once";
        EXPECT_THAT(send(ann, each.spin, "b=10&req=1"), IsRefused()) << "a resend finds no round";
        EXPECT_EQ(server->coins(), each.settles ? played + prizes : before);
    }
}

TEST_F(ContestsTest, OneSpinIdCountsSlotAndRoundSpinsAndEveryJoinTellsTheBetsAndTheEnd)
{
    // Finds Ann's entry among the room's users by uid. If she is not listed, the result is a null
    // value, and the checks on its members then fail instead of crashing.
    const auto own = [this](const Json::Value& answer) {
        for (const Json::Value& user : answer["room"]["users"]) {
            if (user["uid"].asString() == ann.id)
                return user;
        }
        return Json::Value();
    };
    const auto expectBetsAndEnd = [&](const Json::Value& answer, int endId) {
        const Json::Value& game = answer["room"]["gamestat"];
        EXPECT_GT(game["fightbetrange"].size(), 0u);
        EXPECT_EQ(own(answer)["betrange"], game["fightbetrange"]);
        EXPECT_EQ(game["lastfight"]["endid"], endId);
    };

    const auto shapeOf = [](const Json::Value& matrix) {
        std::vector<int> heights;
        for (const Json::Value& column : matrix)
            heights.push_back(static_cast<int>(column.size()));
        return heights;
    };

    expectBetsAndEnd(send(ann, "quickjoin", "t=1"), 0);
    auto* room = server->service<Battles>()->roomOf<BattleRoom>(ann.number());
    // With both switches off, no computer player acts and no round starts unasked, so the spin ids
    // and coin differences below come from Ann's requests alone.
    room->computersPlay = room->opensByItself = false;
    const Money coins = server->player()->coins;
    ASSERT_THAT(send(ann, "spin", "b=10"), IsOk());
    Json::Value mine = own(status(ann));
    EXPECT_EQ(mine["gamestat"]["lastspinid"], 1);
    EXPECT_EQ(shapeOf(mine["gamestat"]["lastspin"]["matrix"]), (std::vector<int>{3, 3, 3, 3, 3}));
    // Adding the win back leaves the plain cost. Starting from 10000 and winning 50, she ends at
    // 9750, and 250 + 50 gives 300.
    EXPECT_EQ(coins - server->player()->coins + mine["gamestat"]["lastspin"]["totalWin"].asInt64(), 300);

    room->openRound(*room->seatOf(ann.number()));
    const Money before = server->player()->coins;
    ASSERT_THAT(send(ann, "fightspin", "b=10"), IsOk());
    mine = own(status(ann, "/f/0"));
    EXPECT_EQ(mine["gamestat"]["lastspinid"], 2);
    // A round spin has three columns where the slot spin above had five, yet both are reported in
    // the same lastspin member and share one counter.
    EXPECT_EQ(shapeOf(mine["gamestat"]["lastspin"]["matrix"]), (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(before - server->player()->coins + mine["gamestat"]["lastspin"]["totalWin"].asInt64(), 90);

    const Json::Value battle = status(ann, "/f/0")["room"]["gamestat"]["lastfight"];
    std::map<int, int> teamSizes;
    for (const Json::Value& fighter : battle["open"]["users"])
        ++teamSizes[fighter["teamid"].asInt()];
    EXPECT_THAT(teamSizes, ElementsAre(Pair(1, Le(3)), Pair(2, Le(3))));

    advance(4min);
    const Json::Value ended = status(ann, "/f/0");
    EXPECT_EQ(ended["room"]["gamestat"]["stype"], 0) << "the end id grows as the round closes";
    for (const Json::Value& result : ended["room"]["gamestat"]["lastfight"]["end"]["users"]) {
        EXPECT_TRUE(result["uid"].isInt()) << "a status names a result's player by uid";
        EXPECT_FALSE(result.isMember("userId"));
    }
    expectBetsAndEnd(send(ann, "reconnect"), 1);
}

TEST_F(ContestsTest, ComputerPlayersWaitOutTheIntroductionAndNobodyComesOrGoes)
{
    join(ann);
    auto* room = server->service<Battles>()->roomOf<BattleRoom>(ann.number());
    room->opensByItself = false;
    // Opening the round by hand fixes its starting moment. No event may appear in the first 19
    // seconds, and after 10 more, at second 29, there must be some.
    room->openRound(*room->seatOf(ann.number()));
    const auto battle = [&] { return status(ann, "/f/0")["room"]["gamestat"]["lastfight"]; };
    const Json::Value seated = status(ann)["room"]["users"];

    for (int second = 0; second < 19; ++second) {
        advance(1s);
        ASSERT_EQ(battle()["events"].size(), 0u) << "at " << second;
    }
    EXPECT_EQ(status(ann)["room"]["users"], seated);
    advance(10s);
    EXPECT_GT(battle()["events"].size(), 0u);
}

TEST_F(ContestsTest, ARoundSpinSentAgainCarriesTheStampOfItsFirstAnswer)
{
    send(ann, "quickjoin", "t=1");
    auto* room = server->service<Battles>()->roomOf<BattleRoom>(ann.number());
    room->computersPlay = room->opensByItself = false;
    room->openRound(*room->seatOf(ann.number()));
    const Json::Value first = send(ann, "fightspin", "b=10&req=spin-1");
    ASSERT_THAT(first, IsOk());
    const Json::Value later = status(ann, "/f/0");
    EXPECT_GT(later["stamp"].asInt64(), first["stamp"].asInt64());
    // The whole answer is compared, so a resend with the same req must repeat the first answer
    // unchanged, although a status with a later stamp has been given out in between.
    EXPECT_EQ(send(ann, "fightspin", "b=10&req=spin-1"), first)
        << "its stamp too: the coins in it are those of the first serving, older than the status";
    EXPECT_GT(send(ann, "fightspin", "b=10&req=spin-2")["stamp"].asInt64(), later["stamp"].asInt64());
}

} // namespace
} // namespace server
