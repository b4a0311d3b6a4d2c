// A player whose id has twenty digits, above what a signed 64-bit number holds, and whom the server names in text,
// wins in every kind of room.

#include "battle/BattleReport.h"
#include "battle/WowFightScene.h"
#include "battle/WowSlotsScene.h"
#include "bingo/BingoRooms.h"
#include "core/DataCenter.h"
#include "core/Util.h"
#include "engine/Label.h"
#include "horse/HorseRaceScene.h"
#include "horse/HorseResultDialog.h"
#include "horse/HorseSlotsScene.h"
#include "journeys/bingo/BingoJourney.h"
#include "journeys/rooms/ContestJourney.h"
#include "journeys/rooms/WheelJourney.h"
#include "rooms/CCNodeUser.h"
#include "rooms/wheel/RollScene.h"

using namespace testing;

namespace {

// The value is 2^64 - 101, so it fits an unsigned 64-bit number, while a signed one ends at
// 9223372036854775807. Any step that reads the id as signed turns it into another number, and the
// own player is then not found.
constexpr server::PlayerId kLongId = 18'446'744'073'709'551'515u;
const JourneyOptions kLongIds{.firstPlayerId = kLongId, .playerIdsAsText = true};
// The name expected on the result screens, "Guest18446744073709551515". It holds all twenty
// digits, so a shortened or negative id shows up in the text as well.
const std::string kOwnName = "Guest" + std::to_string(kLongId);

class LongIdWheelDeal : public WheelJourney {
protected:
    LongIdWheelDeal() : WheelJourney(kLongIds) {}
};

class LongIdBattle : public ContestJourney {
protected:
    LongIdBattle() : ContestJourney(kBattleGame, kLongIds) {}
};

class LongIdRace : public ContestJourney {
protected:
    LongIdRace() : ContestJourney(kHorseGame, kLongIds) {}
};

class LongIdBingo : public BingoJourney, public WithParamInterface<const BingoTheme*> {
protected:
    LongIdBingo() : BingoJourney(kLongIds) {}
};

INSTANTIATE_TEST_SUITE_P(Themes, LongIdBingo, Values(&kEgyptBingo, &kPirateBingo, &kMagicBingo),
                         [](const auto& test) { return test.param->word; });

// The first spin brings the twentieth wheel and unlocks the jackpot wheel. The second is played in
// the unlocked phase, and the draw follows with the lot rigged for the own player.
TEST_F(LongIdWheelDeal, TheTwentiethWheelWinsTheDraw)
{
    using server::WheelRoom;
    // A board is written reel by reel, from top to bottom, so the one wheel lies in the middle of
    // the second reel.
    const server::Board oneWheel = {{0, 1, 2}, {3, server::wheel_rules::kWheel, 5}, {6, 7, 8}, {0, 1, 2}, {3, 4, 5}};
    enterQuietRoom();
    EXPECT_EQ(dataCenter().playerId, std::to_string(kLongId));
    onServer([](WheelRoom& room, Seat& own) {
        // All seats are set first and the own one afterwards, since the loop covers the own seat
        // too. With 19 wheels, the one on the board makes 20.
        for (Seat& seat : room.seats)
            room.collectionOf(seat) = {3, 4000};
        room.collectionOf(own) = {19, 12340};
    });
    spinTo(oneWheel);
    EXPECT_EQ(scene().wheelCountLabel->text(), "20") << "the own seat is found in every status";
    waitFor("img_msg_phase2.png");
    spinTo(oneWheel);

    // Read after both spins are over, so that the draw's win is the whole difference in coins at
    // the end.
    const server::Money before = server.coins();
    server.service<server::WheelDeal>()->dice.rig({0}); // the own lot
    RollScene& show = *waitFor<RollScene>(60);
    EXPECT_EQ(show.seats.front()->getNameLabel()->color(), engine::Color(247, 171, 0)) << "the own seat is known";
    const Json::Value draw = onServer([](WheelRoom& room, Seat&) { return room.lastDraw(); });
    const server::Money win = draw["users"][0]["gamestat"]["winchip"].asInt64();
    EXPECT_GT(win, 0);
    waitForWheelWinOnPanel(win, 60);
    screenshot("long_id_wheel_won");
    EXPECT_EQ(server.coins(), before + win);
    expectCoinsSettled();
}

// Hit points are set so that a single winning spin decides the fight.
TEST_F(LongIdBattle, TheLastBlowWinsTheBattle)
{
    using server::BattleRoom;
    enterQuietRound();
    EXPECT_EQ(count("self_arrow.png"), 1) << "the own fighter is known";
    inOwnRoom<server::Battles, BattleRoom>([](BattleRoom& room, Seat&) {
        // Even places belong to the own team and odd ones to the other: 1000, 0 and 400 against 1,
        // 0 and 0. One opponent is left standing, with a single point.
        const int points[] = {1000, 1, 0, 0, 400, 0}; // the own fighter first, the teams taking turns
        for (std::size_t i = 0; i < std::size(points); ++i)
            room.fighters[i].hp = points[i];
    });
    startWheels(kWinningWheels);
    waitFor("you_win.png");
    waitFor<BattleReport>();
    play(3);
    screenshot("long_id_battle_report");
    const std::vector<std::string> ownLine = textsIn(Target("team_red.png").nth(0));
    // The own line has four texts. The name and the prize with its dollar sign are checked, and
    // the two between them may be anything.
    EXPECT_THAT(ownLine, ElementsAre(kOwnName, _, _, StartsWith("$")));

    waitFor<WowSlotsScene>();
    EXPECT_NE(panel().winLabel->text(), Util::formatChips(0)) << "the own prize reaches the panel";
    expectCoinsSettled();
}

// Eight sprints are played to their end in the loop. The ninth is just started, because it
// finishes the race and the result dialog is what comes next.
TEST_F(LongIdRace, NineSprintsWinTheRace)
{
    enterQuietRound();
    EXPECT_TRUE(shows("horse_racing_me.png"));
    const server::Money before = server.coins();
    for (int sprint = 0; sprint < 8; ++sprint)
        spinWheelsTo(kWinningWheels);
    startWheels(kWinningWheels);
    waitFor<HorseResultDialog>();
    play(2);
    screenshot("long_id_race_result");
    // The wins of the sprints are paid as well as the prize, so the test asks for a gain and not
    // for an exact sum.
    EXPECT_GT(server.coins(), before);
    EXPECT_THAT(textsIn("racing_result_bg.png"), IsSupersetOf({kOwnName}));
    // The own name must also be the first text of the results, not just one of them.
    EXPECT_EQ(textsIn("racing_result_bg.png").front(), kOwnName);

    tap("racing_result_ok.png");
    waitFor<HorseSlotsScene>();
    expectCoinsSettled();
}

TEST_P(LongIdBingo, ABoughtCardWinsAndIsPaid)
{
    enterShop(*GetParam());
    const auto gems = server.player()->gems;
    buyCards(1);
    // One card costs five gems.
    EXPECT_EQ(server.player()->gems, gems - 5) << "the card's price is taken on the server...";
    expectTopBarShowsTheWallet(); // ...and shown, since the own entry of the answer is found
    waitForStart();
    daub(0, winningNumbers(0));
    // Under the Bags rule no claim is made, and the test goes straight on to waiting for the
    // bingo.
    if (theme->rule != BingoTheme::Rule::Bags)
        claim(0);
    // The star stands for the part of the picture's name that differs between the themes, so one
    // line serves all three.
    waitFor(Target(named("bingo_*_good_bingo.png")).in(view(0)));
    waitFor(named("bingo_*_winner_mark.png"));
    skipToTheEnd();
    waitFor<BingoRoundSummaryDialog>();
    play(5);
    shoot("long-id-summary");
    EXPECT_EQ(seat()->winnings.bingos, 1);
    expectTopBarShowsTheWallet();
    EXPECT_EQ(dataCenter().getCoin(), server.coins());
}

} // namespace
