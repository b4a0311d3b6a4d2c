// What the scripts add to the library: the lobby's badges and the two choosers with their downloads.

#include "core/DataCenter.h"
#include "engine/Files.h"
#include "engine/Lua.h"
#include "journeys/Journey.h"
#include "lobby/Badge.h"
#include "lobby/PreLoading.h"
#include "server/services/Messages.h"
#include "ui/AvatarView.h"

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;

class ScriptsJourney : public Journey {
protected:
    /// These journeys end where a game would begin: instead of entering it, the scripts write a line to the log.
    void openChooser(const std::string& button)
    {
        startInLobby();
        // The override goes in once the lobby is up and before a card is tapped, because an
        // earlier choice would still reach the function it replaces. Lua's print puts tabs between
        // its arguments, which gives the line that timesJoined looks for.
        engine::Lua::get().runString("function Util.goToSocailGame(_, name, root) print('join', name, root) end");
        tap(button);
    }

    int timesJoined(const std::string& name) const { return timesLogged("join\t" + name + "\t" + server.url()); }

    /// The smallest pack there can be: a folder with its version marker.
    std::string emptyPack(const std::string& pack)
    {
        const std::string workshop = java.answers["getAvatarPath"];
        engine::files::write(workshop + pack + "/1.txt", "");
        // zip runs inside the workshop folder so that the archive's entries start at the pack's
        // own folder, as in wheel/1.txt. The workshop path is joined to the names as it is, so it
        // has to end in a slash.
        EXPECT_EQ(std::system(("cd '" + workshop + "' && zip -qr pack.zip " + pack).c_str()), 0);
        return *engine::files::read(workshop + "pack.zip");
    }
};

TEST_F(ScriptsJourney, BothChoosersOpenFromTheLobbyAndLeadBack)
{
    startInLobby();
    screenshot("lobby-doors");
    tap("rooms_btn.png");
    waitUntil("the king's picture", [&] { return count(ofType<AvatarView>()) == 1 && !shows("default_avatar.png"); });
    play(1);
    EXPECT_TRUE(dataCenter().isSocialOpen("horse"));
    EXPECT_THAT(texts(), Contains(dataCenter().getSocialKingNick("wow")));
    EXPECT_EQ(count("download.png"), 3);
    screenshot("chooser-rooms");

    tap("lobby_btn.png");
    waitForLobby();
    tap("bingo_btn.png");
    waitFor("card_magic_bingo.png");
    play(1);
    screenshot("chooser-bingo");
    pressBack();
    waitForLobby();
}

TEST_F(ScriptsJourney, ARoomsPackIsDownloadedOnceAndABrokenDownloadCanBeRetried)
{
    openChooser("rooms_btn.png");
    const std::string pack = emptyPack("wheel");
    // The replacements are used in order: the first request gets half an archive, the retry the
    // whole one. A zip file keeps its directory at the end, so the first half cannot be opened.
    server.replaceNextAnswer("packs/wheel.zip", pack.substr(0, pack.size() / 2));
    server.replaceNextAnswer("packs/wheel.zip", pack);
    tap("card_wheel.png");
    waitForText("Failed to download");
    screenshot("chooser-download-failed");
    EXPECT_EQ(timesJoined("wheel"), 0);

    tap("Retry");
    waitUntil("the room types", [&] { return timesJoined("wheel") == 1; });
    EXPECT_TRUE(shows("card_wheel.png")) << "the dialog of room types needs the chooser behind it";

    play(1);
    // A fresh chooser shows three download marks; with the wheel's pack stored, two are left. The
    // next tap then joins with no wait for a download.
    EXPECT_EQ(count("download.png"), 2);
    tap("card_wheel.png");
    EXPECT_EQ(timesJoined("wheel"), 2);
}

TEST_F(ScriptsJourney, ABingoDownloadCanBeAbandonedAndOtherwiseLeadsStraightIn)
{
    openChooser("bingo_btn.png");
    server.delayNextAnswer("packs/magic_bingo.zip", 5s);
    tap("card_magic_bingo.png");
    waitFor<PreLoading>();
    screenshot("chooser-download");
    tap("lobby.png");
    waitFor("card_magic_bingo.png");
    // Six seconds outlast the five by which the answer is held back, so the abandoned download has
    // had time to arrive and still must not lead into the room.
    play(6);
    EXPECT_EQ(timesJoined("bingo magic"), 0);

    server.replaceNextAnswer("packs/magic_bingo.zip", emptyPack("magic_bingo"));
    tap("card_magic_bingo.png");
    waitUntil("the bingo room", [&] { return timesJoined("bingo magic") == 1; });
    EXPECT_TRUE(find<PreLoading>());
}

TEST_F(ScriptsJourney, ALoadingScreenThatTheScriptsKeepAfterTurningBackStillFinishes)
{
    startInLobby();
    // The log keeps its lines between the rounds, so the expected counts add up: 1 after the
    // button round, 2 after the key round. A higher count would mean that turning back once sent
    // an event twice.
    for (const bool byKey : {false, true}) {
        engine::Lua::get().runString(R"(
            local screen = PreLoading:create()
            screen:setListener(function(event)
                print('loading', event.name)
                if event.name == "BackLobby" then
                    screen:addLoadCount(1)
                    screen:addImageAsync("ui/images/main_bg.png")
                    screen:finishInit()
                end
            end)
            Util:replaceScene(Scene:create(screen))
        )");
        waitFor<PreLoading>();
        play(0.5f);
        byKey ? pressBack() : tap("lobby.png");
        play(1);
        EXPECT_EQ(timesLogged("loading\tBackLobby"), 1 + byKey);
        EXPECT_EQ(timesLogged("loading\tLoadFinish"), 1 + byKey) << (byKey ? "back key" : "lobby button");
    }
}

TEST_F(ScriptsJourney, AListThatFailsIsAskedAgainAndOddEntriesAreClosed)
{
    // The first request is lost, which brings up Retry. The second gets a list with a number for
    // the bingos, a bare 7 among the slots and a king that is plain text.
    server.dropNextRequest("social/games");
    server.replaceNextAnswer("social/games", R"({"status": "ok", "bingos": 3, "slots": [7,
        {"name": "wheel", "open": false, "zip_url": "a.zip", "zip_version": 1},
        {"name": "wow", "open": true, "king": "nobody"}]})");
    openChooser("rooms_btn.png");
    tap("Retry");
    waitFor("card_horse_racing.png");
    play(1);
    // The answer names just wheel and wow, yet three cards have to be marked closed, and wow is
    // among the entries although it says it is open.
    EXPECT_EQ(count("closed.png"), 3);
    screenshot("chooser-closed");
    tapAt(centreOf("card_wheel.png"));
    play(1);
    EXPECT_FALSE(find<PreLoading>());
}

TEST_F(ScriptsJourney, TheLobbyPollsForItsBadgesAtTheServersPace)
{
    server.recordRequests();
    startInLobby();
    play(1);
    const int unread = dataCenter().msg_count;
    server.service<server::Messages>()->send(*server.player(), "Hello");

    play(20);
    // Some 21 seconds in, the first poll is still the only one. The second falls within the next
    // 15 seconds and brings the new message; the third follows the return from the background.
    EXPECT_EQ(server.requests("alerts/list").size(), 1u);
    play(15);
    EXPECT_THAT(textsIn(ofType<Badge>().nth(0)), ElementsAre(std::to_string(unread + 1)));

    goToBackground();
    comeToForeground();
    play(1);
    EXPECT_EQ(server.requests("alerts/list").size(), 3u);
    EXPECT_EQ(timesLogged(dataCenter().token), 0);
}
