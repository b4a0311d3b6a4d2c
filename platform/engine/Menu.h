#pragma once

#include "engine/Layer.h"
#include "engine/MenuItem.h"

#include <initializer_list>

namespace engine {

/// A layer, at first at (0, 0), that turns touches into taps on the `MenuItem`s added to it. Where items overlap, the
/// one drawn first gets the tap. It takes no touch while off stage, hidden or scrolled out of sight, also when a dialog
/// forwards one.
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    static Menu* create(std::initializer_list<MenuItem*> items = {});

    Menu();

    /// A disabled menu looks the same but lets touches pass.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    MenuItem* itemAt(Vec2 world) const;
    void press(MenuItem* item);

    Ref<MenuItem> pressed_;
    bool pressedWasSelected_ = false;
    bool tracking_ = false;
    bool enabled_ = true;
};

} // namespace engine
