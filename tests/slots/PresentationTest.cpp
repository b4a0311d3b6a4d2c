/*
 * Drives the presentation queue and the line painter on a running engine. The queue's waits pass
 * only while play runs frames, so each check sits just before or after the moment a step is due.
 * The painter is asked for its lines straight after each choice, with no frame in between.
 */
#include "engine/Director.h"
#include "engine/Lifetime.h"
#include "slots/GameLine.h"
#include "slots/PresentationQueue.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Presentation : public testing::Test {
protected:
    void TearDown() override { engine::shutdown(); }

    static void play(float seconds)
    {
        // Counts 60 frames to the second: play(1.9f) runs 114, just short of a delay of 2.
        for (int frame = 0; frame < seconds * 60; ++frame)
            Director::get().runFrame();
    }
};

TEST_F(Presentation, QueueRunsByPriorityAndWaitsAsEachStepSays)
{
    auto* queue = make<PresentationQueue>();
    Director::get().replaceScene(Scene::create(queue));
    play(0.1f);

    std::string ran;
    const auto push = [&](int priority, float delay, char name) {
        queue->push({priority, delay, [&ran, name] { ran += name; }});
    };
    // The lower number goes first, and equal ones keep the order of pushing, so a precedes b. A
    // delay is the wait after its own step: a runs at once, b 2 seconds later, c another half
    // second later, and d only when popAndExecute is called again.
    push(10, 1, 'd');
    push(1, 2, 'a');
    push(6, ZLCallFunc::kUntilContinued, 'c');
    push(1, 0.5f, 'b');

    queue->popAndExecute();
    play(1.9f);
    EXPECT_EQ(ran, "a");
    play(30);
    EXPECT_EQ(ran, "abc");

    queue->popAndExecute();
    EXPECT_EQ(ran, "abcd");
    EXPECT_TRUE(queue->isRunning());
    play(1.1f);
    EXPECT_FALSE(queue->isRunning());
}

TEST_F(Presentation, PainterShowsTheLatestKindOfChoiceAndOnlyLinesThatItHas)
{
    auto* painter = make<GameLine>();
    for (int line = 0; line < 4; ++line)
        painter->addLine(colors::kRed, {0, line}, {100, line});

    painter->setShowLineNum(9);
    EXPECT_THAT(painter->shownLines(), ElementsAre(0, 1, 2, 3));
    for (const int line : {2, 7, 0})
        painter->addShowLine(line);
    EXPECT_THAT(painter->shownLines(), ElementsAre(2, 0));
    painter->setLine(3);
    EXPECT_THAT(painter->shownLines(), ElementsAre(3));
    painter->setShowLineNum(0);
    EXPECT_THAT(painter->shownLines(), IsEmpty());
}

} // namespace
