/*
 * Sets a text as one child sprite for each glyph. The work meets in layOut: it has the text broken
 * into measured lines, takes the label's size from them, matches the number of sprites to the
 * glyphs and then walks both in step to place them. A new font leads there too, while a new tint
 * or opacity goes straight to the existing sprites.
 */
#include "engine/BitmapLabel.h"

#include "engine/BitmapFont.h"
#include "engine/Sprite.h"
#include "engine/Utf8.h"

#include <numeric>

namespace engine {
namespace {

struct Line {
    std::vector<BitmapFont::Glyph> glyphs;
    float width = 0;
};

std::vector<Line> breakIntoLines(const std::string& text, const BitmapFont& font)
{
    // Starts with one empty line, so that even an empty text has a line to measure and the label
    // keeps one line's height.
    std::vector<Line> lines(1);
    for (const char32_t character : utf8::decode(text)) {
        if (character == '\n') {
            lines.emplace_back();
            continue;
        }
        Line& line = lines.back();
        line.glyphs.push_back(font.glyph(character));
        line.width += line.glyphs.back().advance;
    }
    return lines;
}

float indent(Align alignment, float spareWidth)
{
    // Rounding keeps centred glyphs on whole units: 15 to spare gives an indent of 8, not 7.5.
    return alignment == Align::Left ? 0 : alignment == Align::Center ? std::round(spareWidth / 2) : spareWidth;
}

} // namespace

BitmapLabel::BitmapLabel() : TextNode(Align::Left) {}

BitmapLabel::~BitmapLabel() = default;

bool BitmapLabel::init(const std::string& text, const std::string& fontFile, Align alignment)
{
    setAlignment(alignment);
    setFontFile(fontFile);
    setText(text);
    return true;
}

void BitmapLabel::setFontFile(const std::string& fontFile)
{
    fontFile_ = fontFile;
    font_ = BitmapFont::load(fontFile);
    layOut();
}

void BitmapLabel::setOpacity(int opacity)
{
    Node::setOpacity(opacity);
    for (Sprite* glyph : glyphs_)
        glyph->setOpacity(opacity);
}

void BitmapLabel::setColor(Color color)
{
    Node::setColor(color);
    for (Sprite* glyph : glyphs_)
        glyph->setColor(color);
}

void BitmapLabel::layOut()
{
    if (!font_) {
        setGlyphCount(0);
        setSize({});
        return;
    }

    const std::vector<Line> lines = breakIntoLines(text(), *font_);
    setSize({std::ranges::max_element(lines, {}, &Line::width)->width, font_->lineHeight() * lines.size()});
    setGlyphCount(std::accumulate(lines.begin(), lines.end(), std::size_t{0},
                                  [](std::size_t count, const Line& line) { return count + line.glyphs.size(); }));

    // Taken after setGlyphCount, which may move the vector's storage. The loops check no end: they
    // rely on its count being the sum over these same lines.
    auto sprite = glyphs_.begin();
    Vec2 pen(0, height());
    for (const Line& line : lines) {
        pen.x = indent(alignment(), width() - line.width);
        for (const BitmapFont::Glyph& glyph : line.glyphs) {
            (*sprite)->setFrame(glyph.frame);
            (*sprite)->setPosition(pen + glyph.offset);
            pen.x += glyph.advance;
            ++sprite;
        }
        pen.y -= font_->lineHeight();
    }
    // Sprites that were just added do not have the label's tint and opacity yet.
    setColor(color());
    setOpacity(opacity());
}

void BitmapLabel::setGlyphCount(std::size_t count)
{
    // Works at the end of the vector, so that the sprites in front stay children and are reused.
    for (; glyphs_.size() > count; glyphs_.pop_back())
        glyphs_.back()->removeFromParent();
    while (glyphs_.size() < count) {
        glyphs_.emplace_back(add(Sprite::create()));
        glyphs_.back()->setAnchor(anchors::kTopLeft);
    }
}

} // namespace engine
