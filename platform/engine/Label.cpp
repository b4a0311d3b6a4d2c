/*
 * Measures text as soon as it changes but paints it only when it is drawn. Changes of font, box or
 * vertical alignment go through `layOut`, which builds a new layout, sizes the node and marks the
 * texture as stale. `draw` repaints when the resolution differs from the painted one, so several
 * changes between two frames cost one painting.
 */
#include "engine/Label.h"

#include "engine/Renderer.h"
#include "engine/TextLayout.h"
#include "engine/Texture.h"

namespace engine {
namespace {

/// A longer text is painted more coarsely, as no card need take a larger texture.
constexpr float kMaxTextureSide = 4000;

float shareAbove(VerticalAlign alignment)
{
    return alignment == VerticalAlign::Top ? 0 : alignment == VerticalAlign::Center ? 0.5f : 1;
}

} // namespace

Label* Label::createBoxed(const std::string& text, const std::string& font, float fontSize, Size box, Align alignment,
                          VerticalAlign verticalAlignment)
{
    // The label starts empty so that the real text comes last, when box and alignments are in
    // place.
    Label* label = create("", font, fontSize);
    label->box_ = box;
    label->verticalAlignment_ = verticalAlignment;
    label->setAlignment(alignment);
    label->setText(text);
    return label;
}

Label::Label() : TextNode(Align::Center) {}

Label::~Label() = default;

bool Label::init(const std::string& text, const std::string& font, float fontSize, Color color)
{
    font_ = font;
    fontSize_ = fontSize;
    setColor(color);
    resetText(text);
    return true;
}

void Label::setFont(const std::string& font, float fontSize)
{
    font_ = font;
    fontSize_ = fontSize;
    layOut();
}

void Label::setBox(Size box)
{
    box_ = box;
    layOut();
}

void Label::setVerticalAlignment(VerticalAlign alignment)
{
    verticalAlignment_ = alignment;
    layOut();
}

void Label::draw(Renderer& renderer, const Transform& world)
{
    if (!layout_)
        return;
    // This is above 0 in either case, so the 0 that `layOut` stores never matches and forces a
    // repaint.
    const float resolution = renderer.pixelsPerPoint() > 0 ? renderer.pixelsPerPoint() : 1;
    if (resolution != paintedResolution_)
        paint(resolution);
    if (texture_) {
        renderer.drawQuad({.texture = texture_}, snappedToPixels(world, painted_.origin(), resolution), painted_,
                          kWholeTexture, vertexColor());
    }
}

void Label::layOut()
{
    layout_ = std::make_shared<TextLayout>(text(), font_, fontSize_, box_, alignment());
    paintedResolution_ = 0;
    const Size lines = layout_->size();
    // A box of 200 x 0 around lines of 150 x 40 gives a node of 200 x 40.
    setSize({box_.width > 0 ? box_.width : lines.width, box_.height > 0 ? box_.height : lines.height});
}

void Label::paint(float pixelsPerPoint)
{
    // Noted before the check for ink, so that a text without any is not tried again each frame.
    paintedResolution_ = pixelsPerPoint;
    texture_.reset();
    const Rect ink = layout_->ink();
    if (ink.isEmpty())
        return;

    // Ink 2000 points wide at 3 pixels per point would take 6000 pixels, so the scale drops to
    // 4000 / 2000 = 2.
    const float scale = std::min(pixelsPerPoint, kMaxTextureSide / std::max(ink.width, ink.height));
    const Rect pixels = layout_->inkPixels(scale);
    // With a height of 100, lines of 40 and Center, this is 100 - 60 * 0.5 = 70, leaving 30 above
    // and 30 below.
    const float textTop = height() - (height() - layout_->size().height) * shareAbove(verticalAlignment_);
    // Back from pixels to points, and from y counted down from the text's top to y counted up in
    // the node.
    painted_ = {Vec2(pixels.x / scale, textTop - (pixels.y + pixels.height) / scale), pixels.size() * (1 / scale)};
    // The painter shares ownership of the layout, so it can still run after the label has moved on
    // to a new one.
    texture_ =
        Texture::create(painted_.size(), [layout = layout_, pixels, scale] { return layout->paint(pixels, scale); });
}

} // namespace engine
