/*
 * Loads bitmap fonts from XML and answers lookups of their glyphs. A font is shared by file name
 * among those who use it, and its glyphs are regions of a single texture.
 */
#include "engine/BitmapFont.h"

#include "engine/Files.h"
#include "engine/Lifetime.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"

#include <pugixml.hpp>

namespace engine {
namespace {

/// The width of the blank that stands for a missing glyph, in line heights.
constexpr float kGapWidth = 0.3f;

// Only weak references are kept, so the table does not keep a font alive; once its last owner lets
// go, the next request loads it again.
struct FontsInUse : std::unordered_map<std::string, Weak<BitmapFont>> {};

BitmapFont::Glyph readGlyph(pugi::xml_node element, Texture* texture)
{
    const auto number = [&](const char* name) { return element.attribute(name).as_float(); };
    const Rect region(number("x"), number("y"), number("width"), number("height"));
    // An empty region, as for a space, gets no frame but still advances the pen. The file's top
    // counts downwards, so 3 becomes an offset of -3.
    return {.frame = region.isEmpty() ? nullptr : SpriteFrame::create(texture, region),
            .offset = {number("left"), -number("top")},
            .advance = number("advance")};
}

} // namespace

BitmapFont* BitmapFont::load(const std::string& file)
{
    Weak<BitmapFont>& font = service<FontsInUse>()[file];
    if (!font)
        font = make<BitmapFont>(file);
    if (!font)
        reportMissing(AssetKind::Font, file);
    return font;
}

bool BitmapFont::init(const std::string& file)
{
    const auto xml = files::read(file);
    pugi::xml_document document;
    if (!xml || !document.load_buffer(xml->data(), xml->size()))
        return false;
    const pugi::xml_node font = document.child("font");
    Texture* texture =
        font ? TextureCache::get().load(files::sibling(file, font.attribute("texture").value())) : nullptr;
    if (!texture)
        return false;

    // The fields are filled only once the XML and the texture have loaded. If a code occurs twice,
    // the later glyph wins.
    file_ = file;
    lineHeight_ = font.attribute("lineHeight").as_float();
    for (const pugi::xml_node element : font.children("glyph"))
        glyphs_[element.attribute("code").as_uint()] = readGlyph(element, texture);
    return true;
}

BitmapFont::Glyph BitmapFont::glyph(char32_t character) const
{
    if (const auto entry = glyphs_.find(character); entry != glyphs_.end())
        return entry->second;
    reportMissing(AssetKind::Glyph, format("U+%04X of %s", static_cast<unsigned>(character), file_.c_str()));
    // The blank keeps the text after it readable: a line height of 40 gives a gap of 12.
    return {.advance = lineHeight_ * kGapWidth};
}

} // namespace engine
