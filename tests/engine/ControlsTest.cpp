/*
 * Drives menus, buttons, sliders, text fields and message boxes with simulated touches, keys and
 * typed text, then compares what their handlers recorded. Most handlers append to the fixture's
 * `events`, so one ordered comparison shows what fired and also what stayed silent. Touches mostly
 * take the engine's own dispatch; a few tests call a control's touch methods directly to see how
 * it judges a touch by itself. The coordinates depend on the picture sizes written in `SetUp`.
 */
#include "EngineTest.h"

#include "engine/Button.h"
#include "engine/EditBox.h"
#include "engine/Input.h"
#include "engine/Keyboard.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MessageBox.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Vec2 kHere{200, 200};
constexpr Vec2 kThere{400, 200};
constexpr Vec2 kNowhere{800, 500};

/// The texts that can be seen below `node`, in drawing order.
std::vector<const TextNode*> labelsIn(const Node& node)
{
    std::vector<const TextNode*> labels;
    if (const auto* label = dynamic_cast<const TextNode*>(&node); label && label->isVisibleInTree())
        labels.push_back(label);
    // The node's own text goes before that of its children, so `front()` and `back()` of the
    // result have a fixed meaning for the tests.
    for (const Node* child : node.children())
        std::ranges::copy(labelsIn(*child), std::back_inserter(labels));
    return labels;
}

class ControlsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        writePicture("plate.png", plainImage(100, 40, colors::kWhite));
        writePicture("knob.png", plainImage(30, 60, colors::kWhite));
    }

    MenuItem* addItem(Menu* menu, Vec2 position, const std::string& name)
    {
        // The name is captured by copy, because the handler runs after the caller's string may be
        // gone.
        return menu->addAt(MenuItem::create({100, 40}, [this, name] { events.push_back(name); }), position);
    }

    std::vector<std::string> events;
};

TEST_F(ControlsTest, AMenuActivatesTheItemUnderTheLiftedFinger)
{
    Menu* menu = scene->add(Menu::create());
    MenuItem* here = addItem(menu, kHere, "here");
    addItem(menu, kThere, "there");

    press(kHere);
    EXPECT_TRUE(here->isSelected());
    // The item under the finger at the lift fires, not the one that was pressed first.
    dragTo(kThere);
    EXPECT_FALSE(here->isSelected());
    lift(kThere);

    press(kHere);
    dragTo(kNowhere);
    lift(kNowhere);

    press(kHere);
    // The finger is still on the item, but disabling it between press and lift must keep it from
    // firing.
    here->setEnabled(false);
    lift(kHere);
    EXPECT_THAT(events, ElementsAre("there"));
}

TEST_F(ControlsTest, ADisabledOrHiddenItemLetsTheTouchPass)
{
    addItem(scene->add(Menu::create()), kHere, "below");
    // Unless this later menu refuses the touch, the item below never gets it.
    Menu* menu = scene->add(Menu::create());
    addItem(menu, kHere, "disabled")->setEnabled(false);
    addItem(menu, kHere, "hidden")->setVisible(false);

    tap(kHere);
    EXPECT_THAT(events, ElementsAre("below"));
}

TEST_F(ControlsTest, ASwitchKeepsTheSelectionThatItsHandlerSets)
{
    auto* item = SpriteMenuItem::create("plate.png", colors::kRed, [](MenuItem* self) { self->setSelected(true); });
    scene->add(Menu::create())->addAt(item, kHere);

    tap(kHere);
    // This press is abandoned off the item, which has to bring back the selection made by the
    // handler, not simply clear it.
    press(kHere);
    dragTo(kNowhere);
    lift(kNowhere);
    EXPECT_TRUE(item->selectedImage()->isVisible());
    EXPECT_FALSE(item->normalImage()->isVisible());
}

TEST_F(ControlsTest, OneSpriteMayBeBothPicturesAndCaptionsStayInFront)
{
    Sprite* sprite = Sprite::create("plate.png");
    auto* item = SpriteMenuItem::create(sprite, sprite, nullptr);
    Node* caption = item->add(Node::create());
    // Selecting hides the normal picture and shows the selected one; as both are the same sprite,
    // it must end up visible.
    item->setSelected(true);
    EXPECT_TRUE(sprite->isVisible());

    item->setNormalImage(Sprite::create("knob.png"));
    // The old sprite stays because it is still the selected picture. The new one goes in behind
    // the caption and gives the item its size.
    EXPECT_THAT(item->children(), ElementsAre(sprite, item->normalImage(), caption));
    EXPECT_EQ(item->size(), Size(30, 60));
}

TEST_F(ControlsTest, AHandlerMayRemoveItsMenuAndReplaceItself)
{
    const Weak<Menu> menu = scene->add(Menu::create());
    menu->addAt(MenuItem::create({100, 40},
                                 [&, name = std::string(100, 'x')](MenuItem* self) {
                                     menu->removeFromParent();
                                     // Clears the handler while it is running. `name` lives inside
                                     // that handler and is read on the next line, so the function
                                     // must be kept alive until it returns. At 100 characters the
                                     // text is too long for the usual in-place buffer of a string
                                     // and sits on the heap.
                                     self->setHandler(nullptr);
                                     events.push_back(name);
                                 }),
                kHere);
    runFrames();
    tap(kHere);
    runFrames();

    EXPECT_THAT(events, ElementsAre(std::string(100, 'x')));
    EXPECT_EQ(menu.get(), nullptr);
}

TEST_F(ControlsTest, ForwardedTouchesAreTakenOnlyWhereAFingerCouldReach)
{
    Node* const controls[] = {Menu::create({MenuItem::create({100, 40}, nullptr)}), Button::create("plate.png"),
                              Slider::create("plate.png", "plate.png", "knob.png"),
                              EditBox::create({100, 40}, "plate.png", "Arial", 20), ScrollView::create({100, 40})};
    // Inside a 100 x 40 control whether its centre or its corner lies on `kHere`: the area then
    // starts at (150, 180) or at (200, 200), and both cover (205, 205).
    const Touch touch{.location = kHere + Vec2(5, 5)};
    for (Node* control : controls) {
        SCOPED_TRACE(typeid(*control).name());
        ClippingNode* holder = scene->add(ClippingNode::create({0, 0, 960, 640}));
        holder->add(Node::create())->addAt(control, kHere);
        EXPECT_TRUE(control->touchBegan(touch));
        EXPECT_FALSE(control->touchBegan({.location = kNowhere}));

        // Three ways of being out of reach follow: a hidden ancestor, a clip that ends at 100
        // while the touch is at 205, and a branch that is off the stage. The control is two levels
        // below the holder, so looking at its direct parent is not enough.
        holder->setVisible(false);
        EXPECT_FALSE(control->touchBegan(touch));
        holder->setVisible(true);
        holder->setClip({0, 0, 100, 100});
        EXPECT_FALSE(control->touchBegan(touch));
        holder->setClip({0, 0, 960, 640});
        holder->detach();
        EXPECT_FALSE(control->touchBegan(touch));
    }
}

TEST_F(ControlsTest, AButtonActsOnTouchDownAlsoWhenMirrored)
{
    Button* button = scene->addAt(Button::create("plate.png", {}, [&] { events.push_back("down"); }), kHere);
    button->setScaleX(-1);

    // 40 to the side is within the half width of 50, provided that the negative scale does not
    // turn the hit area inside out.
    press(kHere + Vec2(40, 0));
    EXPECT_THAT(events, ElementsAre("down"));
    EXPECT_EQ(button->state(), Button::State::Highlighted);
    lift(kHere);
    EXPECT_EQ(button->state(), Button::State::Normal);

    button->setEnabled(false);
    tap(kHere);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange)
{
    Slider* slider = scene->addAt(Slider::create("plate.png", "plate.png", "knob.png"), kHere);
    std::vector<float> values;
    slider->setRange(0, 4);
    slider->setOnChange([&](Slider* self) { values.push_back(self->value()); });

    // The track is 100 wide and starts at x = 150, so 175 is a quarter of the way: 0.25 * 4 = 1.
    // The point is 25 above the centre, outside the plate's half height of 20 but within the
    // knob's 30.
    press(kHere + Vec2(-25, 25));
    dragTo(kThere);
    // Already at the upper end of 4, so this drag changes nothing and is not reported.
    dragTo(kNowhere);
    lift(kNowhere);
    // No touch is being followed any more; taking this one would add the middle value, 2.
    slider->touchMoved({.location = kHere});
    EXPECT_THAT(values, ElementsAre(1, 4));
}

TEST_F(ControlsTest, AnEditBoxTakesWholeCharactersUpToItsLimit)
{
    EditBox* box = scene->addAt(EditBox::create({200, 40}, "plate.png", "Arial", 20), kHere);
    box->setPlaceholder("Code", colors::kBlue);
    box->setMaxLength(4);
    box->setOnReturn([&](EditBox* self) { events.push_back(self->text()); });
    // Without focus the text goes nowhere, and the placeholder stays.
    keyboard::insertText("unheard");
    EXPECT_EQ(labelsIn(*box).at(0)->text(), "Code");

    tap(kHere);
    // The tab is dropped, and the limit counts characters, not bytes: a, ü, ß and é are four,
    // though they take seven bytes in UTF-8, and the ! no longer fits.
    keyboard::insertText("a\tüßé!");
    EXPECT_EQ(labelsIn(*box).at(0)->text(), "aüßé");
    keyboard::deleteBackward();
    // The line break acts as Return: it calls the handler and ends the focus, so the rest of the
    // text is not taken.
    keyboard::insertText("\nmore");
    EXPECT_THAT(events, ElementsAre("aüß"));
    EXPECT_FALSE(box->isFocused());
}

TEST_F(ControlsTest, OneFieldAtATimeHasTheKeyboardAndOnlyWhileOnStage)
{
    const auto addField = [&](const std::string& name) {
        TextField* field = scene->add(TextField::create("", "Arial", 20));
        field->setOnBlur([this, name] { events.push_back(name); });
        field->focus();
        return field;
    };
    TextField* first = addField("first");
    TextField* second = addField("second");
    keyboard::insertText("a");
    // Leaving the stage gives up the keyboard, so `b` is lost, and it does so without calling this
    // field's blur handler.
    second->removeFromParent();
    keyboard::insertText("b");

    EXPECT_EQ(first->text() + "/" + second->text(), "/a");
    EXPECT_THAT(events, ElementsAre("first"));
}

TEST_F(ControlsTest, TheBackKeyClosesAMessageBoxAndNotTheGameBehindIt)
{
    struct Game : Layer {
        void keyBackClicked() override { ++backs; }
        int backs = 0;
    };
    Game* game = scene->add(make<Game>());
    game->setBackKeyEnabled(true);
    showMessageBox("one", "First");

    Input::get().backKey();
    EXPECT_TRUE(labelsIn(Director::get().overlay()).empty());
    EXPECT_EQ(game->backs, 0);
    Input::get().backKey();
    EXPECT_EQ(game->backs, 1);
}

TEST_F(ControlsTest, MessageBoxesTakeTurnsAndKeepTouchesFromTheGame)
{
    Menu* menu = scene->add(Menu::create());
    // Even a menu with so low a priority number must not be served ahead of the message box.
    menu->setTouchPriority(-1000);
    addItem(menu, kNowhere, "game");
    showMessageBox("one", "First");
    // The repeated message is not shown twice: the loop below meets "one" once and then "two".
    showMessageBox("one", "First");
    showMessageBox("two", "Second");

    for (const char* text : {"one", "two"}) {
        tap(kNowhere);
        const auto labels = labelsIn(Director::get().overlay());
        ASSERT_EQ(labels.size(), 3u);
        EXPECT_EQ(labels.front()->text(), text);
        // A tap on the last text drawn closes the box and lets the next one appear.
        tap(labels.back()->worldPosition());
    }
    tap(kNowhere);
    EXPECT_THAT(events, ElementsAre("game"));
}

} // namespace
} // namespace engine
