/*
 * Checks who hears a touch or the back key, in which order, and what happens when listeners change
 * during the dispatch. Each listener writes its name and a sign for the event into the shared
 * `heard`, so a whole dispatch reads as one string. `listen` puts listeners into whatever `scene`
 * points to at the time.
 */
#include "EngineTest.h"

#include "engine/Input.h"

namespace engine {
namespace {

/// Claims every touch and writes what it hears: its name, then ( for began, ~ moved, ) ended, ! cancelled, < back.
struct Listener : Layer {
    Listener(std::string* heard, char name) : heard(heard), name(name) {}

    bool touchBegan(const Touch& touch) override
    {
        hear('(', touch);
        if (onBegan)
            onBegan();
        return claims;
    }
    void touchMoved(const Touch& touch) override { hear('~', touch); }
    void touchEnded(const Touch& touch) override { hear(')', touch); }
    void touchCancelled(const Touch& touch) override { hear('!', touch); }
    void keyBackClicked() override { hear('<', {}); }

    void hear(char event, const Touch& touch)
    {
        *heard += {name, event};
        last = touch;
    }

    std::string* heard;
    char name;
    // When false, the listener refuses the touch at its start and hears nothing more of it.
    bool claims = true;
    Touch last;
    std::function<void()> onBegan;
};

struct InputTest : EngineTest {
    Listener* listen(char name, int priority, bool swallows)
    {
        auto* listener = make<Listener>(&heard, name);
        listener->setTouchPriority(priority);
        listener->setSwallowsTouches(swallows);
        listener->setTouchEnabled(true);
        return scene->add(listener);
    }

    std::string heardFromTap()
    {
        heard.clear();
        tap({1, 1});
        return heard;
    }

    std::string heard;
};

TEST_F(InputTest, ServesLowPriorityFirstThenTheNewestUntilOneSwallows)
{
    listen('x', 5, true);
    listen('c', 0, true);
    listen('b', 0, false);
    listen('a', -128, true)->claims = false;

    // `a` is first by priority but refuses. `b` is newer than `c` at equal priority and lets the
    // touch through; `c` swallows it, so `x` hears nothing.
    press({1, 1});
    dragTo({2, 2});
    lift({2, 2});
    EXPECT_EQ(heard, "a(b(c(b~c~b)c)");
}

TEST_F(InputTest, HandlersMayComeGoAndChangePriorityDuringDispatch)
{
    Listener* first = listen('a', 1, false);
    Listener* removed = listen('x', 2, false);
    Listener* promoted = listen('b', 3, false);
    first->onBegan = [&] {
        first->removeFromParent();
        removed->removeFromParent();
        // In the running dispatch `b` is still served exactly once although it moves ahead, `x` is
        // skipped, and `c` has to wait for the next touch. `a` has left and so hears no end.
        promoted->setTouchPriority(-5);
        listen('c', 0, false);
    };
    EXPECT_EQ(heardFromTap(), "a(b(b)");
    runFrames();
    EXPECT_EQ(heardFromTap(), "b(c(b)c)");
}

TEST_F(InputTest, AHandlerThatRemovesItselfStillSwallowsItsTouch)
{
    listen('x', 1, true);
    Listener* dialog = listen('d', 0, true);
    // Once gone, the dialog does not hear the end either, but the touch must still not fall
    // through to `x`.
    dialog->onBegan = [&] { dialog->removeFromParent(); };
    EXPECT_EQ(heardFromTap(), "d(");
}

TEST_F(InputTest, PixelsBecomeDesignPointsInsideTheLetterbox)
{
    // The scale is 2, so the design covers 1920 x 1280 and leaves bars of 80 pixels. Pixels count
    // down from the top and points up from the bottom: y = 80 becomes 640, and 1360 becomes 0.
    Director::get().setSurfaceSize({1920, 1440});
    Listener* listener = listen('a', 0, true);
    Input::get().touchDown({0, 80});
    Input::get().touchMove({1920, 1360});
    EXPECT_EQ(listener->last.start, Vec2(0, 640));
    EXPECT_EQ(listener->last.delta(), Vec2(960, -640));
}

TEST_F(InputTest, ATransitionCancelsTheTouchAndShutsOutInputUntilItEnds)
{
    listen('o', 0, true)->setBackKeyEnabled(true);
    press({1, 1});
    // From here `listen` adds to the new scene. That is not on stage yet, so `n` misses the first
    // back key.
    scene = Scene::create();
    listen('n', 0, true)->setBackKeyEnabled(true);
    Input::get().backKey();
    Director::get().replaceScene(scene, Transition::crossFade(0.5f));
    runFrames(2);
    tap({1, 1});
    Input::get().backKey();
    EXPECT_EQ(heard, "o(o<o!");

    runFor(0.5f);
    heardFromTap();
    Input::get().backKey();
    EXPECT_EQ(heard, "n(n)n<");
}

} // namespace
} // namespace engine
