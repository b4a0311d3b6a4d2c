#include "journeys/monkey/ButtonBook.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "journeys/Tour.h"
#include "ui/CCLayerDialog.h"

using namespace engine;

namespace {

/// What the monkey's book makes of a dialog's button, with an empty modal layer made after the dialog.
class ButtonsInFront : public Tour {
protected:
    MenuItem* showDialogBefore(CCLayerDialog* (*makeEmptyLayer)(), bool enabled)
    {
        Scene* scene = Scene::create();
        Director::get().replaceScene(scene);
        playFrames();
        auto* dialog = scene->add(CCLayerDialog::create());
        auto* button = dialog->menu()->addAt(MenuItem::create({160, 60}, [this] { ++taps; }), {480, 320});
        button->addAt(Label::create("REJOIN", "Arial", 28), {80, 30});
        button->setEnabled(enabled);
        scene->add(makeEmptyLayer());
        playFrames();
        return button;
    }

    void tapInBook(MenuItem* button)
    {
        const Vec2 point = button->worldBounds().center();
        press(point);
        book.notePress(*button, point);
        lift();
    }

    ButtonBook book{*this};
    int taps = 0;
};

TEST_F(ButtonsInFront, ATapThatAnEmptyLayerTakesForHalfAMinuteIsATrapButNotBehindAShieldNorOnADisabledButton)
{
    startInLobby();
    struct Case {
        CCLayerDialog* (*makeEmptyLayer)();
        bool enabled;
        int tapsReached;
        bool trap;
    };
    const Case cases[] = {{&CCLayerDialog::create, true, 0, true},
                          {&CCLayerDialog::createShield, true, 3, false},
                          {&CCLayerDialog::createShield, false, 0, false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.trap ? "an empty dialog" : each.enabled ? "a shield" : "a disabled button");
        taps = 0;
        MenuItem* button = showDialogBefore(each.makeEmptyLayer, each.enabled);
        EXPECT_TRUE(shows(Target(button).in(book.front()))) << "the dialog that shows is in front";
        tapInBook(button);
        play(20);
        tapInBook(button);
        EXPECT_FALSE(book.trap()) << "not yet";
        play(11);
        tapInBook(button);
        EXPECT_EQ(book.trap().has_value(), each.trap);
        EXPECT_EQ(taps, each.tapsReached);
    }
}

TEST_F(ButtonsInFront, AmongEqualPrioritiesTheNewestDialogIsInFront)
{
    startInLobby();
    Scene* scene = Scene::create();
    Director::get().replaceScene(scene);
    playFrames();
    auto* first = scene->add(CCLayerDialog::create());
    auto* second = scene->add(CCLayerDialog::create());
    first->removeFromParent();
    playFrames();
    // Made after the first has gone, the third takes the second's priority.
    auto* third = scene->add(CCLayerDialog::create());
    ASSERT_EQ(third->touchPriority(), second->touchPriority());
    for (CCLayerDialog* dialog : {second, third}) {
        auto* button = dialog->menu()->addAt(MenuItem::create({160, 60}, [this] { ++taps; }), {480, 320});
        button->addAt(Label::create(dialog == third ? "NEWER" : "OLDER", "Arial", 28), {80, 30});
    }
    playFrames();
    EXPECT_TRUE(shows(textWith("NEWER").in(book.front())));
    EXPECT_FALSE(shows(textWith("OLDER").in(book.front())));
}

} // namespace
