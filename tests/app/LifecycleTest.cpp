/*
 * Drives the app through its life as Android would, by calling the Java entry points for a
 * created, paused and resumed surface, and then looks at the director, the log and the player
 * data. `launch` and `tripToBackground` stand for the system, while `show` puts up a tagged scene
 * for the tests that need one. The rest of the tests cover entering games by number or name and
 * the first purchase offer.
 */
#include "core/DataCenter.h"
#include "core/Random.h"
#include "core/Util.h"
#include "engine/Files.h"
#include "engine/Notifications.h"
#include "engine/Surface.h"
#include "support/LibraryTest.h"

using namespace engine;
using namespace testing;

class LifecycleTest : public LibraryTest {
protected:
    static void launch(int width = 960, int height = 640)
    {
        Java_engine_Surface_created(nullptr, nullptr, width, height);
    }

    static void tripToBackground()
    {
        Java_engine_Surface_paused(nullptr, nullptr);
        Java_engine_Surface_resumed(nullptr, nullptr);
    }

    Scene* show(int tag)
    {
        Scene* scene = Scene::create(Node::create(), tag);
        Director::get().replaceScene(scene);
        // The frames let the director carry out the change of scene before a test goes on.
        runFrames();
        return scene;
    }
};

TEST_F(LifecycleTest, OnlyAWideScreenWidensTheDesign)
{
    // The height always maps to 640. For 1280 by 720 the width becomes 1280 * 640 / 720 = 1137.78,
    // which is 177.78 more than 960. 1024 by 768 would give 853.33 and 1440 by 960 exactly 960, so
    // neither adds anything.
    for (const auto& [width, height, offset] : {std::tuple(1280, 720, 177.78f), {1024, 768, 0}, {1440, 960, 0}}) {
        restart();
        launch(width, height);
        EXPECT_NEAR(Util::offsetX, offset, 0.01f);
        EXPECT_EQ(windowSize(), Size(960 + Util::offsetX, 640));
        EXPECT_EQ(Util::offsetY, 0);
    }
}

TEST_F(LifecycleTest, TheStartUpScriptRunsOnceFromAnyFolder)
{
    // The folder name holds quotes and a backslash followed by an n, which would break a path
    // pasted unescaped into Lua source.
    const std::string assets = folder / "a \"quoted\\n\" folder";
    files::setFolders(assets, (folder / "data").string());
    // One module lies beside the script and the other in the assets folder above it, so both
    // places must be on Lua's search path.
    files::write(assets + "/scripts/main.lua", "print(__LUA_STARTUP_FILE__, (require 'beside'), (require 'above'))");
    files::write(assets + "/scripts/beside.lua", "return Util:formatNumber(1000)");
    files::write(assets + "/above.lua", "return PointArray.size(PointArray.new(2))");
    int contextLosses = 0;
    NotificationObserver observer;
    observer.observe("event_come_to_foreground", [&] { ++contextLosses; });

    launch();
    // A second surface in the same run counts as a lost context: it is announced once, and the
    // script does not run again.
    launch();
    EXPECT_THAT(logLines(), Contains(assets + "/scripts/main.lua\t1,000\t2").Times(1));
    EXPECT_EQ(contextLosses, 1);
}

TEST_F(LifecycleTest, AGameSurvivesTheBackgroundOnlyForAnAnnouncedTrip)
{
    launch();
    std::string events;
    NotificationObserver observer;
    // Each handler also records the director's state, so the string checks that the pause comes
    // before the one notice and the resume before the other.
    observer.observe("APP_ENTER_BACKGROUND", [&] { events += Director::get().isPaused() ? "paused " : "? "; });
    observer.observe("APP_ENTER_FOREGROUND", [&] { events += Director::get().isPaused() ? "? " : "resumed "; });

    const Scene* lobby = show(kNoTag);
    Util::backSceneNoExit();
    tripToBackground();
    EXPECT_EQ(lobby->tag(), kNoTag);
    EXPECT_EQ(events, "paused resumed ");

    show(kSceneEndsInBackground);
    Util::backSceneNoExit();
    tripToBackground();
    EXPECT_FALSE(Director::get().hasEnded());
    // The announcement covered one trip only. This one comes without it, and the scene's tag makes
    // it end the game.
    tripToBackground();
    EXPECT_TRUE(Director::get().hasEnded());
}

TEST_F(LifecycleTest, UnknownGamesChangeNothing)
{
    show(kNoTag);
    for (const int id : {0, 11, 17})
        Util::gotoGame(id);
    Util::goToSocailGame("poker", "https://rooms/");
    Util::goToSocailGame1("bingo egypt", "https://rooms/", 1);
    EXPECT_FALSE(Director::get().isChangingScene());
    EXPECT_EQ(dataCenter().social_api, "");
    EXPECT_EQ(java.count("umenOnEvent"), 0);

    // A known name does set the address, so the empty one above is due to the names.
    Util::goToSocailGame("Bingo Pirate", "https://rooms.invalid/");
    EXPECT_EQ(dataCenter().social_api, "https://rooms.invalid/bingopira/");
}

TEST_F(LifecycleTest, TheFirstPurchaseOfferShowsOnceAndThenOneTimeInThree)
{
    const Scene* scene = show(kNoTag);
    const auto showsWhenDrawing = [scene](std::uint32_t draw) {
        const int before = scene->childCount();
        // Fixes the random draw for one call; the second `replace` takes the fixed draw away
        // again.
        randomness::replace({.draw = [draw] { return draw; }});
        Util::showFirstPaymentDialog();
        randomness::replace({});
        return scene->childCount() > before;
    };
    // 3 is a winning draw, so it is the closed offer that keeps the dialog away.
    EXPECT_FALSE(showsWhenDrawing(3));
    dataCenter().firstPaymentOpen = true;
    dataCenter().firstPaymentIndex = 0;
    // With the index at 0 the offer shows even on a losing draw. After that 1 fails and 6, a
    // multiple of three, succeeds.
    EXPECT_TRUE(showsWhenDrawing(1));
    EXPECT_FALSE(showsWhenDrawing(1));
    EXPECT_TRUE(showsWhenDrawing(6));
}
