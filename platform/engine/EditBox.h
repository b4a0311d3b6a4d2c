#pragma once

#include "engine/TextField.h"

namespace engine {

/// A text field on a nine-slice background, anchored at its middle. A tap on it takes the keyboard, and text too long
/// for it slides left so that its end stays in sight.
class EditBox : public Node {
public:
    static EditBox* create(Size size, const std::string& background, const std::string& font, float fontSize)
    {
        return make<EditBox>(size, background, font, fontSize);
    }

    using Node::init;
    bool init(Size size, const std::string& background, const std::string& font, float fontSize);

    const std::string& text() const { return field_->text(); }
    void setText(const std::string& text) { field_->setText(text); }
    /// White until set.
    void setTextColor(Color color) { field_->setColor(color); }
    void setPlaceholder(const std::string& placeholder, Color color);
    /// In characters; further typing is refused.
    void setMaxLength(int length);
    void setOnReturn(Callback<EditBox> handler);

    void focus() { field_->focus(); }
    void blur() { field_->blur(); }
    bool isFocused() const { return field_->isFocused(); }

    void draw(Renderer& renderer, const Transform& world) override;
    bool touchBegan(const Touch& touch) override;

private:
    TextField* field_ = nullptr;
};

} // namespace engine
