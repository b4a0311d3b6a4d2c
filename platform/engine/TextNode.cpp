/*
 * Stores the text and its alignment and calls the subclass's `layOut` when either is set, skipping
 * a text that is unchanged.
 */
#include "engine/TextNode.h"

namespace engine {

// Does not lay out: `layOut` is still pure virtual while this constructor runs.
TextNode::TextNode(Align alignment) : alignment_(alignment)
{
    setAnchor(anchors::kCenter);
}

void TextNode::setText(const std::string& text)
{
    if (text != text_)
        resetText(text);
}

void TextNode::setAlignment(Align alignment)
{
    alignment_ = alignment;
    layOut();
}

void TextNode::resetText(const std::string& text)
{
    text_ = text;
    layOut();
}

} // namespace engine
