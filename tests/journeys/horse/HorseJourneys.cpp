/*
 * Plays whole evenings of the horse contest against the test server, from quiet reels through the
 * banner, the race and the result dialog back to the reels. The fixture reaches into the server's
 * room to name the rival, rig the dice and read the jackpot, while checks on what the player sees
 * go through the scene. Most steps depend on the ones before, since horses keep the distance they
 * have gained and coins add up. The last test needs no game at all and walks the bare track
 * geometry.
 */
#include "journeys/rooms/ContestJourney.h"

#include "core/Util.h"
#include "engine/BitmapLabel.h"
#include "horse/HorseRaceScene.h"
#include "horse/HorseRacingView.h"
#include "horse/HorseResultDialog.h"
#include "horse/HorseSlotsScene.h"

using namespace testing;
using engine::Vec2;
using server::HorseRoom;

namespace {

constexpr const char* kOwnName = "Guest100001";

class Race : public ContestJourney {
protected:
    Race() : ContestJourney(kHorseGame) {}

    template <class Use>
    auto inHorseRoom(Use use)
    {
        return inOwnRoom<server::HorseRaces, HorseRoom>(use);
    }

    /// The own horse is drawn last.
    HorseRacingView& ownHorse() { return *find<HorseRacingView>(); }
    // The texts of the first rider in the list start with the name, so this changes as soon as an
    // overtake reorders the riders.
    std::string leader() { return textsIn(ofType<HorseRider>().nth(0)).at(0); }
};

TEST_F(Race, FromTheBannerThroughAnOvertakeToTheResult)
{
    enterQuietRoom();
    tap("add_bet_btn_multi.png");
    const std::string rival = inHorseRoom([](HorseRoom& room, Seat&) { return room.seats.back().player.name; });
    openRound();
    waitFor("start_racing_bg.png");
    // Counted while the banner is already up, so a higher number two seconds later proves that
    // polling goes on beneath it.
    const int pollsSoFar = polls();
    play(2);
    EXPECT_THAT(textsIn("start_racing_hint.png"), ElementsAre(rival));
    EXPECT_GT(polls(), pollsSoFar) << "a spin sent just before the banner still lands";
    screenshot("race_banner");

    waitFor<HorseRaceScene>();
    EXPECT_EQ(count(ofType<HorseRider>()), 7);
    // The rigged blank keeps the own horse at the start, so the rival's spin alone decides who
    // leads.
    server.service<server::HorseRaces>()->dice.rig({0, 10, 0}); // a blank
    inHorseRoom([](HorseRoom& room, Seat&) { room.roundSpin(room.seats.back(), 10); });
    play(1.5f);
    EXPECT_EQ(leader(), rival);
    EXPECT_EQ(ownHorse().horsePosition(), Vec2(300, 598));

    // A sprint of 240 out of 2000 ends in the first bend.
    startWheels(kWinningWheels);
    // The horse itself is one such picture and the rest are its trail, which has to be caught
    // while it runs; three seconds later only the one is left.
    waitUntil("a trail", [&] { return count(Target("horse.png").in(&ownHorse())) > 8; });
    screenshot("race_sprint");
    play(3);
    EXPECT_EQ(leader(), kOwnName);
    EXPECT_EQ(find("horse_racing_me.png")->position(), Vec2(136, 404));
    // 240 / 2000 of a lap of 2646.44 is 317.6. The straight takes 115 of it, and the other 202.6
    // on a bend of radius 164 turn the horse by 1.235 rad, to about (30, 488).
    EXPECT_LT(ownHorse().horsePosition().distanceTo({30, 488}), 12);
    EXPECT_EQ(count(Target("horse.png").in(&ownHorse())), 1);

    // With the first sprint these make 8 * 240 = 1920, just short of 2000, so the next one
    // finishes the race.
    for (int sprint = 0; sprint < 7; ++sprint)
        spinWheelsTo(kWinningWheels);
    // Jackpot and coins must both be read before the last spin, which changes them. The 400 is
    // what the test expects that spin to add to the jackpot.
    const server::Money jackpot = inHorseRoom([](HorseRoom& room, Seat&) { return room.jackpot; }) + 400;
    const server::Money before = server.coins();
    startWheels(kWinningWheels);
    waitFor<HorseResultDialog>();
    play(2);
    screenshot("race_result");
    // Nine sprints make 2160, yet the horse stands on the line, which is also the start, and not
    // 160 beyond it.
    EXPECT_EQ(ownHorse().horsePosition(), Vec2(300, 598));
    EXPECT_EQ(server.coins(), before - 90 + 400 + jackpot * 70 / 100);
    EXPECT_THAT(textsIn("racing_result_bg.png"),
                ElementsAre(kOwnName, "Win:", "$" + Util::formatChips(jackpot * 70 / 100), rival, "Win:", _));

    skipTime(600); // the seat is kept however long the result is looked at
    tap("racing_result_ok.png");
    waitFor<HorseSlotsScene>();
    EXPECT_EQ(panel().totalBetLabel->text(), "3.0");
    expectCoinsSettled();
    spinTo(kBlankReels);
}

TEST_F(Race, AWildOnTheLinePlaysInPlaceOfItsCell)
{
    enterQuietRoom();
    spinTo(kWinningReels);
    waitFor("horse_wild_14.png");
    // The cell is fetched while the wild covers it, and the same sprite must come back once the
    // next spin begins.
    const engine::Sprite* cell = findAll<ContestReel>().at(1)->getItem(ContestReel::indexOfRow(1));
    EXPECT_FALSE(cell->isVisible());
    tap("spin_btn.png");
    EXPECT_TRUE(cell->isVisible());
}

TEST_F(Race, WhoeverDoesNotRideStaysAtTheReels)
{
    // The own player is listed as a user but is neither among those of the open round nor among
    // the riders. At the reels this must raise no banner, and in a running race it must lead back
    // to the reels.
    const std::string raceOfOthers =
        R"({"users": [{"uid": OWN}], "gamestat": {"stype": 1, "lasthorse": {"open": {"users": [{"uid": 5}]},
            "users": [{"uid": 404, "distance": 7}], "events": [{"id": 1, "uid": 404, "distance": 7}]}}})";
    enterQuietRoom();
    answerNextPollWith(raceOfOthers);
    play(4);
    EXPECT_FALSE(shows("start_racing_bg.png"));

    openRound();
    waitFor<HorseRaceScene>();
    answerNextPollWith(raceOfOthers);
    waitFor<HorseSlotsScene>(3);
}

TEST_F(Race, ASingleResultStandsAlone)
{
    enterQuietRound();
    // Opening and end arrive in one answer with a single finisher, so the dialog has three texts
    // and no second row. The amount is in hundredths: 1250 reads "$12.5".
    answerNextPollWith(R"({"gamestat": {"lasthorse": {"endid": 1, "open": {"users": [{"uid": OWN}]},
        "end": {"users": [{"uid": OWN, "nick": "Ann", "gamestat": {"bnschip": 1250}}]}}}})");
    waitFor<HorseResultDialog>();
    play(1);
    EXPECT_THAT(textsIn("racing_result_bg.png"), ElementsAre("Ann", "Win:", "$12.5"));
    EXPECT_EQ(find("racing_first_mark.png")->position(), Vec2(100, 270));
}

TEST(Track, StepsFollowTheOvalWithoutAJump)
{
    // Each pair is a distance along the lap and the point expected there. The first bend, for
    // example, starts at 115 and ends a quarter circle of radius 164 later, at 115 + 257.61 =
    // 372.61.
    const std::pair<float, Vec2> landmarks[] = {{115, {185, 598}}, {372.61f, {21, 434}}, {856.22f, {185, 44}},
                                                {1567, {883, 92}}, {1800, {931, 312}},   {2400, {546.4f, 598}}};
    for (const auto& [lap, point] : landmarks) {
        TrackPosition place;
        place.setProgress(lap / 2646.4424f);
        EXPECT_LT(place.point().distanceTo(point), 0.5f) << lap;
    }

    TrackPosition horse;
    int steps = 0;
    for (; !horse.isFinished(); ++steps) {
        const Vec2 before = horse.point();
        horse.advance(3);
        // A step of 3 may move the point by less than 9, so a gap where a straight meets a bend
        // would show here.
        ASSERT_LT(horse.point().distanceTo(before), 9) << "at step " << steps;
    }
    EXPECT_NEAR(steps, 2646 / 3, 6);
}

} // namespace
