/*
 * Turns a touch into the selection and activation of one menu item. A touch is claimed only if it
 * begins on an item, the selection then follows the finger from item to item, and lifting it
 * activates the one still pressed. Cancelling, which leaving the stage does too, gives the pressed
 * item its earlier selection back without activating it.
 */
#include "engine/Menu.h"

#include "engine/ScrollView.h"

namespace engine {
namespace {

/// A menu in a list moves with the finger, so a drag would otherwise end as a tap on the item where it began.
bool isDraggingAncestor(const Node& node, const Touch& touch)
{
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (dynamic_cast<const ScrollView*>(ancestor))
            return touch.location.distanceTo(touch.start) > ScrollView::kTapSlop;
    }
    return false;
}

} // namespace

Menu* Menu::create(std::initializer_list<MenuItem*> items)
{
    Menu* menu = make<Menu>();
    for (MenuItem* item : items)
        menu->add(item);
    return menu;
}

Menu::Menu()
{
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

bool Menu::touchBegan(const Touch& touch)
{
    press(itemAt(touch.location));
    tracking_ = pressed_ != nullptr;
    return tracking_;
}

void Menu::touchMoved(const Touch& touch)
{
    // Cancelling ends the tracking until the next touchBegan, so a finger that drags a list and
    // comes back does not select the item again.
    if (isDraggingAncestor(*this, touch))
        touchCancelled(touch);
    if (tracking_)
        press(itemAt(touch.location));
}

void Menu::touchEnded(const Touch&)
{
    tracking_ = false;
    // The local reference keeps the item alive while its handler runs. pressed_ is cleared first,
    // so if the handler takes the menu off stage, onExit finds no item whose selection it would
    // reset.
    const Ref<MenuItem> item = std::exchange(pressed_, nullptr);
    if (!item)
        return;
    item->setSelected(false);
    if (enabled_ && item->isOnStage() && item->isVisibleInTree())
        item->activate();
}

void Menu::touchCancelled(const Touch&)
{
    tracking_ = false;
    press(nullptr);
}

void Menu::onExit()
{
    touchCancelled({});
}

MenuItem* Menu::itemAt(Vec2 world) const
{
    if (!enabled_ || !isReachable(*this, world))
        return nullptr;
    for (Node* child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && !item->size().isEmpty() &&
            item->containsWorldPoint(world))
            return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item)
{
    if (item == pressed_)
        return;
    if (pressed_)
        pressed_->setSelected(pressedWasSelected_);
    pressed_ = item;
    if (pressed_) {
        // Remembered so that a switch which was on is still on after the finger slides off it.
        pressedWasSelected_ = pressed_->isSelected();
        pressed_->setSelected(true);
    }
}

} // namespace engine
