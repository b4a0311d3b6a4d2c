#pragma once

#include "art/Catalogue.h"

#include <map>
#include <set>
#include <stdexcept>
#include <variant>

namespace art {

/// A mistake in the catalogue. Its message begins with the file and line, like a compiler's.
struct CatalogueError : std::runtime_error {
    CatalogueError(const Where& where, const std::string& name, const std::string& problem);
};

struct Picture {
    std::string name;
    Size size;
    Art art;
    Where where;
};

struct SpriteSheet {
    std::string texture;
    std::vector<Picture> frames;
};

struct BitmapFont {
    std::string texture;
    Lettering lettering;
};

struct ParticleEffect {
    std::string texture;
    Particles particles;
};

/// One file to be made, together with its texture if it is a sheet or a font.
struct Entry {
    using Content = std::variant<Picture, SpriteSheet, BitmapFont, ParticleEffect, Sound>;

    Address address;
    Content content;
    Where where;
    std::set<std::string> themes;

    /// The pack that it belongs to, or nothing.
    std::string pack() const;
};

/// Everything that the themes have described. Describing is cheap, so each run describes all of them and thereby
/// finds names that clash between themes.
struct Inventory {
    void describe(const std::string& theme, const std::function<void(Catalogue&)>& description);
    /// Adds an entry of the theme being described and returns its index.
    std::size_t add(const Address& address, Entry::Content content, const Where& where);
    /// Reserves a file name; taking one twice is an error.
    void claim(const Address& address, const Where& where);

    std::vector<Entry> entries;
    std::map<Address, Where> claimed;
    std::string currentTheme;
};

/// "file:line".
std::string placeOf(const Where& where);

} // namespace art
