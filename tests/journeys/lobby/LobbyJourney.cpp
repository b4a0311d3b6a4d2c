/*
 * Drives the lobby through its pages, badges, bonus, settings, downloads and level locks as a
 * player would. Tests shape the server first, by its game list, its bonus or a spoiled answer, and
 * often restart, because the lobby reads much of this while it loads. Results are checked on both
 * sides: what the screen shows, and what the server or the recorded Java calls received.
 */
#include "journeys/Journey.h"

#include "engine/Audio.h"
#include "engine/Notifications.h"
#include "lobby/Badge.h"
#include "lobby/MainScene.h"
#include "lobby/PreGameLoading.h"
#include "server/services/Lobby.h"
#include "ui/AvatarView.h"

using namespace std::chrono_literals;
using namespace testing;

namespace {

// Both arrows can use the same picture, so the place among the matches has to tell them apart.
const Target kRightArrow = Target("arrow.png").nth(0);

class Lobby : public Journey {
protected:
    using Journey::Journey;

    auto lobby() { return server.service<server::Lobby>(); }

    // Positive counts turn forward by dragging to the left, by 512 in a window 1280 wide; negative
    // ones turn back and zero does nothing. The pause lets a page settle before the next drag.
    void swipe(int pages)
    {
        for (int turned = 0; turned < std::abs(pages); ++turned) {
            dragFrom(engine::windowCenter(), {engine::windowSize().width * (pages > 0 ? -0.4f : 0.4f), 0});
            play(0.4f);
        }
    }

    /// Restarts into a lobby whose bonus is of that level and due after `wait`.
    void startWithBonus(int level, server::Duration wait)
    {
        // The player must exist on the server before a bonus can be set, hence a first start, and
        // the second one makes the lobby read the new bonus.
        startInLobby();
        const server::Player player = *server.player();
        lobby()->setBonus(player, level, wait);
        restart();
        waitForLobby();
    }
};

TEST_F(Lobby, PagesTurnBySwipeAndArrowAndARestartKeepsThePage)
{
    startInLobby();
    screenshot("lobby");
    EXPECT_EQ(count("arrow.png"), 1);

    tap(kRightArrow);
    waitFor("item_elf.png");
    swipe(5);
    EXPECT_TRUE(shows("item_egypt.png") && shows("arrow_gray.png") && shows("coming_soon.png"));
    EXPECT_EQ(count("item_coming.png"), 2);
    screenshot("lobby-last-page");
    EXPECT_THAT(java.calls("umenOnEvent"), IsEmpty()) << "a swipe across a tile starts nothing";

    // On the last page the right arrow is the gray picture, so this name can only mean the left
    // one and turns back a page.
    tap("arrow.png");
    restart();
    waitForLobby();
    EXPECT_TRUE(shows("item_circus.png"));
    EXPECT_FALSE(shows("coming_soon.png"));
}

TEST_F(Lobby, EveryButtonAndTileFitsWindowsFromSquareToWide)
{
    const engine::Size kWindows[] = {{1280, 720}, {1024, 768}, {2400, 1080}};
    const std::string kBars[] = {"credits_bg.png", "gems_bg.png",          "message.png",         "option.png",
                                 "avatar_bg.png",  "main_friends_btn.png", "main_reward_btn.png", "collect_bonus.png"};
    const std::string kTiles[] = {"item_aladdin.png", "item_cowboy.png", "item_black_knight.png"};
    // An empty intersection is no overlap, so neighbours may touch.
    const auto overlap = [](const engine::Rect& a, const engine::Rect& b) { return !a.intersection(b).isEmpty(); };

    for (const engine::Size window : kWindows) {
        setWindowSize(static_cast<int>(window.width), static_cast<int>(window.height));
        // The lobby is built afresh for each window size, from 4:3 up to 20:9.
        restart();
        waitForLobby();
        play(1);
        screenshot("lobby");
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);

        std::vector<engine::Rect> taken;
        for (const std::string& name : kBars) {
            ASSERT_TRUE(shows(name)) << name;
            taken.push_back(find(name)->worldBounds());
        }
        ASSERT_TRUE(shows(kRightArrow));
        taken.push_back(find(kRightArrow)->worldBounds());
        for (const std::string& name : kTiles) {
            ASSERT_TRUE(shows(name)) << name;
            const engine::Rect tile = find(name)->worldBounds();
            for (const engine::Rect& other : taken)
                EXPECT_FALSE(overlap(tile, other)) << name;
            // Each tile joins the list once checked, so later tiles are compared with it as well
            // as with the bars.
            taken.push_back(tile);
        }
    }
}

TEST_F(Lobby, TheListEndsAtTheFirstGapAndASinglePageDoesNotTurn)
{
    startInLobby();
    // Moves to a page that the shortened list no longer has. After the restart the lobby must fall
    // back to the page that exists, though it otherwise keeps its page.
    swipe(2);
    // Game 3 is absent, so the list counts as two games, and 4 is not shown although it is listed.
    lobby()->listedGames = {1, 2, 4};
    restart();
    waitForLobby();
    tap(kRightArrow);
    play(0.5f);
    EXPECT_TRUE(shows("item_aladdin.png") && shows("item_cowboy.png"));
    EXPECT_EQ(count("item_coming.png"), 1);
}

TEST_F(Lobby, OnlyTournamentMachinesShowTheirLeaderWhosePictureFollows)
{
    lobby()->listedGames = {1, 2, 3};
    // Holds the pictures back long enough to see the default one in their place.
    server.delayNextAnswer("avatar/view", 5s);
    startInLobby();
    const auto leaders = findAll<AvatarView>();
    ASSERT_THAT(leaders, SizeIs(2));
    EXPECT_TRUE(shows("default_avatar.png"));

    waitUntilGone("default_avatar.png");
    // These are the views found before the pictures came, so the pictures must have been put into
    // them and scaled to the width of 40.
    for (const AvatarView* leader : leaders)
        EXPECT_NEAR(leader->bounds().width, 40, 0.01);
}

TEST_F(Lobby, OpensWithoutLeadersButNotWithoutItsGameList)
{
    // Without the ranks the lobby opens and merely lacks its leaders; without the game list it
    // cannot open, and OK ends the game.
    server.dropNextRequest("leaderboards/topranks");
    startInLobby();
    EXPECT_FALSE(shows("rank_king_pan.png"));

    server.refuseNextRequest("player/getlobbygameslist");
    restart();
    waitForText("Unable to reach game server");
    EXPECT_FALSE(shows("loading_txt.png"));
    tap("OK");
    EXPECT_TRUE(hasEnded());
}

TEST_F(Lobby, BadgesGrowWithTheirCountAndHideAtZero)
{
    startInLobby();
    auto* scene = find<MainScene>();
    scene->setMessageCount(0);
    scene->setFriendRequestCount(7);
    // One badge for two counts: the one at zero is hidden.
    ASSERT_EQ(findAll<Badge>().size(), 1u);
    EXPECT_EQ(find<Badge>()->size(), engine::Size(34, 34));
    scene->setFriendRequestCount(128);
    EXPECT_GT(find<Badge>()->width(), find("128")->width());
}

TEST_F(Lobby, TheBonusCountsDownAndIsCollectedOnce)
{
    startWithBonus(4, 65s);
    const auto coinsBefore = server.coins();
    // The text stops before the last digit, so it matches any time from 00:01:00 to 00:01:09 and
    // the start may take a few seconds.
    EXPECT_TRUE(shows(textWith("00:01:0")) && shows("bonus_4.png"));
    server.recordRequests();
    tap("main_bonus_btn.png");

    skipTime(65);
    waitFor("$5,000");
    // Keeps the first request open while the second tap arrives, which must not send another.
    server.delayNextAnswer("player/collectbonus", 1s);
    tap("collect_bonus.png");
    tap("collect_bonus.png");
    waitFor("win_tickets.png");
    play(0.5f);
    screenshot("lobby-bonus");
    EXPECT_EQ(count("penqian.png"), 15);
    tap("AWESOME");
    play(3);

    EXPECT_THAT(server.requests("player/collectbonus"), SizeIs(1));
    // Money is counted in hundredths, so $5,000 is 500000.
    EXPECT_EQ(server.coins(), coinsBefore + 5000'00);
    EXPECT_EQ(shownCoins(), server.coins());
    EXPECT_TRUE(shows(std::to_string(server.player()->tickets)));
    // After the bonus of level 4 the row starts over at 0, with the next one due in 15 minutes
    // less the few seconds played.
    EXPECT_TRUE(shows(textWith("00:14:5")) && shows("bonus_0.png"));
    EXPECT_EQ(timesPlayed("dropcoin"), 1);
}

TEST_F(Lobby, AFailedOrRefusedCollectionCelebratesNothingAndCanBeTriedAgain)
{
    startWithBonus(4, 0s);
    // Collects once properly and waits out the 15 minutes, so that the failures below meet a lobby
    // that has already celebrated. The sounds are cleared for the same reason.
    tap("collect_bonus.png");
    tap("AWESOME");
    skipTime(15 * 60);
    play(4);
    sounds().clear();
    server.recordRequests();

    server.dropNextRequest("player/collectbonus");
    tap("collect_bonus.png");
    server.refuseNextRequest("player/collectbonus");
    tap("collect_bonus.png");
    play(0.5f);
    EXPECT_FALSE(shows("AWESOME") || shows("penqian.png"));
    EXPECT_EQ(timesPlayed("fly"), 0);
    // The dropped and the refused attempt together lead to a single question for the time.
    EXPECT_THAT(server.requests("player/gettimeuntilbonus"), SizeIs(1));

    tap("collect_bonus.png");
    waitFor("penqian.png");
}

TEST_F(Lobby, TheNextBonusCountsDownEvenWhenItsTimeCannotBeAsked)
{
    startWithBonus(4, 0s);
    // Set only after the restart, whose own loading would otherwise use it up. The countdown must
    // then start from 15 minutes without the server's word.
    server.dropNextRequest("player/gettimeuntilbonus");
    tap("collect_bonus.png");
    tap("AWESOME");
    play(3);
    EXPECT_FALSE(shows("collect_bonus.png"));
    EXPECT_TRUE(shows("main_bonus_btn.png") && shows(textWith("00:14:5")));
}

TEST_F(Lobby, SettingsSwitchTheSoundsAndSurviveARestart)
{
    startInLobby();
    tap("option.png");
    waitFor("OPTIONS");
    screenshot("lobby-options");
    EXPECT_TRUE(shows("Friend Code: " + std::to_string(server.player()->id)));
    tap("SUPPORT");
    tap("VIEW");
    EXPECT_EQ(java.count("feedback"), 1);
    EXPECT_THAT(java.calls("openURL"), ElementsAre(server.url() + "PrivacyPolicy.html"));
    // Stands in for a verified code, upon which the row for entering one must disappear.
    engine::postNotification("INVITE_CODE_VERIFIED");
    EXPECT_FALSE(shows("VERIFY") || shows("INVITE CODE"));

    EXPECT_TRUE(engine::audio::isMusicPlaying());
    for (int row = 0; row < 3; ++row) {
        // A tapped switch changes its picture, so the next one still on is always the first match.
        // The rows are thus switched off from top to bottom, and music is the second.
        tap(Target("btn_on.png").nth(0));
        EXPECT_EQ(engine::audio::isMusicPlaying(), row == 0) << row; // the music switch stops it at once
    }
    tap("pop_close.png");
    EXPECT_FALSE(shows("OPTIONS"));

    sounds().clear();
    restart();
    waitForLobby();
    tap("option.png");
    EXPECT_EQ(count("btn_off.png"), 3);
    tap(Target("btn_off.png").nth(1));
    // Cleared before the restart, the list also shows that the game started silently and that the
    // music began only with its switch.
    EXPECT_THAT(sounds(), ElementsAre(HasSubstr("bgm3")));
    EXPECT_TRUE(engine::audio::isMusicPlaying());
}

TEST_F(Lobby, AMissingPackIsOfferedAndABrokenDownloadCanBeTriedAgain)
{
    startInLobby();
    swipe(4);
    server.recordRequests();
    tap("item_fruit.png");
    waitFor("DOWNLOAD REQUEST");
    screenshot("lobby-download-request");
    tap("pop_close.png");
    // Declining must not even ask for the size of the pack.
    EXPECT_THAT(server.requests("packs/"), IsEmpty());

    server.garbleNextAnswer("packs/fruit");
    server.garbleNextAnswer("packs/fruit"); // the size is asked first
    tap("item_fruit.png");
    tap("OK");
    waitUntilGone("DOWNLOAD");
    EXPECT_THAT(java.calls("umenOnEvent"), IsEmpty());

    server.delayNextAnswer("packs/fruit", 1s);
    tap("item_fruit.png");
    tap("OK");
    waitFor("DOWNLOAD");
    screenshot("lobby-download");
    waitFor<PreGameLoading>();
    EXPECT_THAT(java.calls("umenOnEvent"), ElementsAre("SLOTS_FRUIT_PLAY"));

    // The pack has to survive a restart: this time the tile opens its machine with no download
    // between.
    restart();
    waitForLobby();
    tap("item_fruit.png");
    waitFor<PreGameLoading>();
}

TEST_F(Lobby, TheTwoDownloadNoticesCloseWithOk)
{
    startInLobby();
    SpaceNotEnoughDialog::create()->show();
    screenshot("lobby-no-space");
    tap("OK");
    DownloadFailedDialog::create()->show();
    tap("OK");
    EXPECT_FALSE(shows("DOWNLOAD FAILED"));
}

class LobbyWithLocks : public Lobby {
protected:
    // Turns on the level locks for this fixture alone.
    LobbyWithLocks() : Lobby({.levelLocks = true}) {}
};

TEST_F(LobbyWithLocks, ALockedMachineOffersOnlyItsPreview)
{
    startInLobby();
    screenshot("lobby-locked");
    tap("Level 2");
    play(1);
    EXPECT_FALSE(shows("DOWNLOAD REQUEST"));

    tap("preview.png");
    EXPECT_THAT(java.calls("openURL"), ElementsAre(EndsWith("previews/black_knight")));
    // The only event is that of the preview, so the tap on the lock did not start the machine
    // either.
    EXPECT_THAT(java.calls("umenOnEvent"), ElementsAre("SLOTS_KNIGHT_PREVIEW"));
}

} // namespace
