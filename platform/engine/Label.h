#pragma once

#include "engine/TextNode.h"

#include <memory>

namespace engine {

class TextLayout;
class Texture;

/// Text in a system font, painted as finely as the screen shows it. It is white, and its lines are centred, until told
/// otherwise. A font name with "Bold" or "Black" in it gives bold type, and an unknown one the standard family.
class Label : public TextNode {
public:
    static Label* create(const std::string& text, const std::string& font, float fontSize, Color color = colors::kWhite)
    {
        return make<Label>(text, font, fontSize, color);
    }
    /// See `setBox`.
    static Label* createBoxed(const std::string& text, const std::string& font, float fontSize, Size box,
                              Align alignment = Align::Center, VerticalAlign verticalAlignment = VerticalAlign::Top);

    Label();
    ~Label() override;

    using Node::init;
    bool init(const std::string& text, const std::string& font, float fontSize, Color color = colors::kWhite);

    const std::string& font() const { return font_; }
    float fontSize() const { return fontSize_; }
    void setFont(const std::string& font, float fontSize);
    void setFontSize(float fontSize) { setFont(font_, fontSize); }

    /// Wraps the text at the box's width and makes that the node's size; what does not fit ends in an ellipsis. A side
    /// of 0 is as long as the text needs.
    void setBox(Size box);
    void setVerticalAlignment(VerticalAlign alignment);

    void draw(Renderer& renderer, const Transform& world) override;

private:
    void layOut() override;
    void paint(float pixelsPerPoint);

    std::string font_;
    float fontSize_ = 0;
    Size box_;
    VerticalAlign verticalAlignment_ = VerticalAlign::Top;
    std::shared_ptr<TextLayout> layout_;
    Ref<Texture> texture_;
    Rect painted_; // where the texture lies in the node
    float paintedResolution_ = 0;
};

} // namespace engine
