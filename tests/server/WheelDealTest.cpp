/*
 * Drives the wheel rooms through the requests a client sends, and steps into the running service
 * where a test needs a fixed board or a quick unlock. A player joins a room, spins to collect
 * wheels, and a draw then pays the banks, which the tests follow by polling the room's status
 * while they advance the clock. The last test leaves the server out and estimates the return of
 * the rules by simulation. The status helper asks for room 1, so it suits players whose first room
 * is that one.
 */
#include "server/rooms/WheelDeal.h"
#include "server/ServerTest.h"
#include "server/rooms/WheelRules.h"

namespace server {
namespace {

using namespace testing;
using namespace wheel_rules;

class WheelDealTest : public ServerTest {
protected:
    Json::Value send(const Session& session, const std::string& action, const std::string& fields)
    {
        return post("slotswheel/" + action, "u=" + session.id + "&s=" + session.token + "&" + fields);
    }
    Json::Value join(const Session& session, int type = 1)
    {
        return send(session, "quickjoin", "t=" + std::to_string(type))["room"];
    }
    Json::Value status(const Session& session) { return get("slotswheel/status/r/1/u/" + session.id); }

    // Returns a null value when the player is not listed. Reading a field of that gives null
    // again, so a missing player shows up as a failed comparison, not as a crash.
    static Json::Value entryOf(const Session& session, const Json::Value& users)
    {
        for (const Json::Value& user : users) {
            if (user["uid"].asString() == session.id)
                return user;
        }
        return {};
    }

    const Session ann = signIn("ann");
};

TEST_F(WheelDealTest, PeopleShareARoomUntilTheyFillIt)
{
    const int seat = entryOf(ann, join(ann, 0)["users"])["sid"].asInt();
    // Ann holds one seat, so the guests take the remaining kSeatCount - 1. The room lists seven
    // users from the first guest on, because seats without a person are filled already.
    for (int guest = 1; guest < Room::kSeatCount; ++guest) {
        const Json::Value room = join(signIn("guest" + std::to_string(guest)));
        EXPECT_EQ(room["rid"], 1);
        EXPECT_EQ(room["users"].size(), 7u);
    }
    // Joining again must hand back the seat she has, not a second one.
    const Json::Value again = join(ann);
    EXPECT_EQ(entryOf(ann, again["users"])["sid"], seat);
    EXPECT_EQ(again["paylines"].size(), 30u);
    EXPECT_EQ(join(signIn("eighth"))["rid"], 2);

    // Type 4 opens a third room although room 2 has space, so rooms are shared by type. Types 0
    // and 1 did meet in room 1.
    EXPECT_EQ(join(ann, 4)["rid"], 3);
    EXPECT_EQ(status(ann)["msg"]["code"], RoomService::kNoSeat) << "nobody sits in two rooms";
}

TEST_F(WheelDealTest, WhatIsNotAllowedIsRefusedAndCostsNothing)
{
    join(ann);
    // One coin short of a spin at 20 on 30 lines, which costs 600. A spin at 10 costs 300 and
    // could be paid, so the impostor's is refused for its token and not for want of coins.
    server->player()->coins = 599;
    const Session impostor{ann.id, signIn("bob").token};
    for (const char* action : {"quickjoin", "reconnect", "spin", "chat", "emot", "leave", "syncaccount"})
        EXPECT_THAT(send(impostor, action, "r=1&t=1&b=10&c=hi&e=1"), IsRefused()) << action;

    const std::pair<const char*, std::string> refused[] = {
        {"spin", "r=1&b=11"}, {"spin", "r=1&b=20"}, {"spin", "r=2&b=10"},
        {"emot", "r=1&e=8"},  {"quickjoin", "t=5"}, {"chat", "r=1&c=" + std::string(241, 'a')}};
    for (const auto& [action, fields] : refused)
        EXPECT_THAT(send(ann, action, fields), IsRefused()) << fields;
    EXPECT_EQ(server->coins(), 599);
}

TEST_F(WheelDealTest, OnlyChatInUtf8IsRelayed)
{
    join(ann);
    // A byte that leads nothing, a cut sequence, a broken one, an overlong one, a surrogate, and one beyond U+10FFFF.
    for (const std::string line : {"%FF", "a%C3", "%C3%28", "%C0%AF", "%ED%A0%80", "%F4%90%80%80"})
        EXPECT_THAT(send(ann, "chat", "r=1&c=" + line), IsRefused()) << line;
    // Two-, three- and four-byte sequences in one line, so that the check is seen to let
    // well-formed text of each length through.
    EXPECT_THAT(send(ann, "chat", "r=1&c=Zo%C3%AB%20%E2%82%AC%F0%9F%91%8D"), IsOk());

    const Json::Value room = status(ann)["room"];
    std::vector<std::string> relayed;
    // Others in the room may chat too, so the list is narrowed to ann's lines. Exactly one may
    // remain, which also shows that no refused line was relayed.
    for (const Json::Value& event : room["event"]["lastchats"]) {
        if (event["lastChat"]["uid"].asString() == ann.id)
            relayed.push_back(event["lastChat"]["txt"].asString());
    }
    EXPECT_THAT(relayed, ElementsAre("Zoë €👍"));
}

TEST_F(WheelDealTest, ALonePlayerSeesADrawWithinMinutesAndItAddsUp)
{
    join(ann);
    server->service<WheelDeal>()->roomOf(ann.number())->riggedBoards = {
        {{kWheel, 0, 1}, {2, 3, 4}, {5, 6, 7}, {0, 1, 2}, {3, 4, 5}}};

    std::vector<int> phases{0};
    Money coinsBeforeDraw = 0;
    Json::Value draw;
    for (int second = 0; second < 360 && phases.size() < 4; second += 4, advance(4s)) {
        // The coins are read before the status request, so that the first answer with phase -1 can
        // be set against the balance from before the payout.
        const Money coins = server->coins();
        const Json::Value game = status(ann)["room"]["gamestat"];
        if (game["stype"] != phases.back())
            phases.push_back(game["stype"].asInt());
        if (game["stype"] == -1 && draw.isNull()) {
            draw = game["lastwheel"];
            coinsBeforeDraw = coins;
        }
        // She spins at 0, 100, 200 and 300 seconds until a draw is seen. Stopping then leaves the
        // draw as the one thing that can still change her coins.
        if (draw.isNull() && second % 100 == 0) {
            ASSERT_THAT(send(ann, "spin", "r=1&b=10"), IsOk());
        }
    }
    ASSERT_THAT(phases, ElementsAre(0, 1, -1, 0));
    ASSERT_EQ(draw["data"]["draw"].size(), 32u);
    EXPECT_EQ(server->coins(), coinsBeforeDraw + entryOf(ann, draw["users"])["gamestat"]["winchip"].asInt64());

    int winners = 0;
    int paid = 0;
    int multipliers = 0;
    Json::Value winner;
    for (const Json::Value& user : draw["users"]) {
        const Json::Value& standing = user["gamestat"];
        // Users without a multiplier took no part in the draw; four are expected to have one.
        if (!standing.isMember("wm"))
            continue;
        ++paid;
        multipliers += standing["wm"].asInt();
        // Places on the wheel are counted from the drawn cell and wrap at 32: with cdi 30 and
        // offset 8 the cell is 38 % 32 = 6.
        EXPECT_EQ(standing["wm"],
                  draw["data"]["draw"][(draw["data"]["cdi"].asInt() + standing["offset"].asInt()) % 32]);
        if (standing["isw"] == 1) {
            ++winners;
            winner = standing;
        } else {
            EXPECT_EQ(standing["winchip"].asInt64(), standing["bnsbankchip"].asInt64() * standing["wm"].asInt());
        }
    }
    EXPECT_EQ(winners, 1);
    EXPECT_EQ(paid, 4);
    // The winner's bank is multiplied by the sum of all four multipliers, the others' by their
    // own. With 2, 3, 1 and 4, a winning bank of 100 pays 1000.
    EXPECT_EQ(winner["winchip"].asInt64(), winner["bnsbankchip"].asInt64() * multipliers);
}

TEST_F(WheelDealTest, NobodyIsRemovedDuringTheShow)
{
    join(ann);
    advance(Room::kIdleLimit - 10s);
    {
        const auto service = server->service<WheelDeal>();
        WheelRoom& room = *service->roomOf<WheelRoom>(ann.number());
        // Filling the collection of the last seat makes its next spin unlock the wheel, so ann
        // stays idle while the draw comes.
        room.collectionOf(room.seats.back()).wheels = kWheelsToUnlock;
        room.spin(room.seats.back(), 10);
    }
    advance(std::chrono::seconds(kUnlockedSeconds));
    EXPECT_EQ(status(ann)["room"]["gamestat"]["stype"], -1);
    advance(Room::kIdleLimit);
    EXPECT_THAT(status(ann), IsOk());

    // The same wait that left her seated above costs her the seat once computersPlay is off. She
    // can still reconnect to room 1.
    server->service<WheelDeal>()->roomOf(ann.number())->computersPlay = false;
    advance(Room::kIdleLimit);
    EXPECT_EQ(status(ann)["msg"]["code"], RoomService::kNoSeat);
    EXPECT_EQ(send(ann, "reconnect", "r=1&t=1")["room"]["rid"], 1);
}

TEST(WheelDealRules, LinesAndWheelsTogetherReturnMostOfTheStake)
{
    constexpr SlotGame kGame{.strips = kStrips, .alphabet = kAlphabet, .pays = kPays, .wild = kWild, .scatter = kWheel};
    constexpr int kSpins = 200'000;
    Dice dice(1, "return");
    double lines = 0;
    double wheels = 0;
    for (int spin = 0; spin < kSpins; ++spin) {
        const SlotSpin result(kGame, kGame.draw(dice), 1);
        lines += static_cast<double>(result.totalWin);
        // Scatters are counted apart from the line wins, because they pay later, through the
        // banks.
        wheels += result.scatterCount();
    }

    // Every bank is paid in the end: three times in four by one cell, and once by four. A fifth of the wheels count
    // double.
    const double cell = std::accumulate(kCells.begin(), kCells.end(), 0.0) / kCells.size();
    // A fifth counting double makes 0.8 + 2 * 0.2 = 1.2 per wheel, and the payouts average (3 * 1
    // + 1 * 4) / 4 = 1.75 cells. The stake is 30 a spin, one for each line.
    const double jackpots = wheels * 1.2 * cell * (3 + 4) / 4;
    EXPECT_THAT((lines + jackpots) / (30.0 * kSpins), AllOf(Gt(0.92), Lt(0.98)));
}

} // namespace
} // namespace server
