/*
 * Plays the hat game of the reward centre and checks the comparison both ways: silent while screen
 * and server agree, and telling when an answer was replaced or dropped.
 */
#include "journeys/monkey/RewardBooks.h"

#include "server/services/Accounts.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class HatBooks : public Tour {
protected:
    void openHats(const std::function<void()>& spoil = {})
    {
        server.service<server::Accounts>()->newcomer.tickets = 20;
        startInLobby();
        // Spoiling comes after the sign-in and before the taps, so that it waits for the start of
        // the hat game.
        if (spoil)
            spoil();
        tap("main_reward_btn.png");
        tap("reward_hat.png");
        waitUntilGone("reward_hat.png");
        play(0.6f);
    }

    std::vector<std::string> differences()
    {
        std::vector<std::string> differences;
        compareOpenRewardGame(*this, *server.player(), differences);
        return differences;
    }
};

TEST_F(HatBooks, AgreeWithTheServersOpenDealUntilAPairIsMatched)
{
    openHats();
    EXPECT_THAT(differences(), IsEmpty());
    while (shows("hat_item.png"))
        tap(Target("hat_item.png").nth(0));
    // With a pair matched no hat is left on show, and a finished game must not count as a
    // difference.
    EXPECT_THAT(differences(), IsEmpty());
}

TEST_F(HatBooks, TellADealOnShowThatTheServerDoesNotHold)
{
    openHats([this] { server.replaceNextAnswer("startHatGame", R"({"status": "ok", "hats": [500, 500, 500]})"); });
    EXPECT_THAT(differences(), ElementsAre("hat deal: shown {500}, held {}"));
}

TEST_F(HatBooks, TellADealThatTheServerHoldsAndTheGameHasNotHeardOf)
{
    // The server has dealt, but the game never hears of it, so its side is an empty list.
    openHats([this] { server.dropNextAnswer("startHatGame"); });
    EXPECT_THAT(differences(), ElementsAre(StartsWith("hat deal: shown {}, held {")));
}

} // namespace
