/*
 * Taps through dialogs on a scene and compares the order of what was heard with the expected one.
 * Buttons, delegate calls and listeners all append to the fixture's one events list, so a single
 * comparison shows both who was called and in what order. The tests cover stacked dialogs,
 * handlers removed in mid-touch, the loading overlay, and the error and confirmation boxes with
 * their callbacks.
 */
#include "KitTest.h"

#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Menu.h"
#include "ui/MessageDialogs.h"
#include "ui/ZLWaitingDialog.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Events = std::vector<std::string>;

constexpr Vec2 kOnButton{100, 100};
constexpr Vec2 kElsewhere{700, 500};

/// Claims every touch and notes what it hears.
struct Listener : Node {
    Listener(Events* events, std::string name) : events(events), name(std::move(name)) {}

    // The comma discards the result of emplace_back and returns true, which claims the touch so
    // that its end or cancellation is heard too.
    bool touchBegan(const Touch&) override { return events->emplace_back(name + " began"), true; }
    void touchEnded(const Touch&) override { events->push_back(name + " ended"); }
    void touchCancelled(const Touch&) override { events->push_back(name + " cancelled"); }

    Events* events;
    std::string name;
};

class Dialog : public KitTest, public MLayerDialogDelegate {
protected:
    void menuTapped() override { events.push_back("menu tapped"); }
    void otherTapped() override { events.push_back("other tapped"); }

    CCLayerDialog* openWithButton(std::function<void()> onTap)
    {
        auto* dialog = CCLayerDialog::open(scene, CCLayerDialog::create());
        dialog->menu()->addAt(MenuItem::create({50, 50}, std::move(onTap)), kOnButton);
        return dialog;
    }
    std::function<void()> note(const std::string& event)
    {
        // The event is copied but the fixture is captured by pointer, so the callback may outlive
        // the caller's string but not the test.
        return [this, event] { events.push_back(event); };
    }
    Listener* listener(const std::string& name) { return make<Listener>(&events, name); }

    Events events;
};

TEST_F(Dialog, TheNewestTakesEveryTouchAndGivesItsStepBackOnlyWhenDestroyed)
{
    auto* older = openWithButton(note("older"));
    auto* newer = openWithButton(note("newer"));
    // Each open dialog takes two steps of priority, and the lower number hears a touch first: -132
    // goes before -130.
    EXPECT_EQ(older->getHandlerPriority(), -130);
    EXPECT_EQ(newer->getHandlerPriority(), -132);
    tap(kOnButton);

    // A dismissed dialog lets touches through to the older one, yet it still exists and keeps its
    // two steps, so the count remains 4 until it is destroyed.
    newer->dismiss();
    tap(kOnButton);
    EXPECT_THAT(events, ElementsAre("newer", "older"));
    EXPECT_EQ(CCLayerDialog::topPriorityRef, 4);

    newer->dismissAndRemove();
    runFrames();
    EXPECT_EQ(CCLayerDialog::topPriorityRef, 2);
}

TEST_F(Dialog, TellsItsDelegateBeforeTheButtonAndNotOfACancelledTouch)
{
    auto* dialog = openWithButton(note("button"));
    dialog->setDelegate(this);
    dialog->enableTouch(dialog->add(listener("list")));

    tap(kOnButton);
    // The button fires between the list's began and ended. Exchanging the list for an empty one
    // lets the next tap be checked alone.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("list began", "menu tapped", "button", "list ended"));
    tap(kElsewhere);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("list began", "other tapped", "list ended"));
    press(kOnButton);
    Input::get().touchCancel();
    EXPECT_THAT(events, ElementsAre("list began", "list cancelled"));
}

TEST_F(Dialog, ATouchLayerHearsOnlyTheEndOfTheNextTouch)
{
    openWithButton(nullptr)->addTouchLayer(listener("layer"));
    // The layer hears no began, and its one ended uses it up, so the second tap adds nothing.
    tap(kElsewhere);
    tap(kElsewhere);
    EXPECT_THAT(events, ElementsAre("layer ended"));
}

TEST_F(Dialog, AButtonMayRemoveHandlersAndTheDialogInMidTouch)
{
    // Declared ahead of the button because its callback refers to the variable, which is assigned
    // only once the dialog is open.
    CCLayerDialog* dialog = nullptr;
    auto* removed = listener("removed");
    dialog = openWithButton([&] {
        dialog->removeTouch(removed);
        dialog->dismissAndRemove();
        // Draining the pool here destroys released objects while the touch is still being handed
        // out, rather than at the end of the frame.
        drainAutoreleasePool();
    });
    dialog->enableTouch(dialog->add(removed));
    dialog->enableTouch(dialog->add(listener("kept")));
    // This listener has no parent to keep it alive, so it is gone after the next frame and must
    // not be called by the tap.
    dialog->enableTouch(listener("destroyed"));
    runFrames();

    tap(kOnButton);
    EXPECT_THAT(events, ElementsAre("removed began", "kept began", "kept ended"));
    EXPECT_EQ(CCLayerDialog::topPriorityRef, 0);
}

TEST_F(Dialog, OneLoadingOverlayBlocksItsButtonsUntilHidden)
{
    auto* dialog = openWithButton(note("button"));
    dialog->showLoading();
    // Showing twice doesn't stack: the one hideLoading below is enough to free the button.
    dialog->showLoading();
    tap(kOnButton);
    EXPECT_THAT(events, IsEmpty());

    dialog->hideLoading();
    tap(kOnButton);
    EXPECT_THAT(events, ElementsAre("button"));
}

TEST_F(Dialog, TheErrorBoxRunsItsOkCallbackOnceAndStays)
{
    auto* box = ZLWaitingDialog::showNetErrorOn(scene);
    EXPECT_FALSE(label("Skip"));
    box->setOkFunc(note("ok"));
    tapLabel("OK");
    // The second tap finds the button still there but must not run the callback again.
    tapLabel("OK");
    EXPECT_THAT(events, ElementsAre("ok"));
    EXPECT_FALSE(Director::get().hasEnded());

    box->showWait();
    EXPECT_FALSE(box->isShowError());
    EXPECT_FALSE(label("OK"));
    box->showNetError();
    // With Close, OK removes the box, where before it stayed.
    box->setContent("Bye", ZLWaitingOkStatus::Close);
    tapLabel("OK");
    EXPECT_EQ(scene->childCount(), 0);
}

TEST_F(Dialog, AConfirmationRunsTheCallbackOfTheButtonPressed)
{
    for (const char* button : {"OK", "Skip"}) {
        // Either button removes its box, so each round opens a new one.
        auto* box = CCLayerDialog::open(scene, ZLConfirmDlg::create());
        box->setOkFunc(note("ok"));
        box->setCloseFunc(note("close"));
        tapLabel(button);
        EXPECT_EQ(scene->childCount(), 0);
    }
    EXPECT_THAT(events, ElementsAre("ok", "close"));
}

TEST_F(Dialog, ATimedConfirmationCountsDownAndGoesWithoutACallback)
{
    TimePoint time = now();
    setClock([&] { return time; });
    auto* box = ZLConfirmDlg::create();
    box->setOkFunc(note("ok"));
    box->setCloseFunc(note("close"));
    box->setDuration(2);
    box->show();

    // The clock moves only by hand: the label reads 2 at the start and 1 after a second, and after
    // two seconds the box is gone.
    for (const char* left : {"2", "1"}) {
        runFrames(2);
        EXPECT_TRUE(label(left));
        time += std::chrono::seconds(1);
    }
    runFrames();
    EXPECT_EQ(scene->childCount(), 0);
    EXPECT_THAT(events, IsEmpty());
    // The clock refers to the local time, so it is unset before that variable goes out of scope.
    setClock(nullptr);
}

} // namespace
