#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"

namespace engine {

class ProgressBar;

/// A thumb that the finger drags along a horizontal track, which fills up behind it. It is anchored at its middle and
/// as large as the track. The value runs from 0 to 1 until it is given another range.
class Slider : public Node {
public:
    static Slider* create(const std::string& track, const std::string& fill, const std::string& thumb)
    {
        return make<Slider>(track, fill, thumb);
    }

    using Node::init;
    bool init(const std::string& track, const std::string& fill, const std::string& thumb);

    void setRange(float minimum, float maximum);
    float value() const { return value_; }
    /// Kept within the range.
    void setValue(float value);
    /// Called whenever the value has changed.
    void setOnChange(Callback<Slider> handler) { onChange_ = std::move(handler); }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch&) override { dragging_ = false; }
    void touchCancelled(const Touch&) override { dragging_ = false; }

private:
    ProgressBar* fill_ = nullptr;
    Node* thumb_ = nullptr;
    Callback<Slider> onChange_;
    float minimum_ = 0;
    float maximum_ = 1;
    float value_ = 0;
    bool dragging_ = false;
};

} // namespace engine
