/*
 * Drives a paged scroller with made-up touches and checks where it comes to rest, which page it
 * reports and whether a button on the first page fires. The fixture is the scroller's observer, so
 * its fields carry what the callbacks reported into the tests.
 */
#include "KitTest.h"

#include "engine/Input.h"
#include "ui/CCScrollLayer.h"

using namespace engine;

namespace {

constexpr Vec2 kFinger{480, 320};

/// Three pages as wide as the window, with a button under the finger on the first.
class Scroller : public KitTest, public CCScreenChangeObserver {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        const CCScrollLayer::Pages pages{Layer::create(), Layer::create(), Layer::create()};
        button = pages[0]->addAt(CCScrollLayerButton::button([this] { ++taps; }), kFinger);
        button->setSize({200, 200});
        scroller = scene->add(CCScrollLayer::create(pages, 0));
        scroller->setObserver(this);
    }

    void onPageChange(int shown) override { page = shown; }

    CCScrollLayer* scroller = nullptr;
    Node* button = nullptr;
    int page = 1;
    int taps = 0;
};

TEST_F(Scroller, TurnsAPageAfterMoreThanAThirdAndNeverBeyondItsEnds)
{
    // Pages are 960 wide, so a third is 320: a drag of exactly 320 falls back and 321 turns the
    // page. The last two cases pull more than a third past an end.
    const struct {
        int from, drag, to;
    } cases[] = {{1, -320, 1}, {1, -321, 2}, {2, 320, 2}, {2, 321, 1}, {1, 400, 1}, {3, -400, 3}};
    for (const auto& [from, drag, to] : cases) {
        SCOPED_TRACE(testing::Message() << "from page " << from << " by " << drag);
        scroller->move2Page(from);
        const Vec2 start = kFinger + Vec2(0.5, 0);
        press(start);
        dragTo(start + Vec2(drag, 0));
        // Until the finger lifts, the layer follows it: from page 2, a drag of 320 gives -960 +
        // 320 = -640.
        EXPECT_NEAR(scroller->x(), 960 * (1 - from) + drag, 1);
        lift(start + Vec2(drag, 0));
        runFor(0.35f);
        EXPECT_EQ(page, to);
        EXPECT_EQ(scroller->x(), 960 * (1 - to));
    }
    EXPECT_EQ(taps, 0);
}

TEST_F(Scroller, AButtonFiresOnlyWhenTheFingerHasNotTravelled)
{
    // The finger returns before it lifts, so the farthest point counts, not where it ends. The
    // refused tap comes first because taps adds up over both rounds.
    for (const auto& [travel, expectedTaps] : {std::pair{11, 0}, {9, 1}}) {
        press(kFinger);
        dragTo(kFinger + Vec2(0, travel));
        dragTo(kFinger);
        lift(kFinger);
        EXPECT_EQ(taps, expectedTaps);
    }
}

TEST_F(Scroller, ACancelledTouchSnapsBackAndReleasesTheButton)
{
    press(kFinger);
    // A travel of 8 still counts as a tap, so the button stays pressed and dark until the cancel.
    dragTo(kFinger - Vec2(8, 0));
    EXPECT_EQ(button->color(), Color(90, 90, 90));
    Input::get().touchCancel();
    runFor(0.35f);
    EXPECT_EQ(scroller->x(), 0);
    EXPECT_EQ(button->color(), colors::kWhite);
    EXPECT_EQ(taps, 0);
}

} // namespace
