/*
 * Checks the scene tree: drawing order, coordinate conversion, the enter and exit hooks, and
 * timers, above all when nodes or timers change while the engine is walking over them. Drawing is
 * observed through `Letter` nodes, which spell their order into the fixture's `drawn`, and time
 * through the counters of `Ticker`. Frames last a sixtieth of a second, so a move of 60 points in
 * a second makes one point a frame.
 */
#include "EngineTest.h"

#include "engine/Actions.h"
#include "engine/Scheduler.h"

namespace engine {
namespace {

/// Writes its letter into a shared text each time it is drawn.
struct Letter : Node {
    Letter(std::string* drawn, char letter) : drawn(drawn), letter(letter) {}

    void draw(Renderer&, const Transform&) override
    {
        *drawn += letter;
        if (whileDrawing)
            whileDrawing();
    }

    std::string* drawn;
    char letter;
    std::function<void()> whileDrawing;
};

struct Ticker : Node {
    void update(float) override { ++updates; }
    // Takes no elapsed time, unlike `tickTwice`; `schedule` accepts both forms.
    void tick() { ++ticks; }
    void tickTwice(float)
    {
        if (++ticks == 2)
            unschedule(&Ticker::tickTwice);
    }

    int updates = 0;
    int ticks = 0;
};

struct NodeTest : EngineTest {
    Letter* letter(char name) { return make<Letter>(&drawn, name); }
    std::string drawnInOneFrame()
    {
        drawn.clear();
        runFrames();
        return drawn;
    }

    std::string drawn;
};

TEST_F(NodeTest, DrawsByZOrderThenInsertionWithNegativesBehindTheParent)
{
    Node* parent = scene->add(letter('P'));
    parent->add(letter('d'), 5);
    Node* first = parent->add(letter('b'));
    parent->add(letter('c'));
    parent->add(letter('a'), -1);
    EXPECT_EQ(drawnInOneFrame(), "aPbcd");

    // The value is the same as before, but setting it counts as a new insertion and puts the node
    // after its equals.
    first->setZOrder(0);
    EXPECT_EQ(drawnInOneFrame(), "aPcbd");
}

TEST_F(NodeTest, TransparentNodesAreDrawnAndHiddenOnesOnlyRunTheirActions)
{
    Node* transparent = scene->add(letter('t'));
    Node* child = transparent->add(letter('c'));
    transparent->setOpacity(0);
    Node* hidden = scene->add(letter('h'));
    // With a duration of 0 the move is complete after a single frame.
    hidden->add(letter('i'))->run(moveBy(0, {1, 0}));
    hidden->setVisible(false);

    EXPECT_EQ(drawnInOneFrame(), "tc");
    EXPECT_EQ(child->opacity(), 255);
    EXPECT_EQ(hidden->children()[0]->x(), 1);
}

TEST_F(NodeTest, TheTreeMayChangeWhileItIsDrawn)
{
    Letter* first = scene->add(letter('a'));
    Node* second = scene->add(letter('b'));
    scene->add(letter('c'));
    first->whileDrawing = [&] {
        // The running function belongs to the node it removes, so the node must live until its
        // drawing is over. `b` is skipped in this very frame, while `d` first appears in the next.
        first->removeFromParent();
        second->removeFromParent();
        scene->add(letter('d'), -1);
    };
    EXPECT_EQ(drawnInOneFrame(), "ac");
    EXPECT_EQ(drawnInOneFrame(), "dc");
}

TEST_F(NodeTest, ConvertsThroughNestedAnchorsScalesAndClockwiseTurns)
{
    Node* outer = scene->addAt(Node::create({100, 50}), {300, 200});
    outer->setAnchor(anchors::kCenter);
    outer->setScale(2);
    outer->setRotation(90);
    Node* inner = outer->addAt(Node::create({10, 10}), {100, 25});

    // From the anchor at (50, 25) the inner node is 50 to the right. Doubled that is 100, and a
    // clockwise quarter turn points it down: (300, 200 - 100).
    EXPECT_THAT(inner->worldPosition(), IsNearPoint(Vec2(300, 100)));
    EXPECT_THAT(inner->toLocal({320, 80}), IsNearPoint(Vec2(10, 10)));
    EXPECT_THAT(outer->bounds().origin(), IsNearPoint(Vec2(250, 100)));
    EXPECT_TRUE(inner->containsWorldPoint({310, 90}));

    // A scale of 0 cannot be inverted, so no point may count as inside.
    outer->setScale(0);
    EXPECT_FALSE(outer->containsWorldPoint({300, 200}));
}

TEST_F(NodeTest, ALayerSitsByItsCornerButScalesAboutItsMiddle)
{
    Layer* layer = scene->addAt(Layer::create(), {10, 20});
    EXPECT_EQ(layer->bounds(), Rect(10, 20, 960, 640));
    layer->setScale(0.5f);
    // The middle stays at (10 + 480, 20 + 320) = (490, 340), and half of the halved size back from
    // there is (250, 180).
    EXPECT_EQ(layer->bounds(), Rect(250, 180, 480, 320));
    layer->setPlacedByAnchor(true);
    EXPECT_EQ(layer->bounds().center(), Vec2(10, 20));
}

TEST_F(NodeTest, RemovingStopsWhatRunsBelowWhileDetachingOnlySuspendsIt)
{
    // The `Ref` keeps the branch alive while it is off the tree.
    const Ref<Node> parent = scene->add(Node::create());
    auto* child = parent->add(make<Ticker>());
    child->startUpdates();
    child->run(moveBy(1, {60, 0}));
    runFrames(10);

    parent->detach();
    runFrames(10);
    scene->add(parent);
    runFrames(10);
    // 10 frames before the detachment and 10 after the return; the 10 between do not count.
    EXPECT_EQ(child->updates, 20);
    EXPECT_NEAR(child->x(), 20, 0.01);

    parent->removeFromParent();
    // Adding the branch again does not restart what the removal has stopped.
    scene->add(parent);
    runFrames(10);
    EXPECT_EQ(child->updates, 20);
    EXPECT_NEAR(child->x(), 20, 0.01);
}

TEST_F(NodeTest, HooksMayAddAndRemoveNodesIncludingTheirOwn)
{
    struct Restless : Node {
        void onEnter() override { added = add(Node::create()); }
        void onExit() override
        {
            ++exits;
            // Called from within the removal that is already taking the node out; the hook must
            // not run a second time.
            removeFromParent();
        }
        Node* added = nullptr;
        int exits = 0;
    };
    auto* node = scene->add(make<Restless>());
    EXPECT_TRUE(node->added->isOnStage());

    scene->removeAllChildren();
    EXPECT_EQ(node->exits, 1);
    EXPECT_FALSE(node->added->isOnStage());
    EXPECT_EQ(scene->childCount(), 0);
}

TEST_F(NodeTest, TimersFireAfterAFullIntervalAndMayUnscheduleThemselves)
{
    auto* ticker = scene->add(make<Ticker>());
    ticker->schedule(&Ticker::tickTwice, 1);
    runFrames(59);
    EXPECT_EQ(ticker->ticks, 0);
    runFrames(1);
    EXPECT_EQ(ticker->ticks, 1);
    runFor(5);
    EXPECT_EQ(ticker->ticks, 2);
    EXPECT_FALSE(ticker->isScheduled(&Ticker::tickTwice));
}

TEST_F(NodeTest, SchedulingAgainChangesTheIntervalWithoutDoublingOrRestarting)
{
    auto* ticker = scene->add(make<Ticker>());
    ticker->schedule(&Ticker::tick, 10);
    runFor(0.5f);
    ticker->schedule(&Ticker::tick, 1);
    // The half second already waited still counts: 0.5 + 0.5 reaches the new interval of 1.
    runFor(0.5f);
    EXPECT_EQ(ticker->ticks, 1);
    runFor(10);
    EXPECT_EQ(ticker->ticks, 11);
}

TEST_F(NodeTest, AFreeStandingTimerEndsWithItsHolderEvenFromInsideItsCallback)
{
    int calls = 0;
    auto timer = std::make_unique<Timer>();
    timer->start(0.25f, [&](float elapsed) {
        EXPECT_NEAR(elapsed, 0.25f, 0.001);
        // Destroys the timer that is making this call. The next line still uses the captured
        // `calls`, so the function must survive until it returns.
        timer.reset();
        ++calls;
    });
    runFor(2);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace engine
