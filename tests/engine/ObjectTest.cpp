/*
 * Checks how long objects live and what becomes of callbacks that refer to them. Weak references
 * and the count of live objects show when an object has gone, and the tests step frames by hand,
 * since an object that nothing holds goes only when a frame ends. The last test shuts the engine
 * down and uses it again in the same process.
 */
#include "EngineTest.h"

#include "engine/Actions.h"
#include "engine/Lifetime.h"
#include "engine/Scheduler.h"
#include "engine/Values.h"

namespace engine {
namespace {

struct Widget : Object {
    bool init(bool succeeds) { return succeeds; }
    void count(int amount) { *total += amount; }
    void countOne() { count(1); }

    int* total = nullptr;
};

/// Kept alive by its own timer alone, as a request in flight is.
struct Poller : Object {
    void poll() {}
    Timer timer;
};

using ObjectTest = EngineTest;

TEST_F(ObjectTest, LivesToTheEndOfTheFrameUnlessSomethingHoldsIt)
{
    const Weak<Widget> dropped = make<Widget>(true);
    const Weak<Widget> listed = make<Widget>(true);
    Ref<ArrayObject> list = ArrayObject::create();
    list->add(listed);
    EXPECT_TRUE(dropped);

    runFrames();
    EXPECT_FALSE(dropped);
    EXPECT_EQ(list->at<Widget>(0), listed.get());
    EXPECT_EQ(list->at<StringObject>(0), nullptr);

    list = nullptr;
    EXPECT_FALSE(listed);
}

TEST_F(ObjectTest, FailedInitAnswersNullAndLeavesNothingBehind)
{
    const auto before = liveObjectCount();
    EXPECT_EQ(make<Widget>(false), nullptr);
    EXPECT_EQ(liveObjectCount(), before);
}

TEST_F(ObjectTest, GuardedCallbacksFallSilentWhenTheirOwnerIsGone)
{
    int total = 0;
    Widget* widget = make<Widget>(true);
    widget->total = &total;
    const std::function<void(int)> withArgument = guarded(widget, &Widget::count);
    const std::function<void(int)> without = guarded(widget, &Widget::countOne);
    scene->run(sequence(delay(0.5f), call(widget, &Widget::count, 100)));

    withArgument(10);
    without(10);
    runFor(1);
    withArgument(10);
    // The guarded calls add 10 and 1, as the second drops its argument. The widget goes with the
    // first frame, so neither the 100 due at 0.5 seconds nor the last 10 arrives.
    EXPECT_EQ(total, 11);
}

TEST_F(ObjectTest, ShutdownFreesEverythingAndTheEngineStartsAgain)
{
    std::string order;
    onShutdown([&] { order += "older "; });
    // Handlers run newest first, and only once the scene has left the stage.
    onShutdown([&] { order += scene->isOnStage() ? "too early " : "newer "; });
    auto* poller = make<Poller>();
    poller->timer.start(0, retaining(poller, &Poller::poll));
    // This action holds the scene that runs it, a cycle that shutdown has to break.
    scene->run(forever(call(retaining(scene, [] {}))));
    Director::get().replaceScene(Scene::create(), Transition::crossFade(1));
    Director::get().setDesignSize({1136, 640});
    runFrames(2);
    Ref<Scene> kept = scene;

    shutdown();
    EXPECT_EQ(order, "newer older ");
    EXPECT_THAT(liveObjectTypes(), testing::ElementsAre("engine::Scene"));
    EXPECT_EQ(Director::get().runningScene(), nullptr);
    EXPECT_EQ(windowSize().width, 960);

    Director::get().replaceScene(kept);
    kept->run(moveTo(0.5f, {10, 20}));
    runFor(1);
    EXPECT_EQ(kept->position(), Vec2(10, 20));
}

} // namespace
} // namespace engine
