/*
 * Colours text in two ways: one label tints glyphs that are already laid out, the other builds a
 * row of child labels and widens itself with each.
 */
#include "ui/ColorLabels.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

using namespace engine;

ColorBMLabel* ColorBMLabel::create(const std::string& text, const std::string& fntFile)
{
    return make<ColorBMLabel>(text, fntFile, Align::Center);
}

void ColorBMLabel::setSpecialColor(Color color, int from, int to)
{
    // The range is cut to the glyphs there are: among five, 3 to 9 colours the last two.
    for (int i = std::max(from, 0); i <= to && i < std::ssize(glyphs()); ++i)
        glyphs()[i]->setColor(color);
}

void ColorBMLabel::resetColor(Color color)
{
    for (const auto& glyph : glyphs())
        glyph->setColor(color);
}

ColorTTFLabel* ColorTTFLabel::create(const std::string& fontName, float fontSize)
{
    return make<ColorTTFLabel>(fontName, fontSize);
}

bool ColorTTFLabel::init(const std::string& font, float size)
{
    fontName = font;
    fontSize = size;
    setAnchor(anchors::kCenter);
    return true;
}

void ColorTTFLabel::setSpecialColor(Color color, const std::string& text)
{
    constexpr float kPieceSize = 30;
    auto* piece = add(Label::create(text, fontName, kPieceSize, color));
    // After 40 points of text, a piece 20 wide goes to x = 50 and the row grows to 60.
    piece->setPosition(totalWidth + piece->width() / 2, 0);
    totalWidth += piece->width();
    setSize({totalWidth, piece->height()});
}

void ColorTTFLabel::resetColor()
{
    removeAllChildren();
    // Otherwise the next piece would start where the removed row ended.
    totalWidth = 0;
}
