#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"

#include <string_view>

namespace engine {

class Label;

/// One line of text that the keyboard edits between `focus` and the return key, with a placeholder while it is empty.
/// Like a label it is anchored at its middle, as large as what it shows, and coloured by `setColor`. It takes no
/// touches.
class TextField : public Node {
public:
    static TextField* create(const std::string& placeholder, const std::string& font, float fontSize)
    {
        return make<TextField>(placeholder, font, fontSize);
    }

    using Node::init;
    bool init(const std::string& placeholder, const std::string& font, float fontSize);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    /// The colour is a middle grey until set.
    void setPlaceholder(const std::string& placeholder);
    void setPlaceholderColor(Color color);

    /// Takes the keyboard, from another field if one has it, and gives it up.
    void focus();
    void blur();
    bool isFocused() const;

    /// Asked for each character typed, the return key apart; false refuses it.
    void setFilter(std::function<bool(const std::string& typed)> accepts) { accepts_ = std::move(accepts); }
    /// Called when the field has lost the keyboard, except by leaving the stage.
    void setOnBlur(Callback<TextField> handler) { onBlur_ = std::move(handler); }
    /// Called for the return key, after the field has given up the keyboard.
    void setOnReturn(Callback<TextField> handler) { onReturn_ = std::move(handler); }

    /// What the keyboard does to the field that has it.
    void insertText(std::string_view typed);
    void deleteBackward();

    void setColor(Color color) override;
    void onExit() override;

private:
    void refresh();

    Label* label_ = nullptr;
    Node* caret_ = nullptr;
    std::string text_;
    std::string placeholder_;
    Color placeholderColor_{127, 127, 127};
    std::function<bool(const std::string&)> accepts_;
    Callback<TextField> onBlur_;
    Callback<TextField> onReturn_;
};

} // namespace engine
