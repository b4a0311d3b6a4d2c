/*
 * Turns a finger's drag into a scroll distance, from which moveContent derives the content's
 * place. While the finger is down, update measures the speed of the drag; once it is up, glide
 * spends that speed and draws overstretched content back.
 */
#include "engine/ScrollView.h"

namespace engine {
namespace {

// The shares are for one frame.
constexpr float kGlideKept = 0.95f;
constexpr float kOverstretchedGlideKept = 0.6f;
constexpr float kSpringBack = 0.2f;
constexpr float kNewVelocityWeight = 0.5f;

/// How closely content that is pulled beyond its end follows the finger.
constexpr float kOverstretchedGrip = 0.4f;
constexpr float kRestingSpeed = 10;
constexpr float kRestingDistance = 0.5f;

} // namespace

ScrollView::ScrollView(Size size) : ClippingNode({{}, size}), content_(add(Node::create({size.width, 0})))
{
    Node::setSize(size);
    content_->setAnchor(anchors::kTopLeft);
    content_->setY(size.height);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void ScrollView::setContentHeight(float height)
{
    content_->setSize({width(), height});
    moveContent(std::min(scroll_, maxScroll()));
}

float ScrollView::maxScroll() const
{
    return std::max(0.0f, content_->height() - height());
}

void ScrollView::scrollTo(float scroll)
{
    velocity_ = 0;
    moveContent(std::clamp(scroll, 0.0f, maxScroll()));
}

void ScrollView::setSize(Size size)
{
    Node::setSize(size);
    setClip({{}, size});
    setContentHeight(content_->height());
}

void ScrollView::update(float seconds)
{
    // A drag of 6 points in 1/60 second is 360 a second: the velocity goes from 0 to 180, then to
    // 270 if the drag keeps up. A finger held still halves it every frame, so a pause before
    // letting go weakens the flick.
    if (finger_ == Finger::Up)
        glide(seconds);
    else
        velocity_ = std::lerp(velocity_, (scroll_ - scrollBeforeFrame_) / seconds, kNewVelocityWeight);
    scrollBeforeFrame_ = scroll_;
}

bool ScrollView::touchBegan(const Touch& touch)
{
    if (!isReachable(*this, touch.location))
        return false;
    finger_ = Finger::Down;
    velocity_ = 0;
    scrollBeforeFrame_ = scroll_;
    return true;
}

void ScrollView::touchMoved(const Touch& touch)
{
    // Chosen before the finger's state changes: the move that passes the slop counts from the
    // touch's start, so the content catches up the whole way.
    const Vec2 from = finger_ == Finger::Down ? touch.start : touch.previous;
    if (finger_ == Finger::Down && touch.location.distanceTo(touch.start) > kTapSlop)
        finger_ = Finger::Dragging;
    if (finger_ != Finger::Dragging)
        return;

    const float pull = toLocal(touch.location).y - toLocal(from).y;
    moveContent(scroll_ + pull * (overstretch() != 0 ? kOverstretchedGrip : 1));
}

void ScrollView::touchEnded(const Touch& touch)
{
    if (std::exchange(finger_, Finger::Up) == Finger::Down && isReachable(*this, touch.location))
        onTapped(content_->toLocal(touch.location));
}

void ScrollView::touchCancelled(const Touch&)
{
    finger_ = Finger::Up;
}

void ScrollView::onExit()
{
    finger_ = Finger::Up;
}

void ScrollView::moveContent(float scroll)
{
    scroll_ = scroll;
    // In a view 300 high with content of 500, scroll 0 puts the content's top at 300; scroll 200
    // puts it at 500 and the bottom at 0.
    content_->setY(height() + scroll);
    onScrolled();
}

float ScrollView::overstretch() const
{
    return scroll_ - std::clamp(scroll_, 0.0f, maxScroll());
}

void ScrollView::glide(float seconds)
{
    const float beyond = overstretch();
    velocity_ *= beyond != 0 ? kOverstretchedGlideKept : kGlideKept;
    // With no speed left, 30 beyond the end becomes 24 in one frame. Once both limits are met,
    // scrollTo clamps the remainder and clears the velocity, after which gliding calls onScrolled
    // no more.
    if (std::abs(velocity_) > kRestingSpeed || std::abs(beyond) > kRestingDistance)
        moveContent(scroll_ + velocity_ * seconds - beyond * kSpringBack);
    else if (velocity_ != 0 || beyond != 0)
        scrollTo(scroll_);
}

} // namespace engine
