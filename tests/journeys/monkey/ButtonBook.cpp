#include "journeys/monkey/ButtonBook.h"

#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "journeys/Screen.h"
#include "journeys/Tour.h"
#include "ui/CCLayerDialog.h"

using namespace engine;

namespace {

bool isWithin(const Node& node, const Node& container)
{
    for (const Node* ancestor = &node; ancestor; ancestor = ancestor->parent()) {
        if (ancestor == &container)
            return true;
    }
    return false;
}

bool isPressed(Node& node)
{
    const auto* button = dynamic_cast<MenuItem*>(&node);
    return button && button->isSelected();
}

/// A button that is off, or in a menu that is off, rightly reaches nothing: it says nothing of what takes the touch.
bool isLive(const MenuItem& button)
{
    const auto* menu = dynamic_cast<const Menu*>(button.parent());
    return button.isEnabled() && (!menu || menu->isEnabled());
}

const Target kPictureOrText("a picture or text", [](Node& node) {
    return !screen::pictureOf(node).empty() || screen::textOf(node).has_value();
});

} // namespace

Target ButtonBook::front() const
{
    return frontNode();
}

Node* ButtonBook::frontNode() const
{
    if (Node& overlay = Director::get().overlay(); overlay.childCount() > 0)
        return &overlay;
    // In the order the touches go, which among equal priorities is the newest first.
    for (Node* handler : Input::get().handlers()) {
        auto* dialog = dynamic_cast<CCLayerDialog*>(handler);
        if (!dialog)
            continue;
        if (tour_.shows(kPictureOrText.in(dialog)))
            return dialog;
        if (Node* panel = modalPanelOf(*dialog))
            return panel;
    }
    return Director::get().runningScene();
}

Node* ButtonBook::modalPanelOf(const CCLayerDialog& shield) const
{
    // A panel that shows, with buttons of its own served before the empty layer that makes it modal, is a front like a
    // dialog: taps beside it rightly reach nothing, and its own buttons are the way on.
    Node* panel = shield.parent();
    if (!panel || panel == Director::get().runningScene() || !tour_.shows(kPictureOrText.in(panel)))
        return nullptr;
    const Target ownButton("a button of the panel before its shield", [&](Node& node) {
        const auto* button = dynamic_cast<MenuItem*>(&node);
        if (!button || !isLive(*button) || button->parent()->touchPriority() >= shield.touchPriority())
            return false;
        for (const Node* ancestor = button->parent(); ancestor != panel; ancestor = ancestor->parent()) {
            if (!ancestor || dynamic_cast<const CCLayerDialog*>(ancestor))
                return false;
        }
        return true;
    });
    return tour_.shows(ownButton.in(panel)) ? panel : nullptr;
}

void ButtonBook::notePress(Node& control, Vec2 point)
{
    auto* button = dynamic_cast<MenuItem*>(&control);
    Node* front = button && isLive(*button) ? frontNode() : nullptr;
    if (!front || !isWithin(control, *front))
        return;
    // Only a tap on the part that shows counts.
    const auto sighting = screen::find(&control);
    if (!sighting || !sighting->bounds.contains(point))
        return;

    if (place_.get() != front) {
        place_ = front;
        missedSince_.reset();
    }
    // Where buttons overlap, another one of the front may have taken it, which is as good.
    if (button->isSelected() || tour_.shows(Target("a pressed button", isPressed).in(front))) {
        missedSince_.reset();
        return;
    }
    if (!missedSince_) {
        missedSince_ = tour_.now();
        misses_ = 0;
    }
    ++misses_;
    lastMiss_ = tour_.now();
}

std::optional<std::string> ButtonBook::trap() const
{
    if (!missedSince_ || misses_ < 2 || lastMiss_ - *missedSince_ < kPatience)
        return std::nullopt;
    return format("%d taps on the buttons in front reached nothing in %.0f s of play", misses_,
                  lastMiss_ - *missedSince_);
}
