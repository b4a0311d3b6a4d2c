/*
 * Plays the battle room from the slots through chests, fight and report, and its tournament board,
 * by tapping in the game while the tests change the server's room behind it. The fixture reaches
 * into that room to set hit points, rig dice and add scores, and the tests then wait for the game
 * to show the outcome. Each test first goes in through enterQuietRoom or enterQuietRound, because
 * the helpers work on the player's own room and seat. Fighters are addressed by their index on the
 * server, which character() turns into a figure on the screen.
 */
#include "journeys/rooms/ContestJourney.h"

#include "battle/BattleReport.h"
#include "battle/Spells.h"
#include "battle/WOWBattlePlayer.h"
#include "battle/WowFightScene.h"
#include "battle/WowSlotsScene.h"
#include "battle/WowTournamentViews.h"
#include "core/Util.h"
#include "engine/BitmapLabel.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressBar.h"
#include "rooms/CCNodeUser.h"
#include "rooms/RoomErrorDialog.h"
#include "server/services/Tournaments.h"
#include "ui/ColorLabels.h"

using namespace testing;
using engine::Vec2;
using server::BattleRoom;

namespace {

constexpr const char* kChest = "wow_treasure_close.png";

class Battle : public ContestJourney {
protected:
    Battle() : ContestJourney(kBattleGame) {}

    // The plain auto return hands a result back by value, so a jackpot read through this is a copy
    // that later play cannot change. A pointer into the room has to be returned as a pointer.
    template <class Use>
    auto inBattleRoom(Use use)
    {
        return inOwnRoom<server::Battles, BattleRoom>(use);
    }

    /// The own fighter is the first, and the teams take turns.
    void setHitPoints(std::array<int, 6> points)
    {
        // Even indexes are the player's team and odd ones the enemies: {1000, 1000, 1000, 0, 1000,
        // 0} leaves three friends facing one enemy. Zero takes a fighter out, and all six values
        // are overwritten each time.
        inBattleRoom([&](BattleRoom& room, Seat&) {
            for (std::size_t i = 0; i < points.size(); ++i)
                room.fighters[i].hp = points[i];
        });
    }

    /// The first enemy spins a win or a blank.
    void enemyAttacks(bool hits)
    {
        server.service<server::Battles>()->dice.rig({0, hits ? 0 : 10, 0, 0, 99});
        // The dice have to be rigged before this spin. It needs a seat rather than a fighter, so
        // the first enemy's seat is looked up by player id, and that enemy must be seated.
        inBattleRoom([](BattleRoom& room, Seat&) { room.roundSpin(*room.seatOf(room.fighters[1].player->id), 10); });
    }

    // Matches by the uid that the figure shows as text, since the order of figures on the screen
    // need not be that of the server. The figures must already be there: the search result is used
    // without a check for the end.
    WOWBattlePlayer* character(int fighter)
    {
        const auto uid = inBattleRoom([&](BattleRoom& room, Seat&) { return room.fighters[fighter].player->id; });
        const auto all = findAll<WOWBattlePlayer>();
        return *std::ranges::find(all, std::to_string(uid),
                                  [](const WOWBattlePlayer* each) { return each->uid.text(); });
    }

    float redBarOf(int fighter)
    {
        return dynamic_cast<engine::ProgressBar&>(*find(Target("wow_blood_red.png").in(character(fighter)))).percent();
    }

    /// Waits for a step of a timeline and checks its moment.
    void expectAt(double start, double seconds, const Target& target)
    {
        // The clock is read after the wait, so a target that shows already is timed at the moment
        // of the call. Steps therefore have to be asked for in the order in which they come.
        waitFor(target);
        EXPECT_NEAR(now() - start, seconds, 0.15) << target.description();
    }

    /// Adds to the player's score in the running round of the battle board.
    void score(int points)
    {
        const server::Player player = *server.player();
        server.service<server::Tournaments>()->addScore(player, "wow", points);
    }

    /// Lets the clock run into the next round of the board, while the player keeps his seat.
    void skipToNextRound()
    {
        // Steps of ten seconds end the loop shortly after the round number changes. Joining again
        // after each step keeps the seat, and what tournaments() returns lasts only for its
        // expression, so it is not held while time passes.
        for (const int round = tournaments()->currentRound(); tournaments()->currentRound() == round;) {
            skipTime(10);
            inBattleRoom([](BattleRoom& room, Seat& seat) { room.join(seat.player); });
        }
    }

    server::Locked<server::Tournaments> tournaments() { return server.service<server::Tournaments>(); }

    void toggleBoard()
    {
        tap("top_rank_left_arrow.png");
        play(0.6f);
    }
};

TEST_F(Battle, FromAChestThroughDeathAndHealingToTheReport)
{
    enterQuietRoom();
    // At 100 percent even blank reels bring a chest, so nothing here is left to luck.
    inBattleRoom([](BattleRoom& room, Seat&) { room.chestPercent = 100; });
    spinTo(kBlankReels);
    EXPECT_TRUE(shows("wow12.png"));
    play(1);
    screenshot("battle_chest");
    play(2.5f);
    EXPECT_EQ(find(kChest)->position(), Vec2(306, 150));

    inBattleRoom([](BattleRoom& room, Seat& seat) {
        // These ids return as tags in the fight: 104 shows with the player's hit, 107 when an
        // enemy misses him and 106 when one hits him. The coins set next to them are what his card
        // shows as 20.0K.
        room.chestsOf(seat) = {104, 106, 107};
        seat.player.coins = 20'000 * server::kCoin;
    });
    openRound();
    waitFor("down_dlg_bg.png");
    // The timeline's zero lies three seconds after the banner appears, so the closed chests, due
    // at 2, come five seconds after the banner.
    const double start = now() + 3;
    play(1);
    screenshot("battle_banner");

    waitFor<WowFightScene>();
    expectAt(start, 2, kChest);
    expectAt(start, 4, "wow_treasure_open.png");
    play(1);
    screenshot("battle_treasures");
    expectAt(start, 10, ofType<CCNodeUser>());
    EXPECT_TRUE(shows(textWith("20.0K").in(ofType<CCNodeUser>())));
    play(1.9f);
    screenshot("battle_black_hole");
    expectAt(start, 17, ofType<WOWBattlePlayer>());
    expectAt(start, 20.2, "count_down_3.png");
    screenshot("battle_count_down");
    // From the count-down's 3 at 20.2 until the spin button at 23.2 the game must not poll.
    const int pollsSoFar = polls();
    expectAt(start, 23.2, "wow_spin.png");
    EXPECT_EQ(polls(), pollsSoFar);
    EXPECT_EQ(character(0)->position(), Vec2(200, 100));
    EXPECT_EQ(character(1)->position(), Vec2(200, 500));
    EXPECT_EQ(character(4)->position(), Vec2(320, 100));
    EXPECT_EQ(count("self_arrow.png"), 1);

    // A hit of 350 with the trident's 30 % more, and a miss.
    setHitPoints({1000, 1000, 1000, 0, 1000, 0});
    startWheels(kWinningWheels);
    waitFor(tagged(104));
    EXPECT_FALSE(shows(tagged(106)));
    waitFor("-455");
    play(0.4f);
    screenshot("battle_hit");
    // 1000 less 455 leaves 545, which is 54.5 percent, and the bar holds the whole number below.
    EXPECT_EQ(redBarOf(1), 54);
    spinWheelsTo(kBlankWheels);
    waitFor("MISS");

    // With both friends at zero the player is the only one whom the enemy can aim at, so the next
    // two attacks are sure to concern him.
    setHitPoints({1000, 545, 0, 0, 0, 0});
    enemyAttacks(false);
    waitFor(tagged(107));
    enemyAttacks(true);
    waitFor(tagged(106));
    waitFor("red_dot.png");

    // The next blow goes to the first of the two who stand.
    setHitPoints({1, 545, 0, 0, 400, 0});
    // The player falls with his single point, while the friend with 400 keeps the battle from
    // ending, so the way to recover is shown instead of a defeat.
    enemyAttacks(true);
    waitFor("recover_tips.png");
    waitFor(Target("wow_angle_girl.png").in(character(0)));
    // For a fallen player the same winning wheels heal: half of 350 is 175, without the trident's
    // extra, and the treatment pictures replace the attack ones.
    startWheels(kWinningWheels);
    waitFor("+175");
    play(0.4f);
    EXPECT_TRUE(shows("wow_treat_item_7.png"));
    EXPECT_FALSE(shows("wow_attack_item_7.png"));
    screenshot("battle_heal");
    waitFor("wow_spin.png");

    setHitPoints({1, 1, 0, 0, 400, 0});
    // The attack picture tells that the game knows the player stands again. Spinning earlier could
    // still count as healing, and the enemy's last point would stay.
    waitFor("wow_attack_item_0.png");
    const server::Money jackpot = inBattleRoom([](BattleRoom& room, Seat&) { return room.jackpot; });
    const server::Money before = server.coins();
    startWheels(kWinningWheels);
    waitFor("you_win.png");
    play(0.8f);
    screenshot("battle_won");
    waitFor("wow_role_back.png");
    play(1);
    screenshot("battle_cards");
    waitFor<BattleReport>();
    play(3);
    screenshot("battle_report");
    // The winning spin moved the coins too between the two readings: 90 went out and 400 came in.
    // Undoing both leaves the prize alone.
    const server::Money prize = server.coins() - before + 90 - 400;
    EXPECT_GT(prize, jackpot / 2);
    // The damage is 455 from the first hit and 1 from the last, since a blow counts only the
    // points that the enemy still had.
    EXPECT_THAT(textsIn(Target("team_red.png").nth(0)),
                ElementsAre("Guest100001", "456", _, "$" + Util::formatCoins(prize)));
    EXPECT_EQ(count("team_blue.png"), 3);

    waitFor<WowSlotsScene>();
    EXPECT_EQ(panel().winLabel->text(), Util::formatChips(prize));
    EXPECT_FALSE(shows(kChest));
    expectCoinsSettled();
    // The room's music starts once on entering and once more on coming back from the battle.
    EXPECT_THAT(sounds(), Contains(HasSubstr("wow_background")).Times(2));
}

TEST_F(Battle, ALostBattleEndsTheWatchdogOfASpinInFlight)
{
    enterQuietRound();
    // The spin never reaches the server, so it is still waiting for an answer when the battle
    // ends. The error dialog checked for below would show that its watchdog had outlived the
    // battle.
    server.dropNextRequest("fightspin");
    startWheels(kBlankWheels);
    play(15);
    setHitPoints({1, 1000, 0, 1000, 0, 1000});
    enemyAttacks(true);
    waitFor("you_lose.png");
    play(0.8f);
    screenshot("battle_lost");
    waitFor<BattleReport>();
    EXPECT_FALSE(shows(ofType<RoomErrorDialog>()));
    EXPECT_THAT(textsIn(Target("Guest100001").in("team_blue.png")), SizeIs(1));
    waitFor<WowSlotsScene>();
}

TEST_F(Battle, ASpinThatOpensTheBattleIsShownFirst)
{
    enterQuietRoom();
    onServer([](auto& room, Seat&) {
        room.opensByItself = true;
        room.riggedBoards.push_back({{10, 1, 2}, {3, 10, 5}, {6, 7, 10}, {0, 1, 2}, {3, 4, 5}});
    });
    tap("spin_btn.png");
    waitFor("down_dlg_bg.png");
    // Well after the banner the reels must still be in view with the three 10s of the rigged
    // board, drawn as wow11.png. Only then may the fight follow, within two seconds.
    play(5.5f);
    EXPECT_EQ(count("wow11.png"), 3);
    EXPECT_FALSE(canSpin());
    EXPECT_FALSE(shows(ofType<WowFightScene>()));
    waitFor<WowFightScene>(2);
}

TEST_F(Battle, ABattleOfOthersChangesNothingAndChestsSurviveARejoin)
{
    enterQuietRoom();
    // The battle that opened lists only user 5, so the game must not show the player a banner for
    // it.
    answerNextPollWith(
        R"({"users": [{"uid": OWN}], "gamestat": {"stype": 1, "lastfight": {"open": {"users": [{"uid": 5}]}}}})");
    play(4);
    EXPECT_FALSE(shows("down_dlg_bg.png"));

    inBattleRoom([](BattleRoom& room, Seat& seat) { room.chestsOf(seat) = {101, 102}; });
    server.refuseNextRequest("slotswow/status", "not seated", 3101);
    tap("REJOIN");
    waitFor(kChest);
    EXPECT_EQ(count(kChest), 2);
    // Rejoining builds the room's contents anew and must not leave a second board beside the
    // first.
    EXPECT_EQ(findAll<WowTopRankView>().size(), 1u);
    spinTo(kBlankReels);
}

TEST_F(Battle, EventsPlayTenAtATimeAndStrangersAreSkipped)
{
    enterQuietRound();
    std::string events = R"({"id": 1, "fromUserId": 404, "toUsers": [{"userId": OWN, "hpd": -5}]})";
    // The damage and hit points are the smallest and largest 32-bit integers, so changing the sign
    // of one or adding to the other in an int would overflow.
    for (int id = 2; id <= 25; ++id)
        events += R"(, {"id": )" + std::to_string(id) + R"(, "fromUserId": OWN, "toUsers": [{"userId": 404},
                     {"userId": OWN, "hpd": -2147483648, "hp": 2147483647}]})";
    answerNextPollWith(R"({"gamestat": {"lastfight": {"end": {"winteamid": 1}, "events": [)" + events + "]}}}");
    waitFor("-2147483648");
    // The first ten events are taken, of which event 1 comes from a stranger and is skipped, so 2
    // to 10 give nine labels. The next poll then asks from 10 on.
    EXPECT_EQ(count("-2147483648"), 9);
    EXPECT_THAT(server.requests("slotswow/status").back(), EndsWith("/f/10"));
    play(3);
    EXPECT_TRUE(shows("wow_spin.png"));
}

TEST_F(Battle, EverySpellFliesAndGoes)
{
    enterQuietRound();
    engine::Node* stage = character(0)->parent();
    const int atRest = stage->childCount();
    for (int type = 1; type <= WOWBattlePlayer::kAttackTypes; ++type)
        spells::attack(stage, type, {type * 90, 60}, {type * 90, 600});
    play(0.6f);
    screenshot("battle_spells");
    // Thirteen is the sum of nodes that all spells together have on the stage at this moment, so a
    // change to how one spell is built changes it. Later the count must return to its start, as
    // each spell has to remove what it added.
    EXPECT_EQ(stage->childCount(), atRest + 13);
    play(3);
    EXPECT_EQ(stage->childCount(), atRest);
}

TEST_F(Battle, TournamentShowsItsPagesItsTickerAndItsLastResult)
{
    enterQuietRoom();
    score(900'000);
    waitFor(textWith("Your Global Rank is").in(ofType<ColorTTFLabel>()));
    play(0.3f);
    screenshot("battle_ticker");

    toggleBoard();
    EXPECT_THAT(textsIn(ofType<WowTopRankCell>().nth(0)), ElementsAre("#1", "Guest100001", "900000", "JPx25%"));
    EXPECT_THAT(textsIn(ofType<RankingPage>()).at(0), MatchesRegex("00:[0-3][0-9]:[0-5][0-9]"));
    screenshot("battle_ranking");
    // Taps the place and not the button, because the board lies over it and should take the touch.
    tapAt(centreOf("spin_btn.png"));
    play(1);
    EXPECT_THAT(server.requests("slotswow/spin"), IsEmpty()) << "the open board keeps touches from the room";

    skipToNextRound();
    tap("rank_arrow_left.png");
    play(0.5f);
    // The finished round's page shows money paid, where the running one shows a share of the
    // jackpot.
    EXPECT_THAT(textsIn(ofType<WowTopRankCell>().nth(0)), ElementsAre("#1", "Guest100001", "900000", StartsWith("$")));

    server.refuseNextRequest("slotswow/status", "moved", 3105);
    waitFor("REJOIN");
    EXPECT_FALSE(find<WowTopRankView>()->isOpen());
    tap("REJOIN");
    waitFor<WowLastRankDialog>();
    screenshot("battle_last_result");
    tap("OK");
    spinTo(kBlankReels);
}

TEST_F(Battle, APrizeWonWhileInTheRoomIsInTheCoinsWhenItsBoxShows)
{
    enterQuietRoom();
    score(900'000);
    // Kept from before the skip, because the standings are later asked for the round that ended.
    const int round = tournaments()->currentRound();
    const server::Money before = server.coins();
    skipToNextRound();

    waitFor<WowLastRankDialog>();
    play(0.5f);
    screenshot("battle_prize_paid");
    const server::Money prize = tournaments()->standings("wow", round).places.front().prize;
    EXPECT_TRUE(shows("$" + Util::formatChips(prize)));
    EXPECT_EQ(server.coins(), before + prize);
    expectCoinsSettled();
    tap("OK");
}

TEST_F(Battle, ABattleThatEndsWhileTheGameRejoinsItShowsWhatItPays)
{
    enterQuietRound();
    restart();
    waitForLobby();
    tap("rooms_btn.png");
    tapRoomCard();
    // The answer is made while the battle still runs but arrives three seconds later, and the
    // battle ends in between. The game thus joins a fight that is already over on the server.
    server.delayNextAnswer("slotswow/quickjoin", std::chrono::seconds(3));
    tap("select_room_ok_btn.png");
    play(1);
    setHitPoints({1, 1000, 0, 0, 0, 0});
    const server::Money before = server.coins();
    enemyAttacks(true);
    // The fatal blow settles the battle within the call, so the difference is exactly what the
    // loser was paid.
    const server::Money paid = server.coins() - before;

    waitFor<BattleReport>();
    play(3);
    screenshot("battle_rejoined_end");
    EXPECT_GT(paid, 0);
    EXPECT_THAT(textsIn(Target("team_blue.png").nth(0)),
                ElementsAre("Guest100001", "0", "0", "$" + Util::formatCoins(paid)));
    waitFor<WowSlotsScene>();
    EXPECT_EQ(panel().winLabel->text(), Util::formatChips(paid));
    expectCoinsSettled();
}

TEST_F(Battle, ABattleLeftForAnotherRoomPaysIntoTheCoinsShownThere)
{
    enterQuietRound();
    // The pointer is kept after the player leaves, as inBattleRoom would then find the new room
    // instead. It relies on the server keeping the old one.
    BattleRoom* left = inBattleRoom([](BattleRoom& room, Seat&) { return &room; });
    server.dropNextRequest("fightspin");
    tap("wow_spin.png");
    tap("LOBBY");
    waitForRoomLobby();
    tapRoomCard();
    drag("select_room_thumb.png", {500, 0});
    tap("select_room_ok_btn.png");
    waitFor<WowSlotsScene>();
    play(1);
    const server::Money before = server.coins();

    // The battle left behind runs out of time, with a jackpot whose share shows in the panel's figures.
    skipTime(160);
    {
        // Held to the end of the block, so that the room is changed and settled under one hold on
        // the service.
        const auto battles = server.service<server::Battles>();
        left->jackpot = 100'000 * server::kCoin;
        left->catchUp();
    }
    play(2);
    EXPECT_GT(server.coins(), before);
    expectCoinsSettled();
}

TEST_F(Battle, ADragOnTheBoardBringsUpThePlayersRowFarDown)
{
    enterQuietRoom();
    // A single point puts the player in 13th place, below the rows that show when the board opens.
    score(1);
    toggleBoard();
    const Target ownRow = Target("Guest100001").in(ofType<WowTopRankCell>());
    EXPECT_TRUE(shows("#6"));
    EXPECT_FALSE(shows(ownRow));

    drag("#4", {0, 400}, 0.5f);
    play(1);
    screenshot("battle_ranking_scrolled");
    EXPECT_THAT(textsIn(findAll<WowTopRankCell>().back()), ElementsAre("#13", "Guest100001", "1", "JPx1%"));
    EXPECT_FALSE(shows("#1"));
    EXPECT_THAT(server.requests("slotswow/spin"), IsEmpty());

    drag("#10", {0, -400}, 0.5f);
    play(1);
    EXPECT_TRUE(shows("#1"));
}

} // namespace
