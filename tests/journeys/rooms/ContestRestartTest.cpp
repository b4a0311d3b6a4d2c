// A restart of the server ends the contest round that it held: the round's spins give back what they took, less what
// they paid, and the room that the player rejoins shows the coins that the server holds.

#include "journeys/rooms/ContestJourney.h"

namespace {

class AContestRound : public ContestJourney, public testing::WithParamInterface<ContestGame> {
protected:
    AContestRound() : ContestJourney(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Rooms, AContestRound, testing::Values(kBattleGame, kHorseGame),
                         [](const auto& test) { return test.param.pack; });

TEST_P(AContestRound, CutShortByARestartOfTheServerGivesBackWhatItsSpinsTookOnceAndTheRejoinedRoomShowsIt)
{
    enterQuietRound();
    const server::Money before = server.coins();
    spinWheelsTo(kBlankWheels);
    spinWheelsTo(kBlankWheels);
    ASSERT_LT(server.coins(), before);
    server.restart();
    EXPECT_EQ(server.coins(), before);
    waitFor("REJOIN");
    play(1);
    screenshot(game.pack + "-restart");
    tap("REJOIN");
    waitFor<ContestSlotsScene>();
    play(2);
    screenshot(game.pack + "-restart-rejoined");
    expectCoinsSettled();
    server.restart();
    EXPECT_EQ(server.coins(), before) << "given back once";
}

} // namespace
