/*
 * Turns the harness on itself: each test sets up a situation whose outcome is known and checks
 * what the journey's own steps report about it. Two tests work on a bare scene of hand-placed
 * nodes; the others drive the game through starts, server delays, a lost context and provoked
 * faults. Expected times can be tight because the clock is virtual.
 */
#include "journeys/Journey.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/BitmapLabel.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Lua.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

#include <gtest/gtest-spi.h>

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

/// The harness itself, on which every other journey relies.
class Harness : public Journey {
protected:
    Scene* showEmptyScene()
    {
        startInLobby();
        Scene* scene = Scene::create();
        Director::get().replaceScene(scene);
        playFrames();
        return scene;
    }

    static Label* addLabel(Node* parent, const std::string& text, Vec2 position)
    {
        return parent->addAt(Label::create(text, "Arial", 20), position);
    }

    double secondsToLobby()
    {
        const double began = now();
        restart();
        waitForLobby();
        return now() - began;
    }
};

TEST_F(Harness, SeesOnlyWhatAPlayerWould)
{
    Scene* scene = showEmptyScene();
    addLabel(scene, "third", {100, 100});
    // Stands 3 points higher than "first" and yet is expected after it: so small a difference
    // counts as one row, read from left to right.
    addLabel(scene, "second", {500, 303});
    addLabel(scene, "first", {100, 300});
    addLabel(scene, "outside", {-200, 300});
    addLabel(scene, "clear", {300, 300})->setOpacity(0);
    addLabel(scene, "shrunk", {300, 300})->setScale(0);
    addLabel(scene->add(Node::create()), "hidden", {300, 300})->parent()->setVisible(false);

    EXPECT_THAT(texts(), ElementsAre("first", "second", "third"));
    EXPECT_FALSE(shows("sec"));
    // "outside" and "hidden" contain an i too but do not show, which leaves "first" and "third";
    // nth counts from 0 in reading order.
    EXPECT_EQ(find(textWith("i").nth(1)), find("third"));
    EXPECT_EQ(find(textWith("i")), find("first")) << "drawn last";
}

TEST_F(Harness, TapsWhereAMovingButtonComesToRestAlsoBetweenBars)
{
    setWindowSize(1024, 768);
    Menu* menu = showEmptyScene()->add(Menu::create());
    Label* caption = addLabel(menu, "go", {-100, 600});
    int taps = 0;
    menu->addAt(MenuItem::create({30, 30}, [&] { ++taps; }), {700, 600});
    // Covers 800 points in a second, about 13 a frame if steady, towards an item only 30 wide, so
    // a touch aimed a few frames too early misses it.
    caption->run(engine::moveTo(1.0f, {700, 600}));

    tap("go");
    EXPECT_EQ(taps, 1);
}

TEST_F(Harness, ADelayedAnswerTakesExactlyItsDelayAndALateOneTimesOut)
{
    startInLobby();
    const double undelayed = secondsToLobby();

    // Longer than the game waits: it gives up after 20 seconds, within the 30 that waitForText
    // allows.
    server.delayNextAnswer("player/retrive", 60s);
    restart();
    const double asked = now();
    waitForText("Unable to reach game server");
    EXPECT_NEAR(now() - asked, 20, 0.1);

    server.delayNextAnswer("player/retrive", 5s);
    EXPECT_NEAR(secondsToLobby() - undelayed, 5, 0.05);
    // The delay was used up by one answer, so this start matches the undelayed one to a
    // millisecond.
    EXPECT_NEAR(secondsToLobby(), undelayed, 0.001);
}

TEST_F(Harness, TurnsToAMachineWhosePackItHasInstalled)
{
    server.recordRequests();
    openMachine(kFruit);
    EXPECT_THAT(java.calls("umenOnEvent"), ElementsAre("SLOTS_FRUIT_PLAY"));
    EXPECT_THAT(server.requests(".zip"), testing::IsEmpty());
    EXPECT_EQ(shownCoins(), server.coins());
}

TEST_F(Harness, ALostContextIsFilledAgainWithoutStartingOver)
{
    const auto topBar = [this](const std::string& name) {
        screenshot(name);
        const Image image =
            Image::decode(files::read(files::assetsPath() + "../screens/" + name + ".png").value()).value();
        const auto row = image.pixels.begin() + 30 * image.width;
        return std::vector(row, row + image.width / 4);
    };
    setWindowSize(960, 640);
    startInLobby();
    const std::vector<Color> before = topBar("context-before");
    // Two black pictures would match as well, so the first must show something.
    ASSERT_NE(before[60], colors::kBlack);

    loseContext();
    EXPECT_TRUE(topBar("context-after") == before);
    EXPECT_EQ(java.count("removeAvatars"), 1) << "one sign-in";
}

TEST_F(Harness, FailsOnAMissingFileAScriptErrorAndALeak)
{
    start();
    Ref<Sprite> kept = Sprite::create("nowhere.png");
    EXPECT_NONFATAL_FAILURE(quit(), "engine::Sprite");
    kept = nullptr;
    // Called by hand so that its failure can be caught here; GoogleTest calls TearDown once more
    // at the end.
    EXPECT_NONFATAL_FAILURE(TearDown(), R"(missing frame "nowhere.png")");
    allowFault("nowhere.png");

    const std::pair<std::string, std::function<void()>> faults[] = {
        {R"(missing picture "ui/absent.png")", [] { Sprite::create("ui/absent.png"); }},
        {R"(missing glyph "U+263A)", [] { BitmapLabel::create("\u263A", "ui/font/show_money.fnt"); }},
        {R"(missing sound "sounds/nowhere.mp3")", [] { audio::playEffect("sounds/nowhere.mp3"); }},
        {"on purpose", [] { Lua::get().runString("error('on purpose')"); }},
    };
    for (const auto& [fault, cause] : faults) {
        SCOPED_TRACE(fault);
        start();
        cause();
        EXPECT_NONFATAL_FAILURE(TearDown(), fault);
        // Only now, since the fault had to be reported once. Later calls of TearDown then pass
        // over it, which matters because EXPECT_NONFATAL_FAILURE takes exactly one failure.
        allowFault(fault);
    }
}

} // namespace
