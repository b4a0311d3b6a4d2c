/*
 * Runs actions on nodes in a scene and steps time by frames, 60 to a second, to check where nodes
 * end up and in which order callbacks fire. The fixture supplies one sprite and a string to which
 * small actions append letters, so a whole order of events can be compared as one word. The later
 * tests cover the delicate cases: stopping or removing nodes from inside an action, zero lengths,
 * overlapping moves and long repeats.
 */
#include "EngineTest.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

#include <numeric>

namespace engine {
namespace {

struct ActionTest : EngineTest {
    // The base class has to set up first, because the sprite is added to its scene.
    void SetUp() override
    {
        EngineTest::SetUp();
        node = scene->add(Sprite::create());
    }

    // Nothing is added when this is called; the letter is appended when the returned action runs.
    Action* note(char letter)
    {
        return call([this, letter] { notes += letter; });
    }

    // The scene owns the sprite, so this pointer dangles once a test has removed it.
    Sprite* node = nullptr;
    std::string notes;
};

TEST_F(ActionTest, EachKindPassesThroughItsMiddleAndLandsOnItsEnd)
{
    using Reading = std::function<Vec2(Node&)>;
    // Each reading packs a property into a Vec2 so that one table can hold every kind of action.
    // The look reads opacity and green, since a tint from white to red takes green from 255 to 0.
    const Reading position = &Node::position;
    const Reading scale = [](Node& n) { return Vec2(n.scaleX(), n.scaleY()); };
    const Reading rotation = [](Node& n) { return Vec2(n.rotation(), 0); };
    const Reading look = [](Node& n) { return Vec2(n.opacity(), n.color().g); };
    // A jump's middle is half the way plus its height: (20, 20) plus 50 gives (20, 70), while two
    // jumps touch the ground halfway. Turning from 10 to 350 goes back 20 degrees through 0. A
    // target of 980 means 260, reached by going back 110 degrees, with 315 halfway. The plain
    // fades in and out ignore the opacity of 100 and run over the full range, so both read 127
    // halfway.
    const struct {
        const char* name;
        Ref<Action> action;
        Reading read;
        Vec2 middle, end;
    } cases[] = {
        // clang-format off
        // Each starts at (10, 20), scale 2, 10 degrees, opacity 100, white.
        {"moveTo",     moveTo(1, {30, 0}),                          position, {20, 10},   {30, 0}},
        {"moveBy",     moveBy(1, {30, 0}),                          position, {25, 20},   {40, 20}},
        {"jumpTo",     jumpTo(1, {30, 20}, 50),                     position, {20, 70},   {30, 20}},
        {"jumpBy",     jumpBy(1, {30, 0}, 50, 2),                   position, {25, 20},   {40, 20}},
        {"bezierTo",   bezierTo(1, {10, 100}, {90, 100}, {90, 20}), position, {50, 80},   {90, 20}},
        {"bezierBy",   bezierBy(1, {0, 80}, {80, 80}, {80, 0}),     position, {50, 80},   {90, 20}},
        {"scaleTo",    scaleTo(1, 0, 4),                            scale,    {1, 3},     {0, 4}},
        {"scaleBy",    scaleBy(1, 3),                               scale,    {4, 4},     {6, 6}},
        {"rotateBy",   rotateBy(1, 1800),                           rotation, {910, 0},   {1810, 0}},
        {"short way",  rotateTo(1, 350),                            rotation, {0, 0},     {350, 0}},
        {"many turns", rotateTo(1, 980),                            rotation, {315, 0},   {260, 0}},
        {"fadeIn",     fadeIn(1),                                   look,     {127, 255}, {255, 255}},
        {"fadeOut",    fadeOut(1),                                  look,     {127, 255}, {0, 255}},
        {"fadeTo",     fadeTo(1, 201),                              look,     {150, 255}, {201, 255}},
        {"tintTo",     tintTo(1, colors::kRed),                     look,     {100, 127}, {100, 0}},
        // clang-format on
    };
    for (const auto& [name, action, read, middle, end] : cases) {
        SCOPED_TRACE(name);
        Node* actor = scene->addAt(Node::create(), {10, 20});
        actor->setScale(2);
        actor->setRotation(10);
        actor->setOpacity(100);
        actor->run(action);
        runFrames(30);
        EXPECT_THAT(read(*actor), IsNearPoint(middle));
        runFrames(30);
        // The middle may be off by rounding, but the end is compared exactly: the last update has
        // to land on the target itself.
        EXPECT_EQ(read(*actor), end);
        EXPECT_EQ(actor->actionCount(), 0);
    }
}

TEST_F(ActionTest, EasingsFollowTheirCurvesAndEndExactly)
{
    // The slide runs from 0 to 100, so x reads directly as the percentage of the curve.
    const auto slide = [] { return moveTo(1, {100, 0}); };
    // With a rate of 2, easing in squares the progress, 0.25 to 6.25 percent, and easing out takes
    // its root, 0.25 to 50 percent. The back and elastic curves leave the range of 0 to 100, so
    // progress must not be clamped. The last row checks that an easing round a spawn passes the
    // same progress to its parts.
    const struct {
        const char* name;
        Ref<Action> action;
        float atQuarter, atThreeQuarters;
    } cases[] = {
        // clang-format off
        {"easeIn",         easeIn(slide(), 2),                  6.25f,   56.25f},
        {"easeOut",        easeOut(slide(), 2),                 50,      86.60f},
        {"sineInOut",      sineInOut(slide()),                  14.64f,  85.36f},
        {"exponentialOut", exponentialOut(slide()),             82.32f,  99.45f},
        {"backIn",         backIn(slide()),                     -6.41f,  18.26f},
        {"backOut",        backOut(slide()),                    81.74f,  106.41f},
        {"bounceOut",      bounceOut(slide()),                  47.27f,  97.27f},
        {"bounceInOut",    bounceInOut(slide()),                11.72f,  88.28f},
        {"elastic",        elastic(slide()),                    91.16f,  100.55f},
        {"round a spawn",  elastic(spawn(slide(), fadeIn(1))),  91.16f,  100.55f},
        // clang-format on
    };
    for (const auto& [name, action, atQuarter, atThreeQuarters] : cases) {
        SCOPED_TRACE(name);
        // moveTo starts from wherever the node is, so x has to go back to 0 after the previous
        // case.
        node->setX(0);
        node->run(action);
        runFrames(15);
        EXPECT_NEAR(node->x(), atQuarter, 0.01);
        runFrames(30);
        EXPECT_NEAR(node->x(), atThreeQuarters, 0.01);
        runFrames(15);
        EXPECT_EQ(node->x(), 100);
    }
}

TEST_F(ActionTest, ActionsDueInOneFrameFireInTheOrderAdded)
{
    std::vector<int> fired;
    // The delays shrink from 0.5 to 0.4901 seconds, so the one added last is due first. All fall
    // between frame 29, at 0.4833 seconds, and frame 30, so sorting them by due time would reverse
    // the order.
    for (int i = 0; i < 100; ++i)
        node->after(0.5f - 0.0001f * i, [&fired, i] { fired.push_back(i); });
    runFrames(29);
    EXPECT_TRUE(fired.empty());
    runFrames(1);

    std::vector<int> expected(100);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(fired, expected);
}

TEST_F(ActionTest, StoppingFromInsideCancelsTheRestAllowsNewOnesAndSparesChildren)
{
    // It runs in the middle of a sequence that it cancels itself, so the running action must
    // outlive its own removal.
    const auto restart = [this] {
        node->stopAllActions();
        node->run(note('n'));
    };
    // After the a, stopping cancels the x in the same sequence, the y beside it and the z in a
    // separate action. The child's c belongs to another node and still runs.
    node->run(spawn(sequence(note('a'), call(restart), note('x')), note('y')));
    node->run(note('z'));
    node->add(Node::create())->run(note('c'));

    runFrames();
    // The n was added during this frame, so it waits for the next one.
    EXPECT_EQ(notes, "ac");
    runFrames(5);
    EXPECT_EQ(notes, "acn");
}

TEST_F(ActionTest, ANodeMayRemoveItselfOrItsParentFromItsOwnAction)
{
    const Weak<Node> watched = node;
    // The child's action removes its own grandparent link by taking its parent off the scene. The
    // step already due, a, still runs, but the delay after it never ends, so there is no x.
    node->add(Node::create())
        ->run(sequence(call([this] { node->removeFromParent(); }), note('a'), delay(1), note('x')));
    Node* other = scene->add(Node::create());
    other->run(sequence(removeSelf(), note('b')));
    // The b is in the sequence that removed the node and is finished in the same frame, whereas
    // this separate action no longer gets its turn.
    other->run(note('y'));

    runFor(2);
    EXPECT_EQ(notes, "ab");
    // The weak reference is empty, so the finished actions hold nothing that would keep the
    // removed node alive.
    EXPECT_FALSE(watched);
    EXPECT_EQ(scene->childCount(), 0);
}

TEST_F(ActionTest, ActionsWaitForTheStageAndAZeroLengthOneUpdatesOnce)
{
    std::vector<float> updates;
    const Ref<Node> waiting = Node::create();
    // A length of zero must not be divided by: the one update reports a progress of 1.
    waiting->run(tween(0, [&](float progress) { updates.push_back(progress); }));
    runFrames(5);
    EXPECT_TRUE(updates.empty());

    // The five frames before this do not count, because the action begins only once its node is in
    // the scene.
    scene->add(waiting);
    runFrames(5);
    EXPECT_THAT(updates, testing::ElementsAre(1));
}

TEST_F(ActionTest, OverlappingMovesDoNotAddUpAndTagsStopOnlyTheirOwn)
{
    node->run(moveBy(1, {100, 0}));
    // Both moves start from (0, 0) and set the whole position, so the one added later wins: (0,
    // 100) and not (100, 100).
    node->run(moveBy(1, {0, 100}));
    node->run(tagged(7, scaleTo(1, 3)));
    runFor(0.5f);
    // Halfway from scale 1 to 3 the scaling is stopped at 2. The untagged moves go on to their
    // end.
    node->stopActionByTag(7);
    runFor(1);
    EXPECT_EQ(node->position(), Vec2(0, 100));
    EXPECT_NEAR(node->scale(), 2, 0.001);
}

TEST_F(ActionTest, RepeatsNeitherDriftNorSkipLapsNorHang)
{
    int quickLaps = 0;
    int endlessLaps = 0;
    int emptyLaps = 0;
    // A lap of 0.005 seconds is shorter than a frame, so several must run in one frame for 150 to
    // finish. A repeat of 0 times and a null entry are passed over, and the sequence still reaches
    // the a.
    node->run(sequence(repeat(sequence(delay(0.005f), call([&] { ++quickLaps; })), 150), repeat(note('x'), 0), nullptr,
                       note('a')));
    // After the delay 110 seconds remain, enough for 1000 laps of 0.11. Time left over at the end
    // of a lap has to go into the next one, or laps would be lost.
    node->run(sequence(delay(1), forever(sequence(moveBy(0.11f, {1, 0}), call([&] { ++endlessLaps; })))));
    // A lap without length uses up no time, so it runs once a frame, 111 * 60 times; running laps
    // until the frame's time was spent would never end.
    node->run(forever(call([&] { ++emptyLaps; })));

    runFor(111);
    EXPECT_EQ(quickLaps, 150);
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(endlessLaps, 1000);
    EXPECT_NEAR(node->x(), 1000, 0.01);
    EXPECT_EQ(emptyLaps, 111 * 60);
}

TEST_F(ActionTest, BlinkingAlternatesAndEndsAsItBegan)
{
    node->run(blink(2, 5));
    int flashes = 0;
    // Two seconds are 120 frames. The last is left for the check after the loop, and a flash is
    // counted only at the change from hidden to shown.
    for (int frame = 0; frame < 119; ++frame) {
        const bool was = node->isVisible();
        runFrames();
        flashes += !was && node->isVisible();
    }
    EXPECT_EQ(flashes, 5);
    runFrames();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, AnimationShowsEachFrameForItsTime)
{
    for (const char* name : {"run/1.png", "run/2.png", "run/3.png", "still.png"})
        writePicture(name, plainImage(2, 2, colors::kWhite));
    node->setPicture("still.png");
    // The pattern's numbers run down from 3 to 1, and so do the pictures shown.
    node->run(animate(frames("run/%d.png", 3, 1), 0.1f, AfterAnimation::RestoreFrame));

    std::string shown;
    for (int frame = 0; frame < 18; ++frame) {
        runFrames();
        // The fifth character tells the pictures apart: the digit in run/3.png, the second l in
        // still.png.
        shown += node->pictureName()[4];
    }
    // Each picture lasts 0.1 seconds, or 6 frames. The sixth frame already shows the next picture,
    // which leaves 5 for the first, and the eighteenth shows the original again.
    EXPECT_EQ(shown, "33333222222111111l");
}

TEST_F(ActionTest, ACallKeepsItsObjectArgumentAlive)
{
    // A weak reference owns nothing, so during the delay the texture lives only because the
    // waiting call holds it.
    const Weak<Texture> texture = Texture::create(plainImage(3, 3, colors::kWhite));
    node->run(sequence(delay(1), call(node, &Sprite::setTexture, texture.get())));
    runFor(0.5f);
    ASSERT_TRUE(texture);
    runFor(0.5f);
    EXPECT_EQ(node->texture(), texture.get());
}

} // namespace
} // namespace engine
