/*
 * Implements tappable nodes: a plain area with a handler, and a variant that keeps up to three
 * pictures as children and shows the one for its state. Changes of state and of pictures alike end
 * in showState, which works out the visibility of all three afresh. One node may fill several
 * slots, so pictures are told apart from captions by comparing against every slot.
 */
#include "engine/MenuItem.h"

#include "engine/Sprite.h"

namespace engine {

MenuItem* MenuItem::covering(const Node* node, Handler handler)
{
    MenuItem* item = create(node->size(), std::move(handler));
    item->setAnchor(node->anchor());
    item->setPlacedByAnchor(node->isPlacedByAnchor());
    item->setPosition(node->position());
    return item;
}

MenuItem::MenuItem()
{
    setAnchor(anchors::kCenter);
}

bool MenuItem::init(Size size, Handler handler)
{
    setSize(size);
    setHandler(std::move(handler));
    return true;
}

void MenuItem::activate()
{
    // The handler may remove this item, so it is held before the handler runs.
    keepForThisFrame(this);
    if (enabled_)
        handler_(this);
}

SpriteMenuItem* SpriteMenuItem::create(const std::string& picture, Color selectedTint, Handler handler)
{
    Sprite* selected = Sprite::create(picture);
    selected->setColor(selectedTint);
    return create(Sprite::create(picture), selected, std::move(handler));
}

bool SpriteMenuItem::init(Node* normal, Node* selected, Node* disabled, Handler handler)
{
    setHandler(std::move(handler));
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void SpriteMenuItem::setNormalImage(Node* image)
{
    replace(normal_, image);
    // Without an image the item keeps its last size.
    if (image)
        setSize(image->size());
}

void SpriteMenuItem::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    showState();
}

void SpriteMenuItem::setSelected(bool selected)
{
    MenuItem::setSelected(selected);
    showState();
}

void SpriteMenuItem::setOpacity(int opacity)
{
    MenuItem::setOpacity(opacity);
    for (Node* child : children()) {
        // Captions keep their own opacity. A node in two slots is one child, so it is set once.
        if (isImage(child))
            child->setOpacity(opacity);
    }
}

void SpriteMenuItem::setColor(Color color)
{
    MenuItem::setColor(color);
    // The other pictures keep their colours, among them the tint given to a selected one by
    // create.
    if (normal_)
        normal_->setColor(color);
}

bool SpriteMenuItem::isImage(const Node* node) const
{
    return node == normal_ || node == selected_ || node == disabled_;
}

void SpriteMenuItem::replace(Ref<Node>& slot, Node* image)
{
    // The slot changes before the test below, so the old node counts as an image only if another
    // slot still uses it, and then it stays a child.
    const Ref<Node> old = std::exchange(slot, image);
    if (old && !isImage(old))
        old->removeFromParent();

    if (image && image->parent() != this) {
        image->setAnchor(anchors::kBottomLeft);
        addAt(image, {0, 0}, 0);
        // Captions stay in front of the new picture.
        for (Node* child : children()) {
            // Only children of order 0 tie with the new picture; the others are already placed by
            // their order.
            if (child->zOrder() == 0 && !isImage(child))
                child->setZOrder(0);
        }
    }
    showState();
}

void SpriteMenuItem::showState()
{
    // Disabled takes precedence over selected.
    const Node* wanted = !isEnabled() ? disabled_ : isSelected() ? selected_ : normal_;
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
        // Compared by node, so one that fills two slots gets the same answer twice. If the item is
        // selected but has no selected picture, `wanted` is null and the normal one shows.
        if (image)
            image->setVisible(image == (wanted ? wanted : normal_.get()));
    }
}

} // namespace engine
