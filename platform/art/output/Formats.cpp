/*
 * Turns one catalogue entry into the files it stands for, keyed by path. filesOf visits the
 * entry's content, and the matching overload of Formatter renders the pictures, packs them where
 * there are several, and writes an XML description beside the texture. Pictures go through render
 * and entries through filesOf, both of which wrap errors with the place in the catalogue they came
 * from.
 */
#include "art/output/Formats.h"

#include "art/output/Atlas.h"

#include <pugixml.hpp>

#include <cmath>
#include <sstream>

namespace art {
namespace {

constexpr double kLineHeight = 1.2;
constexpr int kFullWidthExclamationMark = 0xff01;

// Runs make and ties any failure to a catalogue entry. The texts thrown elsewhere, such as "does
// not fit one texture", have no subject of their own, so the name passed here is what tells which
// entry is meant.
template <typename Function>
auto blaming(const Where& where, const std::string& name, Function make)
{
    try {
        return make();
    } catch (const CatalogueError&) {
        // Already tied to an entry, so it passes unchanged: a bad frame is reported under its own
        // name and not under that of the sheet around it.
        throw;
    } catch (const std::exception& problem) {
        throw CatalogueError(where, name, problem.what());
    }
}

Bytes textOf(const pugi::xml_document& document)
{
    std::ostringstream stream;
    document.save(stream, "  ");
    return stream.str();
}

// Returns the inner dictionary, to which the callers add their entries.
pugi::xml_node beginPropertyList(pugi::xml_document& document)
{
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    return list.append_child("dict");
}

// A property list pairs a key with the element right after it, so the two are always appended
// together. The caller fills in the returned element.
pugi::xml_node addProperty(pugi::xml_node dictionary, const std::string& key, const char* type)
{
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child(type);
}

/// Turns each kind of content into its files.
struct Formatter {
    // References only: filesOf creates the Formatter for a single visit, during which the entry
    // and the key stay alive.
    const std::string& path;
    const std::string& textureKey;

    // The end of the name alone decides the encoding, and it is case-sensitive. A .pvr name gets
    // the encrypted form of a PNG.
    Files::value_type imageFile(const std::string& name, const Image& image) const
    {
        if (name.ends_with(".png"))
            return {name, encodePng(image)};
        if (name.ends_with(".jpg"))
            return {name, encodeJpeg(image)};
        if (name.ends_with(".pvr"))
            return {name, encodeEncryptedTexture(image, textureKey)};
        throw std::runtime_error("a picture's name must end in .png, .jpg or .pvr");
    }

    Files withTexture(const pugi::xml_document& document, const std::string& texture, const Image& image) const
    {
        // The texture lands in the description's folder: "a/b.plist" with texture "b.png" gives
        // "a/b.png", while the description holds the bare name.
        return {{path, textOf(document)}, imageFile(std::filesystem::path(path).replace_filename(texture), image)};
    }

    Files operator()(const Picture& picture) const { return {imageFile(path, render(picture))}; }

    Files operator()(const Sound& sound) const { return {{path, encodeMp3(sound.samples())}}; }

    Files operator()(const SpriteSheet& sheet) const
    {
        std::vector<Image> images;
        for (const Picture& frame : sheet.frames)
            images.push_back(render(frame));
        const Atlas atlas = packAtlas(images);

        pugi::xml_document document;
        const pugi::xml_node root = beginPropertyList(document);
        addProperty(root, "texture", "string").text() = sheet.texture.c_str();
        const pugi::xml_node frames = addProperty(root, "frames", "dict");
        // Frames, images and corners share one index, which works because packAtlas returns
        // corners in the order given.
        for (std::size_t i = 0; i < images.size(); ++i) {
            const pugi::xml_node frame = addProperty(frames, sheet.frames[i].name, "dict");
            addProperty(frame, "x", "integer").text() = atlas.corners[i].x;
            addProperty(frame, "y", "integer").text() = atlas.corners[i].y;
            addProperty(frame, "width", "integer").text() = images[i].width();
            addProperty(frame, "height", "integer").text() = images[i].height();
        }
        return withTexture(document, sheet.texture, atlas.texture);
    }

    Files operator()(const BitmapFont& font) const
    {
        const int lineHeight = static_cast<int>(std::lround(font.lettering.size * kLineHeight));
        // Space around the line's square for strokes or shadows that reach outside it. A size of
        // 50 gives a line height of 60, a margin of 20 and a canvas of 100.
        const int margin = lineHeight / 3;
        pugi::xml_document document;
        pugi::xml_node root = document.append_child("font");
        root.append_attribute("texture") = font.texture.c_str();
        root.append_attribute("lineHeight") = lineHeight;

        std::vector<Image> images;
        const auto addGlyph = [&](int code, char drawnAs) {
            const auto [art, advance] = glyph({drawnAs}, font.lettering);
            const Image cell = render(art.inset(margin), lineHeight + 2 * margin, lineHeight + 2 * margin);
            // The glyph is cut down to its visible pixels to save texture space. What was cut is
            // kept as left and top, measured from the line's square without the margin: ink that
            // starts at 15 with a margin of 20 gives -5.
            const Box ink = cell.inkBounds();
            images.push_back(cell.cropped(ink));
            pugi::xml_node node = root.append_child("glyph");
            node.append_attribute("code") = code;
            node.append_attribute("width") = ink.width;
            node.append_attribute("height") = ink.height;
            node.append_attribute("left") = ink.x - margin;
            node.append_attribute("top") = ink.y - margin;
            node.append_attribute("advance") = std::round(advance);
        };
        for (char character = ' '; character <= '~'; ++character)
            addGlyph(character, character);
        // The full-width mark reuses the drawing of the plain one under its own code.
        addGlyph(kFullWidthExclamationMark, '!');

        const Atlas atlas = packAtlas(images);
        auto corner = atlas.corners.begin();
        // Positions exist only after packing, so they are added in a second pass. It relies on the
        // root having glyph nodes as its only children, in the order of images; another child
        // element would shift the corners that follow.
        for (pugi::xml_node node : root.children()) {
            node.append_attribute("x") = corner->x;
            node.append_attribute("y") = corner++->y;
        }
        return withTexture(document, font.texture, atlas.texture);
    }

    Files operator()(const ParticleEffect& effect) const
    {
        pugi::xml_document document;
        const pugi::xml_node root = beginPropertyList(document);
        const auto number = [&](const std::string& key, double value) {
            // Five digits are enough here and keep the text short, where a double in full could
            // run to seventeen.
            addProperty(root, key, "real").text().set(value, 5);
        };
        // A range becomes two entries: "life" gives "life" and "lifeSpread".
        const auto range = [&](const std::string& key, Particles::Range value) {
            number(key, value.value);
            number(key + "Spread", value.spread);
        };
        const auto color = [&](const std::string& key, Color value) {
            number(key + "Red", value.r);
            number(key + "Green", value.g);
            number(key + "Blue", value.b);
            number(key + "Alpha", value.a);
        };
        const Particles& particles = effect.particles;
        addProperty(root, "texture", "string").text() = effect.texture.c_str();
        // A truth value is the element itself, so it gets no text.
        addProperty(root, "additive", particles.additive ? "true" : "false");
        number("maxParticles", particles.maxParticles);
        number("duration", particles.duration);
        range("life", particles.life);
        number("xSpread", particles.xSpread);
        number("ySpread", particles.ySpread);
        range("angle", particles.angle);
        range("speed", particles.speed);
        number("gravityX", particles.gravityX);
        number("gravityY", particles.gravityY);
        range("startSize", particles.startSize);
        range("endSize", particles.endSize);
        range("startSpin", particles.startSpin);
        range("endSpin", particles.endSpin);
        color("start", particles.startColor);
        color("end", particles.endColor);
        number("colorSpread", particles.colorSpread);
        // Only the description is returned; the texture is named in it but not written here.
        return {{path, textOf(document)}};
    }
};

} // namespace

Image render(const Picture& picture)
{
    return blaming(picture.where, picture.name,
                   [&] { return render(picture.art, picture.size.width, picture.size.height); });
}

Files filesOf(const Entry& entry, const std::string& textureKey)
{
    return blaming(entry.where, entry.address.path, [&] {
        // The type of the content picks the overload, so a new kind of content will not compile
        // until Formatter can take it.
        return std::visit(Formatter{entry.address.path, textureKey}, entry.content);
    });
}

} // namespace art
