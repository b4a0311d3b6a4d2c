/*
 * Turns a touch's place along the track into a value. Changes go through setValue, which clamps
 * the value, moves fill and thumb and then tells the handler; it needs the children that init
 * makes.
 */
#include "engine/Slider.h"

#include "engine/ClippingNode.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"

namespace engine {

bool Slider::init(const std::string& track, const std::string& fill, const std::string& thumb)
{
    Sprite* trackSprite = Sprite::create(track);
    setAnchor(anchors::kCenter);
    setSize(trackSprite->size());
    addAt(trackSprite, middle());
    fill_ = addAt(ProgressBar::create(fill), middle());
    thumb_ = addAt(Sprite::create(thumb), {0, middle().y});
    setTouchEnabled(true);
    return true;
}

void Slider::setRange(float minimum, float maximum)
{
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    setValue(value_);
}

void Slider::setValue(float value)
{
    const float old = std::exchange(value_, std::clamp(value, minimum_, maximum_));
    // In a range of 10 to 30 the value 15 gives 0.25. A range whose ends meet gives 0, which
    // avoids a division by zero.
    const float share = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
    fill_->setPercent(100 * share);
    thumb_->setX(width() * share);
    if (value_ != old)
        onChange_(this);
}

bool Slider::touchBegan(const Touch& touch)
{
    // The track may be a thin line, so the finger gets all the room that the thumb sweeps.
    const Size reach(width() + thumb_->width(), std::max(height(), thumb_->height()));
    // Moving divides by the width, so a slider without any takes no touch. An accepted touch
    // counts as a move at once, which brings the thumb under the finger.
    dragging_ = width() > 0 && isReachable(*this, touch.location) &&
                Rect(middle() - reach.center(), reach).contains(toLocal(touch.location));
    touchMoved(touch);
    return dragging_;
}

void Slider::touchMoved(const Touch& touch)
{
    if (dragging_)
        setValue(std::lerp(minimum_, maximum_, toLocal(touch.location).x / width()));
}

} // namespace engine
