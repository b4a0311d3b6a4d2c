#pragma once

#include "engine/SpriteFrame.h"

#include <string>
#include <unordered_map>

namespace engine {

/// The glyphs of a ".fnt" file (see docs/asset-formats.md). The labels that show a font own it together.
class BitmapFont : public Object {
public:
    struct Glyph {
        Ref<SpriteFrame> frame; ///< null for a blank
        Vec2 offset;            ///< from the pen on the line's top edge to the frame's top left corner
        float advance = 0;
    };

    /// Null, and reported, when the file or its picture is missing or damaged.
    static BitmapFont* load(const std::string& file);

    using Object::init;
    bool init(const std::string& file);

    float lineHeight() const { return lineHeight_; }
    /// A character that the font lacks is reported and gives a blank.
    Glyph glyph(char32_t character) const;

private:
    std::string file_;
    float lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace engine
