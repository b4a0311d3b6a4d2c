#pragma once

#include "engine/ClippingNode.h"

namespace engine {

/// A window onto content that the finger drags up and down. The content glides on after a flick and springs back from
/// beyond its ends. The view is placed by its lower left corner and does not swallow touches.
class ScrollView : public ClippingNode {
public:
    /// A finger that strays further than this from where it came down is dragging, not tapping.
    static constexpr float kTapSlop = 10;

    static ScrollView* create(Size size) { return make<ScrollView>(size); }
    explicit ScrollView(Size size);

    /// The parent of what scrolls. Content shorter than the view hangs from its top.
    Node* content() const { return content_; }
    void setContentHeight(float height);

    /// How much of the content lies above the view: from 0 to `maxScroll`, and beyond only while it is overstretched.
    float scroll() const { return scroll_; }
    float maxScroll() const;
    /// Jumps there, or as near as the content allows, and stops any gliding.
    void scrollTo(float scroll);
    void scrollToTop() { scrollTo(0); }

    void setSize(Size size) override;
    void update(float seconds) override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void onEnter() override { startUpdates(); }
    void onExit() override;

protected:
    virtual void onScrolled() {}
    /// The finger came down and went up at that point of the content.
    virtual void onTapped(Vec2 /*point*/) {}

private:
    enum class Finger { Up, Down, Dragging };

    void moveContent(float scroll);
    float overstretch() const;
    void glide(float seconds);

    Node* content_;
    Finger finger_ = Finger::Up;
    float scroll_ = 0;
    float scrollBeforeFrame_ = 0;
    float velocity_ = 0;
};

} // namespace engine
