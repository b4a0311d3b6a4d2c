/*
 * Queues messages and shows them one at a time in a panel on the director's overlay. The box is
 * found there by its tag, or added for the first message. The front of the queue is the message on
 * show; dismissing it, by the button or by dismissMessageBox, either builds a new panel for the
 * next or takes the box away.
 */
#include "engine/MessageBox.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"

#include <deque>
#include <limits>

namespace engine {
namespace {

constexpr int kTag = 1;
constexpr float kPanelWidth = 480;
constexpr float kMargin = 26;
constexpr Size kButtonSize{kPanelWidth, 64};

constexpr Color kVeil{0, 0, 0, 150};
constexpr Color kPanel{246, 246, 248};
constexpr Color kInk{34, 34, 40};
constexpr Color kButton{38, 116, 222};
constexpr Color kPressedButton{24, 80, 160};

struct Message {
    std::string text;
    std::string title;

    bool operator==(const Message&) const = default;
};

/// The veil over the app, showing the oldest message that has not been read. It leaves with the last one.
class MessageBox : public Menu {
public:
    bool init() override
    {
        // No priority can be lower, menus having -128. Together with the true from touchBegan,
        // this keeps touches from the game beneath.
        setTouchPriority(std::numeric_limits<int>::min());
        add(ColorLayer::create(kVeil), -1);
        return true;
    }

    void enqueue(Message message)
    {
        // Text and title must both match. The message on show counts as waiting, since it leaves
        // the queue only when dismissed; after that the same one can be shown again.
        if (std::ranges::find(messages_, message) != messages_.end())
            return;
        messages_.push_back(std::move(message));
        // Only the first message is shown at once; later ones are shown by dismissOldest.
        if (messages_.size() == 1)
            showOldest();
    }

    void dismissOldest()
    {
        // Both nodes go before the next message is built, because showOldest overwrites the
        // pointers to them. Leaving the overlay may free the box, so no member is used after that.
        panel_->removeFromParent();
        button_->removeFromParent();
        messages_.pop_front();
        if (messages_.empty())
            removeFromParent();
        else
            showOldest();
    }

    bool touchBegan(const Touch& touch) override
    {
        // Still called, so that the OK button can be pressed, but its answer is ignored: a touch
        // beside the button is taken too.
        Menu::touchBegan(touch);
        return true;
    }

private:
    void showOldest()
    {
        // Begins with room for the button and one margin, 64 + 26 = 90. Paragraphs stack upwards,
        // so the text goes in before the title that stands above it.
        panel_ = add(ColorLayer::create(kPanel, {kPanelWidth, kButtonSize.height + kMargin}));
        stackOnPanel(messages_.front().text, "Arial", 24);
        stackOnPanel(messages_.front().title, "Arial-Bold", 28);
        // Only now is the height final, so the panel can be centred.
        panel_->setPosition(middle() - panel_->middle());

        button_ = SpriteMenuItem::create(ColorLayer::create(kButton, kButtonSize),
                                         ColorLayer::create(kPressedButton, kButtonSize), [this] { dismissOldest(); });
        button_->addAt(Label::create("OK", "Arial-Bold", 26), button_->middle());
        // The button is as wide as the panel, so adding its middle to the panel's corner lays it
        // along the lower edge.
        addAt(button_, panel_->position() + button_->middle());
    }

    /// Adds a paragraph above those already there, and makes the panel that much higher.
    void stackOnPanel(const std::string& text, const std::string& font, float fontSize)
    {
        Label* label = Label::createBoxed(text, font, fontSize, {kPanelWidth - 2 * kMargin, 0});
        label->setColor(kInk);
        label->setAnchor(anchors::kBottomLeft);
        panel_->addAt(label, {kMargin, panel_->height()});
        // On a panel 90 high, a label of height 30 sits at 90 and the panel grows to 90 + 30 + 26
        // = 146, where the next paragraph starts.
        panel_->setSize({kPanelWidth, panel_->height() + label->height() + kMargin});
    }

    std::deque<Message> messages_;
    Node* panel_ = nullptr;
    MenuItem* button_ = nullptr;
};

} // namespace

void showMessageBox(const std::string& text, const std::string& title)
{
    logLine("message box: %s: %s", title.c_str(), text.c_str());
    Node& overlay = Director::get().overlay();
    auto* box = overlay.childByTag<MessageBox>(kTag);
    if (!box)
        box = overlay.add(make<MessageBox>(), 0, kTag);
    box->enqueue({text, title});
}

bool dismissMessageBox()
{
    auto* box = Director::get().overlay().childByTag<MessageBox>(kTag);
    if (box)
        box->dismissOldest();
    return box != nullptr;
}

} // namespace engine
