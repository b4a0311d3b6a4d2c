/*
 * Checks when scenes enter, leave and receive time: on replacement, during transitions, while
 * paused and with several steps in a frame. Each `Screen` appends to one shared `story`, so the
 * order of the hooks across scenes can be compared as a single string. What `show` requests takes
 * effect in a later frame, which is why the tests run one before they look.
 */
#include "EngineTest.h"

#include "engine/Actions.h"
#include "engine/Scheduler.h"

namespace engine {
namespace {

/// Writes its name with + on entering, ! when the transition has finished and - on leaving.
struct Screen : Layer {
    Screen(std::string* story, char name) : story(story), name(name) {}

    void onEnter() override { *story += {name, '+'}; }
    void onEnterTransitionDidFinish() override { *story += {name, '!'}; }
    void onExit() override { *story += {name, '-'}; }

    std::string* story;
    char name;
};

struct DirectorTest : EngineTest {
    Scene* show(char name, Transition transition = {})
    {
        Scene* next = Scene::create(make<Screen>(&story, name));
        director.replaceScene(next, transition);
        return next;
    }

    Director& director = Director::get();
    // The screens keep a pointer to this. It outlives them because `TearDown` shuts the engine
    // down while the fixture still exists.
    std::string story;
};

TEST_F(DirectorTest, ReplacingWaitsForTheNextFrameAndTheLastRequestWins)
{
    show('a');
    runFrames();
    const Weak<Scene> first = director.runningScene();
    show('x');
    // `x` is replaced before it has entered, so it leaves no mark in the story.
    Scene* last = show('b');
    EXPECT_EQ(director.runningScene(), first);

    runFrames();
    EXPECT_EQ(story, "a+a!a-b+b!");
    EXPECT_EQ(director.runningScene(), last);
    EXPECT_FALSE(first);
}

TEST_F(DirectorTest, BothScenesRunDuringATransitionAndTheNewOneCountsAsRunning)
{
    Scene* old = show('a');
    runFrames();
    Scene* incoming = show('b', Transition::crossFade(0.6f));
    old->run(moveBy(1, {60, 0}));
    incoming->run(moveBy(1, {60, 0}));

    // At 60 frames a second 0.6 s is 36 frames, so the transition is just about to end. The old
    // scene has moved one point a frame, and the incoming one is a step behind.
    runFrames(36);
    EXPECT_NEAR(old->x(), 36, 0.01);
    EXPECT_NEAR(incoming->x(), 35, 0.01);
    ASSERT_EQ(director.runningScene(), incoming);
    // A node added in mid-transition enters at once but hears of the end together with its scene.
    incoming->add(make<Screen>(&story, 'd'));
    EXPECT_EQ(story, "a+a!b+d+");

    runFrames();
    EXPECT_EQ(story, "a+a!b+d+a-b!d!");
    EXPECT_FALSE(director.isChangingScene());
}

TEST_F(DirectorTest, TheSceneMayBeReplacedInMidTransition)
{
    show('a');
    runFrames();
    show('b', Transition::crossFade(0.6f));
    runFrames(10);
    // The interruption sends `a` off, and `b` becomes the outgoing scene without ever getting its
    // `!`.
    show('c', Transition::fadeThrough(0.6f));
    runFor(1);
    EXPECT_EQ(story, "a+a!b+a-c+b-c!");
}

TEST_F(DirectorTest, TimeStandsStillWhilePausedAndAfterTheEnd)
{
    scene->run(moveBy(1, {60, 0}));
    director.pause();
    runFrames(10);
    director.resume();
    runFrames(3);
    director.end();
    runFrames(10);
    // Of the 23 frames run, the 3 between resume and end are those that count.
    EXPECT_NEAR(scene->x(), 3, 0.01);
}

TEST_F(DirectorTest, AFrameOfManyStepsRunsEachChainedStepAsItWouldAndANewSceneStartsAtOne)
{
    show('a');
    runFrames();
    int calls = 0;
    std::function<void()> again = [&] {
        ++calls;
        // The function reaches itself and `calls` by reference, so it must not run after the test
        // body has ended.
        director.runningScene()->after(0, again);
    };
    director.runningScene()->after(0, again);
    runFrames(); // the chain's first action begins in this frame and runs in the next
    const int before = calls;
    director.setStepsPerFrame(5);
    const unsigned long frames = director.frameCount();
    runFrames(2);
    EXPECT_EQ(calls - before, 10) << "a call that starts another runs once in each step";
    EXPECT_EQ(director.frameCount(), frames + 2) << "frames drawn, not steps";

    show('b');
    runFrames();
    EXPECT_EQ(director.stepsPerFrame(), 1);
}

TEST_F(DirectorTest, AFrameOfManyStepsHurriesTheSceneButNotWhatWaitsOnTheWorld)
{
    float sceneTime = 0;
    float worldTime = 0;
    int posted = 0;
    scene->schedule("scene", 0, [&](float elapsed) { sceneTime += elapsed; });
    Timer transfer;
    transfer.start(0, [&](float elapsed) { worldTime += elapsed; });
    runFrames();
    director.setStepsPerFrame(10);
    Scheduler::get().post([&] { ++posted; });
    // With the single frame before, the scene gets 1 + 6 * 10 = 61 steps and the timer 1 + 6 = 7.
    runFrames(6);
    EXPECT_NEAR(sceneTime, 61 * director.frameInterval(), 1e-4);
    EXPECT_NEAR(worldTime, 7 * director.frameInterval(), 1e-4) << "a time-out counts the frames drawn";
    EXPECT_EQ(posted, 1);
}

} // namespace
} // namespace engine
