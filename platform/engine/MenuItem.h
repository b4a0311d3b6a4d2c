#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"

namespace engine {

/// Something to tap in a `Menu`, anchored at its middle. By itself it shows nothing: an invisible area of its size, or
/// the base of an item that brings its own children.
class MenuItem : public Node {
public:
    using Handler = Callback<MenuItem>;

    static MenuItem* create(Size size, Handler handler) { return make<MenuItem>(size, std::move(handler)); }
    /// An invisible item with the position, size and anchor of `node`.
    static MenuItem* covering(const Node* node, Handler handler);

    MenuItem();

    using Node::init;
    bool init(Size size, Handler handler);

    void setHandler(Handler handler) { handler_ = std::move(handler); }

    /// A disabled item lets touches pass.
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }

    /// The menu selects an item while the finger is on it, and unselects it before activating it. So a switch may
    /// select itself from its handler, and stays selected until it is next tapped.
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }

    /// Calls the handler, unless the item is disabled.
    virtual void activate();

private:
    Handler handler_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// A menu item that shows one of three pictures, and is as large as the normal one. That one also stands in for a null
/// picture, and one node may serve as several. The pictures take the item's opacity, and the normal one its tint.
class SpriteMenuItem : public MenuItem {
public:
    static SpriteMenuItem* create(Node* normal, Node* selected, Node* disabled, Handler handler)
    {
        return make<SpriteMenuItem>(normal, selected, disabled, std::move(handler));
    }
    static SpriteMenuItem* create(Node* normal, Node* selected, Handler handler)
    {
        return create(normal, selected, nullptr, std::move(handler));
    }
    /// From a frame or file, tinted while it is selected.
    static SpriteMenuItem* create(const std::string& picture, Color selectedTint, Handler handler);

    using MenuItem::init;
    bool init(Node* normal, Node* selected, Node* disabled, Handler handler);

    Node* normalImage() const { return normal_; }
    Node* selectedImage() const { return selected_; }
    Node* disabledImage() const { return disabled_; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image) { replace(selected_, image); }
    void setDisabledImage(Node* image) { replace(disabled_, image); }

    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    void setOpacity(int opacity) override;
    void setColor(Color color) override;

private:
    bool isImage(const Node* node) const;
    void replace(Ref<Node>& slot, Node* image);
    void showState();

    Ref<Node> normal_;
    Ref<Node> selected_;
    Ref<Node> disabled_;
};

} // namespace engine
