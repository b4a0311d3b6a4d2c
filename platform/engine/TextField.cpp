/*
 * Edits a line of text that is drawn by a label, with a blinking caret beside it. One shared weak
 * reference names the field that has the keyboard, and typed text and deletions go to that field
 * or, if there is none, nowhere. Changes of text, colour or focus all end in `refresh`, which
 * brings label, size and caret in line with the state.
 */
#include "engine/TextField.h"

#include "engine/Actions.h"
#include "engine/Keyboard.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Lifetime.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kCaretBlinkTime = 0.5f;

struct Focus {
    // Weak, so holding the keyboard does not keep a field alive.
    Weak<TextField> field;
};

Weak<TextField>& keyboardHolder()
{
    return service<Focus>().field;
}

} // namespace

bool TextField::init(const std::string& placeholder, const std::string& font, float fontSize)
{
    setAnchor(anchors::kCenter);
    label_ = add(Label::create("", font, fontSize));
    label_->setAnchor(anchors::kBottomLeft);
    caret_ = add(ColorLayer::create(color(), {kCaretWidth, fontSize}));
    // Calls `refresh`, which needs both the label and the caret to exist.
    setPlaceholder(placeholder);
    return true;
}

void TextField::setText(const std::string& text)
{
    text_ = text;
    refresh();
}

void TextField::setPlaceholder(const std::string& placeholder)
{
    placeholder_ = placeholder;
    refresh();
}

void TextField::setPlaceholderColor(Color color)
{
    placeholderColor_ = color;
    refresh();
}

void TextField::focus()
{
    // The other field's blur handler runs before this field takes the keyboard.
    if (TextField* other = keyboardHolder(); other && other != this)
        other->blur();
    keyboardHolder() = this;
    refresh();
}

void TextField::blur()
{
    if (!isFocused())
        return;
    // Released before the handler runs, so the handler sees an unfocused field and a further
    // `blur` does nothing.
    keyboardHolder() = nullptr;
    refresh();
    onBlur_(this);
}

bool TextField::isFocused() const
{
    return keyboardHolder() == this;
}

void TextField::insertText(std::string_view typed)
{
    // The handlers called below may remove the field while this loop still uses it.
    keepForThisFrame(this);
    for (const char32_t character : utf8::decode(typed)) {
        // Whatever follows the return key is dropped: "ab\ncd" adds only "ab".
        if (character == '\n') {
            blur();
            onReturn_(this);
            return;
        }
        const std::string bytes = utf8::encode({&character, 1});
        // Other control characters are dropped without asking the filter, which sees one character
        // at a time as UTF-8.
        if (character >= ' ' && (!accepts_ || accepts_(bytes)))
            setText(text_ + bytes);
    }
}

void TextField::deleteBackward()
{
    const std::u32string characters = utf8::decode(text_);
    // Works on characters, not bytes: "aé" has three bytes and becomes "a".
    if (!characters.empty())
        setText(utf8::encode({characters.data(), characters.size() - 1}));
}

void TextField::setColor(Color color)
{
    Node::setColor(color);
    refresh();
}

void TextField::onExit()
{
    if (isFocused()) {
        keyboardHolder() = nullptr;
        refresh();
    }
}

void TextField::refresh()
{
    label_->setText(text_.empty() ? placeholder_ : text_);
    label_->setColor(text_.empty() ? placeholderColor_ : color());
    // The size has to be set before the caret is placed by `width` and `height`.
    setSize(label_->size());

    caret_->setColor(color());
    // While the text is empty, the caret stands just left of the placeholder; otherwise it follows
    // the text.
    caret_->setPosition(text_.empty() ? -kCaretWidth : width(), (height() - caret_->height()) / 2);
    caret_->setVisible(isFocused());
    // Ends the previous blinking, as otherwise each refresh would add another. The caret starts
    // out visible again after every change.
    caret_->stopAllActions();
    if (isFocused())
        caret_->run(forever(sequence(delay(kCaretBlinkTime), hideSelf(), delay(kCaretBlinkTime), showSelf())));
}

void keyboard::insertText(std::string_view text)
{
    if (TextField* field = focusedField())
        field->insertText(text);
}

void keyboard::deleteBackward()
{
    if (TextField* field = focusedField())
        field->deleteBackward();
}

TextField* keyboard::focusedField()
{
    return keyboardHolder();
}

} // namespace engine
