#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"

#include <array>

namespace engine {

class Label;
class NineSlice;

/// A control button: it takes touches by itself, without a menu, and acts as soon as the finger comes down. It is
/// anchored at its middle, and its background for each state is stretched to its size.
class Button : public Node {
public:
    using Handler = Callback<Button>;
    enum class State { Normal, Highlighted, Disabled, Selected };

    /// Without a size it is as large as the picture; with an empty `picture` it is invisible.
    static Button* create(const std::string& picture, Size size = {}, Handler onTouchDown = {})
    {
        return make<Button>(picture, size, std::move(onTouchDown));
    }

    Button();
    ~Button() override;

    using Node::init;
    bool init(const std::string& picture, Size size = {}, Handler onTouchDown = {});

    void setOnTouchDown(Handler handler) { onTouchDown_ = std::move(handler); }

    /// A state without a background of its own shows the normal one.
    void setBackground(State state, NineSlice* background);
    /// Centres a label on the button, in place of any earlier title, and answers it.
    Label* setTitle(const std::string& text, const std::string& font, float fontSize);
    /// Whether the button looks a little larger while it is held; true at first.
    void setZoomsOnTouch(bool zooms) { zoomsOnTouch_ = zooms; }

    State state() const;
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void setSelected(bool selected);

    void setSize(Size size) override;
    void drawTree(Renderer& renderer, const Transform& world) override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    void letGo();
    void showState();

    std::array<Ref<NineSlice>, 4> backgrounds_;
    Ref<Label> title_;
    Handler onTouchDown_;
    bool zoomsOnTouch_ = true;
    bool enabled_ = true;
    bool selected_ = false;
    bool held_ = false;
    bool highlighted_ = false;
};

} // namespace engine
