/*
 * Tries the monkey's book on small scenes built by hand, where it is known beforehand which button
 * a touch can reach. The fixture is itself the Tour that the book refers to, so the scenes, the
 * presses and the passing of time all go through one object. Each test builds its scene, lets
 * frames play so that it settles, and then asks the book what is in front; two of them also tap
 * over more than half a minute and ask for a trap. Counters in the buttons' callbacks tell what
 * the taps really reached, apart from the book's own verdict.
 */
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
    // Adds the dialog first and the layer last, so that the layer is the newer one. The maker is
    // passed in so that a dialog and a shield are tried in the same scene.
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

    // Aims at the middle of the button's world bounds, wherever its parents place it. The button
    // need not get the touch: `taps` shows whether it did.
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
    // The last row also reaches nothing, yet expects no trap, since a disabled button is not one
    // that a player would count on.
    const Case cases[] = {{&CCLayerDialog::create, true, 0, true},
                          {&CCLayerDialog::createShield, true, 3, false},
                          {&CCLayerDialog::createShield, false, 0, false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.trap ? "an empty dialog" : each.enabled ? "a shield" : "a disabled button");
        // The counter starts anew for each case but the book does not, so the misses of the first
        // case must not make a trap of the second.
        taps = 0;
        MenuItem* button = showDialogBefore(each.makeEmptyLayer, each.enabled);
        EXPECT_TRUE(shows(Target(button).in(book.front()))) << "the dialog that shows is in front";
        tapInBook(button);
        play(20);
        tapInBook(button);
        EXPECT_FALSE(book.trap()) << "not yet";
        // The taps fall at 0, 20 and 31 seconds: the second is short of the 30 of `kPatience`, the
        // third past it.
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
    // Without equal priorities the test would say nothing about a tie, so it stops here.
    ASSERT_EQ(third->touchPriority(), second->touchPriority());
    for (CCLayerDialog* dialog : {second, third}) {
        auto* button = dialog->menu()->addAt(MenuItem::create({160, 60}, [this] { ++taps; }), {480, 320});
        button->addAt(Label::create(dialog == third ? "NEWER" : "OLDER", "Arial", 28), {80, 30});
    }
    playFrames();
    EXPECT_TRUE(shows(textWith("NEWER").in(book.front())));
    EXPECT_FALSE(shows(textWith("OLDER").in(book.front())));
}

/// A panel made modal by an empty layer of its own, as the battle room's leaderboard is: its arrow closes it, served
/// before that layer or, the fault, after it like the room's buttons that the layer rightly keeps from the touch.
TEST_F(ButtonsInFront, AModalPanelIsTheFrontWhileItsOwnButtonsAreServedBeforeItsLayer)
{
    startInLobby();
    // The lower number is served first. With the layer at `kTouchPriority` + 1, an arrow at + 0
    // comes before it and one at + 8 after it.
    for (const int arrowPriority : {Menu::kTouchPriority, Menu::kTouchPriority + 8}) {
        const bool trap = arrowPriority > Menu::kTouchPriority + 1;
        SCOPED_TRACE(trap ? "an arrow behind the layer" : "an arrow before the layer");
        Scene* scene = Scene::create();
        Director::get().replaceScene(scene);
        playFrames();
        int roomTaps = 0;
        auto* roomMenu = scene->add(Menu::create());
        roomMenu->setTouchPriority(Menu::kTouchPriority + 8);
        auto* roomButton = roomMenu->addAt(MenuItem::create({160, 60}, [&] { ++roomTaps; }), {800, 320});
        roomButton->addAt(Label::create("CHAT", "Arial", 28), {80, 30});
        Node* panel = scene->add(Node::create());
        panel->addAt(Label::create("RANK", "Arial", 28), {200, 500});
        auto* panelMenu = panel->add(Menu::create());
        panelMenu->setTouchPriority(arrowPriority);
        taps = 0;
        auto* arrow = panelMenu->addAt(MenuItem::create({60, 300}, [this] { ++taps; }), {440, 320});
        arrow->addAt(Label::create(">", "Arial", 28), {30, 150});
        panel->add(CCLayerDialog::create())->setHandlerPriority(Menu::kTouchPriority + 1);
        playFrames();

        EXPECT_TRUE(shows(Target(arrow).in(book.front())));
        EXPECT_EQ(shows(Target(roomButton).in(book.front())), trap) << "the panel is in front while its arrow works";
        // Half a minute of taps beside the panel, then one on its arrow.
        for (int tap = 0; tap < 3; ++tap) {
            // Waits of 0, 16 and 16 seconds put the last tap 32 seconds after the first.
            play(tap == 0 ? 0 : 16);
            tapInBook(roomButton);
        }
        // Asked before the arrow is tapped, so that the verdict rests on the taps at the room's
        // button alone.
        EXPECT_EQ(book.trap().has_value(), trap);
        tapInBook(arrow);
        EXPECT_EQ(taps, trap ? 0 : 1);
        EXPECT_EQ(roomTaps, 0) << "the layer keeps the room from the touch";
        // The next round then reckons its half minute from its own first tap.
        book.forget();
    }
}

} // namespace
