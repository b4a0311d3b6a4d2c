#pragma once

#include "engine/TextNode.h"

namespace engine {

class BitmapFont;
class Sprite;

/// Text in the glyphs of a ".fnt" file, each a child sprite. Unlike other children, the glyphs take the label's opacity
/// and tint. A missing font or glyph is reported and leaves a gap: the factory never answers null.
class BitmapLabel : public TextNode {
public:
    static BitmapLabel* create(const std::string& text, const std::string& fontFile, Align alignment = Align::Left)
    {
        return make<BitmapLabel>(text, fontFile, alignment);
    }

    BitmapLabel();
    ~BitmapLabel() override;

    using Node::init;
    bool init(const std::string& text, const std::string& fontFile, Align alignment = Align::Left);

    const std::string& fontFile() const { return fontFile_; }
    void setFontFile(const std::string& fontFile);

    /// One sprite for each character, spaces included but not line breaks. A new text gives them the label's tint
    /// again.
    const std::vector<Ref<Sprite>>& glyphs() const { return glyphs_; }

    void setOpacity(int opacity) override;
    void setColor(Color color) override;

private:
    void layOut() override;
    void setGlyphCount(std::size_t count);

    std::string fontFile_;
    Ref<BitmapFont> font_;
    std::vector<Ref<Sprite>> glyphs_;
};

} // namespace engine
