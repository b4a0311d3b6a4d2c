/*
 * Turns touches into a state, and the state into the choice of one visible background. The flags
 * for enabled, selected and highlighted feed state(), and whatever changes one of them calls
 * showState afterwards. The handler runs in touchBegan; the later touch events only steer the
 * highlight until letGo ends the hold. setSize keeps backgrounds and title in line with the
 * button.
 */
#include "engine/Button.h"

#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"

namespace engine {
namespace {

constexpr float kZoom = 1.1f;
constexpr int kBackgroundZ = -1;

} // namespace

Button::Button()
{
    setAnchor(anchors::kCenter);
    setTouchEnabled(true);
}

Button::~Button() = default;

bool Button::init(const std::string& picture, Size size, Handler onTouchDown)
{
    NineSlice* background = picture.empty() ? nullptr : NineSlice::create(picture, size);
    // Must come before setBackground, which stretches the new background to the size the button
    // has by then.
    setSize(background ? background->size() : size);
    setBackground(State::Normal, background);
    setOnTouchDown(std::move(onTouchDown));
    return true;
}

void Button::setBackground(State state, NineSlice* background)
{
    Ref<NineSlice>& slot = backgrounds_[static_cast<std::size_t>(state)];
    if (slot)
        slot->removeFromParent();
    slot = add(background, kBackgroundZ);
    // Sends the new background through the override below, which stretches and centres it.
    setSize(size());
    showState();
}

Label* Button::setTitle(const std::string& text, const std::string& font, float fontSize)
{
    if (title_)
        title_->removeFromParent();
    title_ = addAt(Label::create(text, font, fontSize), middle());
    return title_;
}

Button::State Button::state() const
{
    // The order is the precedence: a disabled button shows as disabled even while it is held or
    // selected, and a held one hides its selection.
    if (!enabled_)
        return State::Disabled;
    if (highlighted_)
        return State::Highlighted;
    return selected_ ? State::Selected : State::Normal;
}

void Button::setEnabled(bool enabled)
{
    enabled_ = enabled;
    showState();
}

void Button::setSelected(bool selected)
{
    selected_ = selected;
    showState();
}

void Button::setSize(Size size)
{
    Node::setSize(size);
    for (NineSlice* background : backgrounds_) {
        if (background) {
            background->setSize(size);
            background->setPosition(middle());
        }
    }
    if (title_)
        title_->setPosition(middle());
}

void Button::drawTree(Renderer& renderer, const Transform& world)
{
    const float zoom = zoomsOnTouch_ && state() == State::Highlighted ? kZoom : 1;
    // The shift keeps the middle in place: with the middle at 50, zooming by 1.1 moves it to 55
    // and the shift of -5 brings it back.
    Node::drawTree(renderer, world * Transform{{zoom, 0}, {0, zoom}, middle() * (1 - zoom)});
}

bool Button::touchBegan(const Touch& touch)
{
    if (!enabled_ || !isReachable(*this, touch.location) || !containsWorldPoint(touch.location))
        return false;
    held_ = highlighted_ = true;
    showState();
    onTouchDown_(this);
    return true;
}

void Button::touchMoved(const Touch& touch)
{
    // held_ outlasts a finger that slides off, so the highlight returns when the finger comes
    // back.
    highlighted_ = held_ && containsWorldPoint(touch.location);
    showState();
}

void Button::touchEnded(const Touch&)
{
    letGo();
}

void Button::touchCancelled(const Touch&)
{
    letGo();
}

void Button::onExit()
{
    // A button that leaves the stage while held would otherwise still be highlighted when it
    // returns.
    letGo();
}

void Button::letGo()
{
    held_ = highlighted_ = false;
    showState();
}

void Button::showState()
{
    const NineSlice* own = backgrounds_[static_cast<std::size_t>(state())];
    const NineSlice* shown = own ? own : backgrounds_[static_cast<std::size_t>(State::Normal)].get();
    for (NineSlice* background : backgrounds_) {
        if (background)
            background->setVisible(background == shown);
    }
}

} // namespace engine
