#pragma once

#include "engine/BitmapLabel.h"

/// A centred bitmap-font label whose glyphs can be coloured by position. Line breaks have no glyph and do not count.
class ColorBMLabel : public engine::BitmapLabel {
public:
    static ColorBMLabel* create(const std::string& text, const std::string& fntFile);

    /// Both ends are included.
    void setSpecialColor(engine::Color color, int from, int to);
    void resetColor(engine::Color color);
};

/// A row of differently coloured pieces of text, anchored at its middle. The pieces are always of size 30.
class ColorTTFLabel : public engine::Node {
public:
    static ColorTTFLabel* create(const std::string& fontName, float fontSize);

    using Node::init;
    virtual bool init(const std::string& font, float fontSize);

    /// Appends a piece.
    void setSpecialColor(engine::Color color, const std::string& text);
    /// Removes every piece.
    void resetColor();

private:
    std::string fontName;
    float fontSize = 0; ///< kept, but the pieces do not use it
    float totalWidth = 0;
};
