/*
 * Builds an input box from a background, a clipping window and a text field inside it, and passes
 * settings and focus on to that field. The draw method paints nothing itself: it places the field
 * anew each frame, since its width changes with the text.
 */
#include "engine/EditBox.h"

#include "engine/ClippingNode.h"
#include "engine/NineSlice.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

constexpr float kPadding = 14;
// The clipping window is wider than the text area by this much on each side.
constexpr float kCaretRoom = 4;

} // namespace

bool EditBox::init(Size size, const std::string& background, const std::string& font, float fontSize)
{
    setAnchor(anchors::kCenter);
    setSize(size);
    addAt(NineSlice::create(background, size), middle());

    constexpr float kInset = kPadding - kCaretRoom;
    Node* window = add(ClippingNode::create({kInset, 0, size.width - 2 * kInset, size.height}));
    field_ = window->addAt(TextField::create("", font, fontSize), {kPadding, middle().y});
    field_->setAnchor(anchors::kLeft);
    setTouchEnabled(true);
    return true;
}

void EditBox::setPlaceholder(const std::string& placeholder, Color color)
{
    field_->setPlaceholder(placeholder);
    field_->setPlaceholderColor(color);
}

void EditBox::setMaxLength(int length)
{
    field_->setFilter([this, length](const std::string&) { return std::ssize(utf8::decode(text())) < length; });
}

void EditBox::setOnReturn(Callback<EditBox> handler)
{
    field_->setOnReturn([this, handler = std::move(handler)] { handler(this); });
}

void EditBox::draw(Renderer&, const Transform&)
{
    // Short text rests at the left padding. In a box 200 wide, text 300 wide gets x = -114, which
    // puts its end at 186.
    field_->setX(std::min(kPadding, width() - kPadding - field_->width()));
}

bool EditBox::touchBegan(const Touch& touch)
{
    if (!isReachable(*this, touch.location) || !containsWorldPoint(touch.location))
        return false;
    focus();
    return true;
}

} // namespace engine
